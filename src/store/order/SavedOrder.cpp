// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedOrder.h"

#include "Gallop.h"
#include "LinesByStart.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

std::optional<TitleOrder> SavedTitleOrder(const NoteStore& store) {
    const RecordList& records = store.records();
    const HeldLines& lines = records.lines();
    const Collator& collator = store.titles().collator();
    if (lines.size() > std::numeric_limits<std::uint32_t>::max() ||
        static_cast<std::size_t>(store.titles().count()) != lines.size())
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

    // The titles in the block as shown, by where they start: the k-th is then the title of
    // record fromBlock[k].
    HeldLines entries = store.titles().entries();
    std::erase_if(entries, [&](const char* entry) { return !records.inBlock(entry); });
    if (entries.size() != fromBlock.size())
        return std::nullopt;
    const std::vector<LineStart> starts = ByStart(entries);
    TitleOrder shown(fromBlock.size()); // their records, as shown
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (starts[k].address != reinterpret_cast<std::uintptr_t>(lines[fromBlock[k]]))
            return std::nullopt;
        shown[starts[k].place] = fromBlock[k];
    }
    const auto compare = [&](std::uint32_t a, std::uint32_t b) {
        return collator.compareQuickly(HeldTitle(lines[a]), HeldTitle(lines[b]));
    };
    // Equal titles go in record order. The list may show them otherwise: Delete takes out the
    // entry selected, which need not be that of the note it deletes.
    for (std::size_t k = 0; k + 1 < shown.size(); ++k) {
        if (shown[k] < shown[k + 1] || compare(shown[k], shown[k + 1]) != 0)
            continue;
        std::size_t begin = k;
        while (begin > 0 && compare(shown[begin - 1], shown[begin]) == 0)
            --begin;
        std::size_t end = k + 2;
        while (end < shown.size() && compare(shown[end - 1], shown[end]) == 0)
            ++end;
        std::sort(shown.begin() + static_cast<std::ptrdiff_t>(begin),
                  shown.begin() + static_cast<std::ptrdiff_t>(end));
        k = end - 1;
    }

    // The others by title, equal titles in record order as a read puts them, each merged in
    // after the titles of the block that go before it.
    auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int order = compare(a, b);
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
