// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"
#include "TitleOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A title list's entries, in blocks of a few thousand once they change, so that an entry put
// in or taken out moves the entries of its block only: in one array of a million, each would
// move megabytes. Entries given whole stay whole, at no cost, until the first change; those of
// a file may come as offsets into its bytes, half the memory of addresses.
class TitleEntries {
public:
    std::size_t size() const { return size_; }
    const char* operator[](std::size_t position) const {
        if (base_)
            return base_ + offsets_[position];
        const std::size_t block = blockOf(position);
        return blocks_[block][position - starts_[block]];
    }

    // Replaces every entry; their array becomes the first block as it is.
    void assign(HeldLines entries);
    // Replaces every entry by base + each of offsets.
    void assign(const char* base, TitleOrder offsets);
    void clear() { assign({}); }
    void set(std::size_t position, const char* entry);
    void insert(std::size_t position, const char* entry);
    void erase(std::size_t position);
    // Every entry, in one array.
    HeldLines whole() const;

    // Calls visit(entry) for every entry in order.
    template <class Visit> void forEach(Visit visit) const {
        for (const std::uint32_t offset : offsets_)
            visit(base_ + offset);
        for (const HeldLines& block : blocks_)
            std::for_each(block.begin(), block.end(), visit);
    }

private:
    static constexpr std::size_t BlockSize = 4096;

    std::size_t blockOf(std::size_t position) const {
        if (starts_.size() == 1)
            return 0;
        return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), position) -
                                        starts_.begin()) -
               1;
    }
    // Cuts a block far larger than BlockSize into blocks of that size; returns the block that
    // holds position now.
    std::size_t cut(std::size_t block, std::size_t position);
    void countStarts();
    // count entries, entry(k) the k-th, in blocks of BlockSize.
    template <class Entry> static std::vector<HeldLines> InBlocks(std::size_t count, Entry entry);
    // Turns offsets into blocks of addresses, before a change.
    void toBlocks();

    // None empty, unless it is the only one.
    std::vector<HeldLines> blocks_ = std::vector<HeldLines>(1);
    // Where each block starts in the list.
    std::vector<std::size_t> starts_ = {0};
    std::size_t size_ = 0;
    // While the entries are offsets, where they start from; null once they are blocks.
    const char* base_ = nullptr;
    TitleOrder offsets_;
};

// Entry i is lines[order[i]]: the lines of one block of bytes from base on, each followed by a
// CR. The order's memory becomes their offsets where those fit in it.
TitleEntries TitlesInOrder(const HeldLines& lines, TitleOrder order, const char* base);
