// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteFilter.h"

#include "LinesByStart.h"
#include "Meanwhile.h"
#include "PrimaryFold.h"
#include "TextSearch.h"

#include <algorithm>
#include <unordered_map>

namespace {

// How many lines are searched between two looks at whether to stop.
constexpr std::size_t StopEvery = 4096;

} // namespace

namespace {

// The records (all of them, or those of among) for which holds(record) is true, in record order;
// none once stopped() says so. The second half is searched on a second core.
template <class Holds>
std::optional<std::vector<std::uint32_t>>
RecordsWhere(std::size_t all, const std::vector<std::uint32_t>* among, const StopAsked& stopped,
             const Holds& holds) {
    const std::size_t count = among ? among->size() : all;
    // begin and end count places in among when it is given, not record numbers. Each half asks
    // stopped at its first line and every 4096 after: 10,000 lines make halves of 5,000 and four
    // questions in all. With a second thread at work, stopped and holds are called from both at
    // once and must bear that.
    auto search = [&](std::size_t begin, std::size_t end) {
        std::optional<std::vector<std::uint32_t>> found(std::in_place);
        for (std::size_t k = begin; k < end; ++k) {
            if ((k - begin) % StopEvery == 0 && stopped())
                return std::optional<std::vector<std::uint32_t>>();
            const std::uint32_t record = among ? (*among)[k] : static_cast<std::uint32_t>(k);
            if (holds(record))
                found->push_back(record);
        }
        return found;
    };
    const std::size_t half = count / 2;
    auto second = Meanwhile([&] { return search(half, count); }, count >= WorthAThread);
    std::optional<std::vector<std::uint32_t>> found = search(0, half);
    // Waited for even when the first half was stopped, since the other search still uses this
    // function's locals.
    std::optional<std::vector<std::uint32_t>> rest = second.get();
    // Half a result is never handed out: no value means stopped, an empty list means nothing
    // matched.
    if (!found || !rest)
        return std::nullopt;
    // Every record of the first half comes before those of the second, so appending keeps record
    // order.
    found->insert(found->end(), rest->begin(), rest->end());
    return found;
}

} // namespace

std::optional<std::vector<std::uint32_t>> RecordsHolding(const HeldLines& records,
                                                         std::string_view needle,
                                                         const StopAsked& stopped,
                                                         const std::vector<std::uint32_t>* among) {
    const UpperAsciiFinder finder(needle);
    return RecordsWhere(records.size(), among, stopped,
                        [&](std::uint32_t record) { return finder.foundInHeld(records[record]); });
}

std::vector<std::uint32_t> RecordOfEachEntry(const HeldLines& records, const HeldLines& titles) {
    std::vector<std::uint32_t> recordOf(titles.size(), NoRecord);
    std::vector<bool> taken(records.size());
    {
        // Both sorted lists are walked together, the lower address moving on. Entries at 100, 300
        // and 400 against lines at 100, 200 and 300 pair 100 and 300; the line at 200 stays
        // untaken and the entry at 400 stays NoRecord. The block frees both lists before the
        // pairing by title begins.
        const std::vector<LineStart> entries = ByStart(titles);
        const std::vector<LineStart> lines = ByStart(records);
        for (std::size_t e = 0, r = 0; e < entries.size() && r < lines.size();) {
            if (entries[e].address < lines[r].address) {
                ++e;
            } else if (lines[r].address < entries[e].address) {
                ++r;
            } else {
                recordOf[entries[e++].place] = lines[r].place;
                taken[lines[r++].place] = true;
            }
        }
    }
    if (std::find(recordOf.begin(), recordOf.end(), NoRecord) == recordOf.end())
        return recordOf;
    // The records of one title that no entry starts, in record order; next is the first not yet
    // given out.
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
        // Each record is given out once. With untaken records 2 and 7 of one title, entries of it
        // at positions 4 and 9 get 2 and 7, and a third at 12 keeps NoRecord.
        if (title != byTitle.end() && title->second.next < title->second.records.size())
            recordOf[position] = title->second.records[title->second.next++];
    }
    return recordOf;
}

NoteFilter::NoteFilter(HeldLines records, const HeldLines& titles, TextEncoding encoding)
    : records_(std::move(records)), foldOf_(records_.size(), NoFold) {
    // The lines are folded on a second core while the entries find their records.
    auto folding = Meanwhile([&] { foldLines(encoding); }, records_.size() >= WorthAThread);
    // This only reads records_, as foldLines does, and the two write different members, so they
    // need no lock.
    recordOf_ = RecordOfEachEntry(records_, titles);
    folding.get();
}

void NoteFilter::foldLines(TextEncoding encoding) {
    for (std::size_t record = 0; record < records_.size(); ++record) {
        const std::string_view line = HeldLine(records_[record]);
        if (!HoldsNonAscii(line))
            continue;
        // The size before the append is the new fold's index: if only records 1 and 3 hold
        // non-ASCII text, foldOf_ starts NoFold, 0, NoFold, 1.
        foldOf_[record] = static_cast<std::uint32_t>(folds_.size());
        AppendPrimaryFold(line, encoding, folds_.emplace_back());
    }
}

std::optional<NoteFilter::Positions> NoteFilter::positionsHolding(std::string_view needle,
                                                                  const StopAsked& stopped) {
    // A text that holds the new needle also holds every part of it, so after "MILK" a search for
    // "OAT MILK" needs only the last matches, while "MIL" searches all records again. An empty
    // lastNeedle_ means there is nothing to narrow.
    const bool narrowing =
        !lastNeedle_.empty() && needle.find(lastNeedle_) != std::string_view::npos;
    const UpperAsciiFinder finder(needle);
    std::optional<std::vector<std::uint32_t>> found = RecordsWhere(
        records_.size(), narrowing ? &lastRecords_ : nullptr, stopped, [&](std::uint32_t record) {
            const std::uint32_t fold = foldOf_[record];
            return fold == NoFold ? finder.foundInHeld(records_[record])
                                  : finder.foundIn(folds_[fold]);
        });
    // Leaves before the last needle and its results are touched, so a stopped search doesn't spoil
    // the next one's narrowing.
    if (!found)
        return std::nullopt;
    // The matches are in record order but the answer is in display order, so they are marked by
    // record and looked up entry by entry.
    std::vector<bool> holds(records_.size());
    for (const std::uint32_t record : *found)
        holds[record] = true;
    auto shown = [&](int position) {
        // NoRecord must be ruled out first, as it is no index into holds.
        const std::uint32_t record = recordOf_[static_cast<std::size_t>(position)];
        return record != NoRecord && holds[record];
    };
    // A new list each time: callers may still share the previous one.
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
    // These three belong together and change only after a complete search. They are written
    // without a lock, so calls on one filter must not overlap.
    lastNeedle_ = needle;
    lastRecords_ = std::move(*found);
    lastPositions_ = positions;
    return lastPositions_;
}
