// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Finds the records of a title without walking the record list: a hash table from each title
// to its first record, and for each record that another of its title follows, that next one.
class TitleIndex {
public:
    using Lines = HeldLines;

    // Indexes every line afresh.
    void rebuild(const Lines& lines);
    void clear();
    // Takes in, or leaves out, the record at index, whose line is lines[index].
    void link(const Lines& lines, int index);
    void unlink(const Lines& lines, int index);
    // After the records at indices (sorted, each left out before) have been removed from lines.
    void closeGaps(const std::vector<int>& indices);
    // After a record was put in at index (not linked yet): those from there on moved up by one.
    void openGap(int index);

    // The first or the last record whose title is title, or -1.
    int first(const Lines& lines, std::string_view title) const;
    int last(const Lines& lines, std::string_view title) const;
    // Every record whose title is title, first to last.
    std::vector<int> all(const Lines& lines, std::string_view title) const;

private:
    static constexpr std::uint32_t None = 0;
    struct Slot {
        std::uint32_t tag = 0;   // the high half of the title's hash
        std::uint32_t first = 0; // record index + 1, None when the slot is free
    };

    // The slot where a search for a tag starts, and the slot after a slot.
    std::size_t home(std::uint32_t tag) const;
    std::size_t after(std::size_t slot) const;
    // The slot of a title, or the free slot where it would go; title() gives the title, asked
    // for only when a slot's tag is the title's own.
    template <class Title>
    std::size_t find(const Lines& lines, Title title, std::uint32_t tag) const;
    std::size_t find(const Lines& lines, std::string_view title) const;
    void reserve(std::size_t titles);
    void erase(std::size_t slot);
    // The record after record (index + 1) among those of its title, or None.
    std::uint32_t next(std::uint32_t record) const;
    void setNext(std::uint32_t record, std::uint32_t next);

    struct Link {
        std::uint32_t record;
        std::uint32_t next;
    };
    PageVector<Slot> slots_;
    // By record, only the records followed by another of their title: most titles have one
    // record, so this is far smaller than a link for every record.
    PageVector<Link> links_;
    std::size_t titles_ = 0;
};
