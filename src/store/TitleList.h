#pragma once

#include "Collator.h"
#include "TextStore.h"

#include <memory>
#include <string_view>
#include <vector>

// Told about every change of a title list, so that a view can follow it.
class TitleListObserver {
public:
    virtual ~TitleListObserver() = default;
    virtual void beginReset() {}
    virtual void endReset() {}
    virtual void beginInsert(int) {}
    virtual void endInsert() {}
    virtual void beginRemove(int) {}
    virtual void endRemove() {}
    virtual void entryChanged(int) {}
    virtual void selectionChanged(int) {}
};

// The titles in display order with one selected position, or none (-1). Sorted as entries
// arrive; an entry renamed in place keeps its position, so the list may be out of order.
class TitleList {
public:
    explicit TitleList(std::unique_ptr<Collator> collator);

    int count() const { return static_cast<int>(entries_.size()); }
    std::string_view operator[](int position) const { return entries_[position]; }
    int selected() const { return selected_; }

    // Puts title at its sorted place, after any entries equal to it; returns that place. Out of
    // order, the place a binary search finds.
    int add(std::string_view title);
    // Replaces the whole list by titles, which view bytes that block holds, sorted once;
    // equal titles keep their order.
    void assign(std::vector<std::string_view> titles, std::shared_ptr<const char[]> block);
    // The same for titles already in the collator's order.
    void assignInOrder(std::vector<std::string_view> titles, std::shared_ptr<const char[]> block);
    const Collator& collator() const { return *collator_; }
    void rename(int position, std::string_view title);
    void erase(int position);
    void clear();
    // Selects position, or nothing when it lies outside the list.
    void select(int position);

    // The positions of the entries exactly equal to title, first to last.
    std::vector<int> positionsOf(std::string_view title) const;

    void setObserver(TitleListObserver* observer);

private:
    std::unique_ptr<Collator> collator_;
    std::vector<std::string_view> entries_;
    TextStore text_;
    // True while the entries are in collation order, so that equal ones lie side by side.
    bool inOrder_ = true;
    int selected_ = -1;
    TitleListObserver nobody_;
    TitleListObserver* observer_ = &nobody_;
};
