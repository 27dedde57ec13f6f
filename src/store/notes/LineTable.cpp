// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineTable.h"

#include <functional>

std::uint32_t LineTable::TagOf(std::string_view line) {
    // The high half of a well-mixed hash, which also chooses the slot.
    const std::uint64_t hash = std::hash<std::string_view>{}(line)*0x9e3779b97f4a7c15ULL;
    return static_cast<std::uint32_t>(hash >> 32);
}

// An eighth of the slots or more stay free, so that a search meets few others before a free one;
// a table made or grown gets a fifth free.
LineTable::LineTable(std::size_t lines) : slots_(lines + lines / 4 + 16) {
    lines_.reserve(lines);
}

std::size_t LineTable::home(std::uint32_t tag) const {
    return static_cast<std::size_t>((std::uint64_t{tag} * slots_.size()) >> 32);
}

std::size_t LineTable::freeSlot(std::uint32_t tag) const {
    std::size_t slot = home(tag);
    while (slots_[slot].number != 0)
        slot = after(slot);
    return slot;
}

void LineTable::prefetch(std::uint32_t tag) const {
    __builtin_prefetch(&slots_[home(tag)]);
}

void LineTable::grow() {
    const std::size_t lines = 2 * lines_.size();
    PageVector<Slot> old(lines + lines / 4 + 16);
    old.swap(slots_);
    for (const Slot& s : old) {
        if (s.number != 0)
            slots_[freeSlot(s.tag)] = s;
    }
}

std::uint32_t LineTable::number(std::string_view line, std::uint32_t tag) {
    std::size_t slot = home(tag);
    for (; slots_[slot].number != 0; slot = after(slot)) {
        const Slot& s = slots_[slot];
        if (s.tag == tag && lines_[s.number - 1] == line)
            return s.number - 1;
    }
    if ((lines_.size() + 1) * 8 > slots_.size() * 7) {
        grow();
        slot = freeSlot(tag);
    }
    const auto number = static_cast<std::uint32_t>(lines_.size());
    slots_[slot] = {tag, number + 1};
    lines_.push_back(line);
    return number;
}
