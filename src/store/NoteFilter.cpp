// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteFilter.h"

#include "Meanwhile.h"
#include "TextSearch.h"

#include <algorithm>
#include <unordered_map>

namespace {

// How many lines are searched between two looks at whether to stop.
constexpr std::size_t StopEvery = 4096;

// The start address of a line and its index in the list it came from, which sorting by address
// would otherwise lose.
struct Keyed {
    std::uintptr_t key;
    std::uint32_t value;
};

// A stable sort by key, eleven bits at a time, of the bits where the keys differ only: the
// starts of lines of one file differ in their low bits.
void SortByKey(std::vector<Keyed>& items) {
    if (items.empty())
        return;
    // Gathers every bit in which some key departs from the first; a digit with none of these bits
    // set would leave the order as it is, so its pass is skipped.
    std::uintptr_t differ = 0;
    for (const Keyed& item : items)
        differ |= item.key ^ items.front().key;
    constexpr int Bits = 11;
    constexpr std::uintptr_t Mask = (1u << Bits) - 1;
    std::vector<Keyed> sorted(items.size());
    // One slot more than there are digits, because counts are kept one slot up: after the sums,
    // start[d] is the number of items with a digit below d. Digits 1, 0, 1 give start[0] = 0 and
    // start[1] = 1, so the items go to places 1, 0 and 2.
    std::vector<std::size_t> start(Mask + 2);
    for (int shift = 0; shift < int(8 * sizeof(std::uintptr_t)); shift += Bits) {
        if (((differ >> shift) & Mask) == 0)
            continue;
        std::fill(start.begin(), start.end(), 0);
        for (const Keyed& item : items)
            ++start[((item.key >> shift) & Mask) + 1];
        for (std::size_t digit = 0; digit <= Mask; ++digit)
            start[digit + 1] += start[digit];
        // Going through the items in order keeps equal digits in the order of the earlier passes,
        // which sorting from the low digits up depends on.
        for (const Keyed& item : items)
            sorted[start[(item.key >> shift) & Mask]++] = item;
        items.swap(sorted);
    }
}

// Lines still in file order have rising addresses already, so the check often saves the sort.
std::vector<Keyed> ByStart(const HeldLines& lines) {
    std::vector<Keyed> keyed(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        keyed[i] = {reinterpret_cast<std::uintptr_t>(lines[i]), static_cast<std::uint32_t>(i)};
    if (!std::is_sorted(keyed.begin(), keyed.end(),
                        [](const Keyed& a, const Keyed& b) { return a.key < b.key; }))
        SortByKey(keyed);
    return keyed;
}

} // namespace

// Gives the numbers of the records that hold needle, in the order searched, or nothing at all once
// stopped says so. With among, only the records it lists are searched. The two halves may call
// stopped at the same time, so it must allow that.
std::optional<std::vector<std::uint32_t>> RecordsHolding(const HeldLines& records,
                                                         std::string_view needle,
                                                         const StopAsked& stopped,
                                                         const std::vector<std::uint32_t>* among) {
    const UpperAsciiFinder finder(needle);
    const std::size_t count = among ? among->size() : records.size();
    auto search = [&](std::size_t begin, std::size_t end) {
        std::optional<std::vector<std::uint32_t>> found(std::in_place);
        for (std::size_t k = begin; k < end; ++k) {
            // Counted from the start of each half, so both look before their first line.
            if ((k - begin) % StopEvery == 0 && stopped())
                return std::optional<std::vector<std::uint32_t>>();
            const std::uint32_t record = among ? (*among)[k] : static_cast<std::uint32_t>(k);
            if (finder.foundInHeld(records[record]))
                found->push_back(record);
        }
        return found;
    };
    // The second half on a second core.
    const std::size_t half = count / 2;
    auto second = Meanwhile([&] { return search(half, count); }, count >= WorthAThread);
    std::optional<std::vector<std::uint32_t>> found = search(0, half);
    // Both results are collected before either is tested. Joining the lower half first keeps the
    // order: 5 lines are split into 0 to 1 and 2 to 4.
    std::optional<std::vector<std::uint32_t>> rest = second.get();
    if (!found || !rest)
        return std::nullopt;
    found->insert(found->end(), rest->begin(), rest->end());
    return found;
}

// Pairs each title entry with one record, first by address, as an entry that views its record's
// own bytes starts where the record does, then by title text for the rest. No record is given to
// two entries, and an entry left without one keeps NoRecord.
std::vector<std::uint32_t> RecordOfEachEntry(const HeldLines& records, const HeldLines& titles) {
    std::vector<std::uint32_t> recordOf(titles.size(), NoRecord);
    std::vector<bool> taken(records.size());
    {
        const std::vector<Keyed> entries = ByStart(titles);
        const std::vector<Keyed> lines = ByStart(records);
        // Both lists rise by address, so one walk finds the pairs: entries at 10 and 30 against
        // lines at 10, 20 and 30 pair twice and pass over 20.
        for (std::size_t e = 0, r = 0; e < entries.size() && r < lines.size();) {
            if (entries[e].key < lines[r].key) {
                ++e;
            } else if (lines[r].key < entries[e].key) {
                ++r;
            } else {
                recordOf[entries[e++].value] = lines[r].value;
                taken[lines[r++].value] = true;
            }
        }
    }
    if (std::find(recordOf.begin(), recordOf.end(), NoRecord) == recordOf.end())
        return recordOf;
    // The records of one title that no entry has yet, in record order, and how many were handed
    // out. With records 4 and 7 left for a title, three entries get 4, 7 and NoRecord.
    struct Untaken {
        std::vector<std::uint32_t> records;
        std::size_t next = 0;
    };
    std::unordered_map<std::string_view, Untaken> byTitle;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (!taken[r])
            byTitle[HeldTitle(records[r])].records.push_back(static_cast<std::uint32_t>(r));
    }
    for (std::size_t position = 0; position < titles.size(); ++position) {
        if (recordOf[position] != NoRecord)
            continue;
        const auto title = byTitle.find(HeldTitle(titles[position]));
        if (title != byTitle.end() && title->second.next < title->second.records.size())
            recordOf[position] = title->second.records[title->second.next++];
    }
    return recordOf;
}

