// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordList.h"

#include <algorithm>
#include <stdexcept>

// Keeps the line pointers, the text behind them and the title index in step. Lines that a change
// brings in go through keep into the text store, while assigned lines stay in their shared block.
// A pointer carries no length, so a CR inside a line would end it early. A record is unlinked from
// the index while its old line is in place, and linked once the new one is.
const char* RecordList::keep(std::string_view line) {
    if (line.find(HeldLineEnd) != std::string_view::npos)
        throw std::invalid_argument("a record line holds no CR");
    return text_.keep(line).data();
}

void RecordList::append(std::string_view line) {
    lines_.push_back(keep(line));
    index_.link(lines_, count() - 1);
}

void RecordList::replace(int index, std::string_view line) {
    const char* kept = keep(line); // first: line may be the very one replaced
    const std::string_view old = (*this)[index];
    index_.unlink(lines_, index);
    lines_[index] = kept;
    index_.link(lines_, index);
    text_.release(old);
}

void RecordList::insert(int index, std::string_view line) {
    const char* kept = keep(line);
    lines_.insert(lines_.begin() + index, kept);
    // At the end no record moves: the index has nothing to renumber.
    if (index + 1 < count())
        index_.openGap(index);
    // Linked only once the later records have their new numbers.
    index_.link(lines_, index);
}

void RecordList::erase(int index) {
    erase(std::vector<int>{index});
}

void RecordList::erase(std::vector<int> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.empty())
        return;
    // All are unlinked before the copying below overwrites pointers and shifts positions.
    for (const int index : indices)
        index_.unlink(lines_, index);
    auto kept = lines_.begin() + indices.front();
    // Moves each run of survivors down: erasing 1 and 3 of five records moves 2 to 1 and 4 to 2,
    // then the last two places are cut.
    for (std::size_t k = 0; k < indices.size(); ++k) {
        text_.release((*this)[indices[k]]);
        const auto next = k + 1 < indices.size() ? lines_.begin() + indices[k + 1] : lines_.end();
        kept = std::copy(lines_.begin() + indices[k] + 1, next, kept);
    }
    lines_.erase(kept, lines_.end());
    index_.closeGaps(indices);
}

void RecordList::clear() {
    lines_ = HeldLines();
    blockFirst_ = blockLast_ = nullptr;
    text_.clear();
    index_.clear();
}

void RecordList::assign(HeldLines lines, std::shared_ptr<const char[]> block) {
    TitleIndex index;
    index.rebuild(lines);
    assign(std::move(lines), std::move(block), std::move(index));
}

void RecordList::assign(HeldLines lines, std::shared_ptr<const char[]> block, TitleIndex index) {
    clear();
    lines_ = std::move(lines);
    // With no lines both ends stay null, and inBlock is false for any address.
    if (!lines_.empty()) {
        blockFirst_ = lines_.front();
        blockLast_ = lines_.back();
    }
    text_.share(std::move(block));
    index_ = std::move(index);
}
