// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"
#include "TextStore.h"
#include "TitleIndex.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The notes of the open database as record lines, in file order (new notes at the end, a note
// put back at its place), with
// the first and the last record of each title at hand. A record line holds no CR. A line's view
// stays valid until that record is replaced or erased, or the list cleared: the memory of a
// line that a change replaced goes back at once.
class RecordList {
public:
    int count() const { return static_cast<int>(lines_.size()); }
    std::string_view operator[](int index) const { return HeldLine(lines_[index]); }
    // Where each line starts, in record order.
    const HeldLines& lines() const { return lines_; }

    // These throw std::invalid_argument for a line with a CR, which the list can't hold.
    void append(std::string_view line);
    void replace(int index, std::string_view line);
    // Puts line before the record at index, or at the end when index is the count.
    void insert(int index, std::string_view line);
    void erase(int index);
    // Erases the records at indices (in any order, each once) as erasing them one by one would,
    // in one pass over the list.
    void erase(std::vector<int> indices);
    void clear();
    // Replaces the whole list by lines, which hold bytes of that block, each followed by a CR.
    void assign(HeldLines lines, std::shared_ptr<const char[]> block);
    // The same with the index of those lines, built beforehand.
    void assign(HeldLines lines, std::shared_ptr<const char[]> block, TitleIndex index);

    // The first or the last record whose field 1 is title, or -1.
    int first(std::string_view title) const { return index_.first(lines_, title); }
    int last(std::string_view title) const { return index_.last(lines_, title); }
    // Every record whose field 1 is title, first to last.
    std::vector<int> recordsOf(std::string_view title) const { return index_.all(lines_, title); }

    // Whether at lies among the lines last assigned, in their block, rather than in a line that
    // a change brought in since. Those lines are at rising addresses in record order.
    bool inBlock(const char* at) const {
        return blockFirst_ && !std::less<>()(at, blockFirst_) && !std::less<>()(blockLast_, at);
    }

    // The bytes of the lines that changes brought in and the list still holds, beside the
    // block of the file it was read from.
    std::size_t keptBytes() const { return text_.keptBytes(); }

private:
    const char* keep(std::string_view line);

    HeldLines lines_;
    // The first and the last line assigned: none is in the block when the first is null.
    const char* blockFirst_ = nullptr;
    const char* blockLast_ = nullptr;
    TextStore text_;
    TitleIndex index_;
};
