// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"
#include "HeldLine.h"
#include "TextStore.h"
#include "TitleEntries.h"

#include <cstdint>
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
// arrive; an entry renamed in place keeps its position, so the list may be out of order. A title
// holds no "~" and no CR. A title's view stays valid until that entry is renamed or erased, or
// the list assigned or cleared: the memory of a title that a change brought in goes back as soon
// as the change replaces or erases it, as the record list's does.
class TitleList {
public:
    explicit TitleList(std::unique_ptr<Collator> collator);

    int count() const { return static_cast<int>(entries_.size()); }
    std::string_view operator[](int position) const {
        return HeldTitle(entries_[static_cast<std::size_t>(position)]);
    }
    int selected() const { return selected_; }
    // Where each title starts, in display order: loaded titles start their record lines.
    HeldLines entries() const { return entries_.whole(); }

    // Puts title at its sorted place, after any entries equal to it; returns that place. Out of
    // order, the place a binary search finds. Throws std::invalid_argument for a title that the
    // list can't hold, as rename() does.
    int add(std::string_view title);
    // Replaces the whole list by the titles of lines (their field 1), which hold bytes of that
    // block, each followed by a CR; sorted once, equal titles keep their order.
    void assign(const HeldLines& lines, std::shared_ptr<const char[]> block);
    // The same for lines already in the collator's order of their titles.
    void assignInOrder(TitleEntries entries, std::shared_ptr<const char[]> block);
    const Collator& collator() const { return *collator_; }
    void rename(int position, std::string_view title);
    void erase(int position);
    // Makes the entry at position the one that views line, where another entry of its title
    // does, the others of that title keeping their order: entries of one title look alike, but
    // a loaded one views its own record's line, and a save pairs them by that. Nothing shown
    // changes, so no one is told.
    void pairWith(int position, const char* line);
    // Takes out an entry equal to each of gone (the one that views it, where one does) and puts
    // each of added where add() would, as many erase() and add() calls would, but in one pass
    // over the list. Nothing stays selected.
    void change(const std::vector<std::string_view>& gone,
                const std::vector<std::string_view>& added);
    void clear();
    // Selects position, or nothing when it lies outside the list.
    void select(int position);

    // The positions of the entries exactly equal to title, first to last.
    std::vector<int> positionsOf(std::string_view title) const;

    void setObserver(TitleListObserver* observer);

    // How many times the whole list was replaced (cleared, assigned, changed at once), as every
    // wholesale change of the notes does.
    std::uint64_t resets() const { return resets_; }

    // The bytes of the titles that changes brought in and the list still holds, beside the
    // block of the file it was read from.
    std::size_t keptBytes() const { return text_.keptBytes(); }

private:
    const char* keep(std::string_view title);
    // Where add() puts title.
    std::size_t placeFor(std::string_view title) const;

    std::unique_ptr<Collator> collator_;
    // Each at a title followed by a "~" or a CR.
    TitleEntries entries_;
    TextStore text_;
    // True while the entries are in collation order, so that equal ones lie side by side.
    bool inOrder_ = true;
    int selected_ = -1;
    std::uint64_t resets_ = 0;
    TitleListObserver nobody_;
    TitleListObserver* observer_ = &nobody_;
};
