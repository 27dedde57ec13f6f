// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageMemory.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The distinct lines met in one or more lists, numbered from 0 in the order they were first met:
// a hash table of views into those lists, which must outlive it.
class LineTable {
public:
    // The hash of a line that the table keys it by.
    static std::uint32_t TagOf(std::string_view line);

    // Room for about this many distinct lines before the table grows.
    explicit LineTable(std::size_t lines = 0);

    // Starts bringing the place of a tag into the cache, some time before number() asks for it.
    void prefetch(std::uint32_t tag) const;
    // The number of line, whose tag is tag; a line not met before gets the next number.
    std::uint32_t number(std::string_view line, std::uint32_t tag);
    std::uint32_t number(std::string_view line) { return number(line, TagOf(line)); }

    std::size_t size() const { return lines_.size(); }
    // The line of a number, as it was first met.
    std::string_view operator[](std::uint32_t number) const { return lines_[number]; }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t number = 0; // the line's number + 1; 0 while the slot is free
    };

    std::size_t home(std::uint32_t tag) const;
    std::size_t after(std::size_t slot) const { return slot + 1 == slots_.size() ? 0 : slot + 1; }
    // The first free slot from the home of tag on.
    std::size_t freeSlot(std::uint32_t tag) const;
    void grow();

    PageVector<Slot> slots_;
    PageVector<std::string_view> lines_;
};
