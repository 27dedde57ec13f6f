// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordList.h"

#include <stdexcept>

const char* RecordList::keep(std::string_view line) {
    // A held line is a bare pointer that runs to its end mark, so a mark inside would cut the
    // record short.
    if (line.find(HeldLineEnd) != std::string_view::npos)
        throw std::invalid_argument("a record line holds no CR");
    return text_.keep(line).data();
}

void RecordList::append(std::string_view line) {
    lines_.push_back(keep(line));
    // The index looks the record up in lines_, so it must be there first.
    index_.link(lines_, count() - 1);
}

void RecordList::replace(int index, std::string_view line) {
    const char* kept = keep(line); // first: line may be the very one replaced
    const std::string_view old = (*this)[index];
    index_.unlink(lines_, index);
    lines_[index] = kept;
    index_.link(lines_, index);
    // Comes last: unlink still needs the old bytes.
    text_.release(old);
}

void RecordList::erase(int index) {
    const std::string_view old = (*this)[index];
    // Before the erase, while index still names this record in lines_.
    index_.unlink(lines_, index);
    lines_.erase(lines_.begin() + index);
    index_.closeGap(index);
    text_.release(old);
}

void RecordList::clear() {
    lines_ = HeldLines();
    text_.clear();
    index_.clear();
}

void RecordList::assign(HeldLines lines, std::shared_ptr<const char[]> block) {
    TitleIndex index;
    // Built before the old list is cleared, so a throw here leaves that list whole.
    index.rebuild(lines);
    assign(std::move(lines), std::move(block), std::move(index));
}

void RecordList::assign(HeldLines lines, std::shared_ptr<const char[]> block, TitleIndex index) {
    // Clearing after share() would drop the new block.
    clear();
    lines_ = std::move(lines);
    text_.share(std::move(block));
    index_ = std::move(index);
}