// recordOf_ is worked out from records_, as the parameter has been moved from by then; records_
// must therefore be declared before it.
NoteFilter::NoteFilter(HeldLines records, const HeldLines& titles)
    : records_(std::move(records)), recordOf_(RecordOfEachEntry(records_, titles)) {}

std::optional<NoteFilter::Positions> NoteFilter::positionsHolding(std::string_view needle,
                                                                  const StopAsked& stopped) {
    // A record holding "tea" also holds "te", so after "te" only the last matches need searching.
    // An empty last needle leads to a full search, which also covers the first call.
    const bool narrowing =
        !lastNeedle_.empty() && needle.find(lastNeedle_) != std::string_view::npos;
    std::optional<std::vector<std::uint32_t>> found =
        RecordsHolding(records_, needle, stopped, narrowing ? &lastRecords_ : nullptr);
    // A stopped search leaves the last needle, records and positions untouched, so they still
    // belong together for the next call.
    if (!found)
        return std::nullopt;
    std::vector<bool> holds(records_.size());
    for (const std::uint32_t record : *found)
        holds[record] = true;
    auto shown = [&](int position) {
        const std::uint32_t record = recordOf_[static_cast<std::size_t>(position)];
        return record != NoRecord && holds[record];
    };
    // A new vector each time: a caller still holding the previous result does not see it change.
    auto positions = std::make_shared<std::vector<int>>();
    if (narrowing) {
        std::copy_if(lastPositions_->begin(), lastPositions_->end(), std::back_inserter(*positions),
                     shown);
    } else {
        for (int position = 0; position < static_cast<int>(recordOf_.size()); ++position) {
            if (shown(position))
                positions->push_back(position);
        }
    }
    lastNeedle_ = needle;
    lastRecords_ = std::move(*found);
    lastPositions_ = positions;
    return lastPositions_;
}
