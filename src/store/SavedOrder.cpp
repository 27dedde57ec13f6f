// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedOrder.h"

#include "Gallop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Puts keys in the order of their high halves, which all differ: two passes of sixteen bits.
void SortByHighHalf(PageVector<std::uint64_t>& keys) {
    PageVector<std::uint64_t> sorted(keys.size());
    std::vector<std::size_t> start(std::size_t{1} << 16);
    for (int shift = 32; shift < 64; shift += 16) {
        auto digit = [shift](std::uint64_t key) { return (key >> shift) & 0xffff; };
        std::fill(start.begin(), start.end(), 0);
        for (const std::uint64_t key : keys)
            ++start[digit(key)];
        std::size_t at = 0;
        for (std::size_t& s : start)
            at += std::exchange(s, at);
        for (const std::uint64_t key : keys)
            sorted[start[digit(key)]++] = key;
        keys.swap(sorted);
    }
}

} // namespace

std::optional<TitleOrder> SavedTitleOrder(const NoteStore& store) {
    const RecordList& records = store.ListBox1;
    const HeldLines& lines = records.lines();
    const Collator& collator = store.ListBox2.collator();
    if (lines.size() > std::numeric_limits<std::uint32_t>::max() ||
        static_cast<std::size_t>(store.ListBox2.count()) != lines.size())
        return std::nullopt;

    // The records still in the block, in record order and so at rising addresses, and the
    // others.
    std::vector<std::uint32_t> fromBlock;
    std::vector<std::uint32_t> brought;
    fromBlock.reserve(lines.size());
    for (std::uint32_t record = 0; record < lines.size(); ++record)
        (records.inBlock(lines[record]) ? fromBlock : brought).push_back(record);
    // Most titles changed: sorting them all is quicker than finding each a place.
    if (brought.size() * 16 > lines.size())
        return CollationOrder(lines, collator);

    // The titles in the block as shown, each with its place among them, in the order of their
    // addresses: the k-th is then the title of record fromBlock[k].
    const char* const base = fromBlock.empty() ? nullptr : lines[fromBlock.front()];
    PageVector<std::uint64_t> keys;
    keys.reserve(fromBlock.size());
    for (const char* entry : store.ListBox2.entries()) {
        if (!records.inBlock(entry))
            continue;
        const auto offset = static_cast<std::uint64_t>(entry - base);
        if (offset > std::numeric_limits<std::uint32_t>::max() || keys.size() == fromBlock.size())
            return std::nullopt;
        keys.push_back(offset << 32 | keys.size());
    }
    if (keys.size() != fromBlock.size())
        return std::nullopt;
    SortByHighHalf(keys);
    TitleOrder shown(fromBlock.size()); // their records, as shown
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (lines[fromBlock[k]] != base + (keys[k] >> 32))
            return std::nullopt;
        shown[static_cast<std::uint32_t>(keys[k])] = fromBlock[k];
    }

    // The others by title, equal titles in record order as a read puts them, each merged in
    // after the titles of the block that go before it.
    auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int order = collator.compareQuickly(HeldTitle(lines[a]), HeldTitle(lines[b]));
        return order != 0 ? order < 0 : a < b;
    };
    std::sort(brought.begin(), brought.end(), before);
    TitleOrder order;
    order.reserve(lines.size());
    auto next = shown.begin();
    for (const std::uint32_t record : brought) {
        const auto place =
            PartitionPointFromFront(next, shown.end(), [&](std::uint32_t shownRecord) {
                return before(shownRecord, record);
            });
        order.insert(order.end(), next, place);
        order.push_back(record);
        next = place;
    }
    order.insert(order.end(), next, shown.end());
    return order;
}
