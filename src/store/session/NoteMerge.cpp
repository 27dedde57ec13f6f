// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteMerge.h"

#include "LineTable.h"
#include "RecordLine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>

namespace {

constexpr std::uint32_t NotInBase = std::numeric_limits<std::uint32_t>::max();

// How often a distinct line stands in each version, and where it first stands in the base.
struct Tally {
    std::uint32_t base = 0;
    std::uint32_t ours = 0;
    std::uint32_t theirs = 0;
    std::uint32_t baseAt = NotInBase;
};

// The distinct lines of the three versions and their tallies, by number.
class Tallies {
public:
    explicit Tallies(std::size_t lines) : table_(lines) { tallies_.reserve(lines); }

    std::uint32_t number(std::string_view line, std::uint32_t tag) {
        const std::uint32_t number = table_.number(line, tag);
        if (number == tallies_.size())
            tallies_.emplace_back();
        return number;
    }
    std::uint32_t number(std::string_view line) { return number(line, LineTable::TagOf(line)); }
    void prefetch(std::uint32_t tag) const { table_.prefetch(tag); }
    std::string_view line(std::uint32_t number) const { return table_[number]; }
    Tally& operator[](std::uint32_t number) { return tallies_[number]; }
    std::size_t size() const { return tallies_.size(); }

private:
    LineTable table_;
    PageVector<Tally> tallies_;
};

using Numbers = PageVector<std::uint32_t>;

Numbers NumberBase(LineSource base, Tallies& tallies) {
    Numbers numbers;
    numbers.reserve(base.size());
    // A batch of lines is hashed and their slots fetched before the first of them is looked up,
    // so that the table's memory is read side by side rather than one line at a time.
    constexpr std::size_t Batch = 32;
    std::array<std::string_view, Batch> lines;
    std::array<std::uint32_t, Batch> tags;
    for (std::size_t start = 0; start < base.size(); start += Batch) {
        const std::size_t size = std::min(Batch, base.size() - start);
        for (std::size_t k = 0; k < size; ++k) {
            lines[k] = base[start + k];
            tags[k] = LineTable::TagOf(lines[k]);
            tallies.prefetch(tags[k]);
        }
        for (std::size_t k = 0; k < size; ++k) {
            const std::uint32_t number = tallies.number(lines[k], tags[k]);
            Tally& tally = tallies[number];
            if (tally.baseAt == NotInBase)
                tally.baseAt = static_cast<std::uint32_t>(start + k);
            ++tally.base;
            numbers.push_back(number);
        }
    }
    return numbers;
}

// A version made from the base holds most of its lines in the same order: each line is first
// compared with the base line after the last one met, and only looked up when it differs.
Numbers NumberVersion(LineSource version, std::uint32_t Tally::*count, const Numbers& base,
                      Tallies& tallies) {
    Numbers numbers;
    numbers.reserve(version.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < version.size(); ++i) {
        const std::string_view line = version[i];
        std::uint32_t number;
        if (next < base.size() && tallies.line(base[next]) == line) {
            number = base[next++];
        } else {
            number = tallies.number(line);
            if (tallies[number].baseAt != NotInBase)
                next = tallies[number].baseAt + 1;
        }
        ++(tallies[number].*count);
        numbers.push_back(number);
    }
    return numbers;
}

// How often a line stands in the merge. A side that left its count as in the base takes the
// other's; lines both sides added stand as often as the side with more has them, lines both
// removed as often as the side with fewer; otherwise both sides' changes add up.
std::uint32_t MergedCount(const Tally& t) {
    if (t.ours >= t.base && t.theirs >= t.base)
        return std::max(t.ours, t.theirs);
    if (t.ours <= t.base && t.theirs <= t.base)
        return std::min(t.ours, t.theirs);
    return t.ours + t.theirs - t.base;
}

} // namespace

MergedNotes MergeNotes(LineSource base, LineSource ours, LineSource theirs) {
    Tallies tallies(base.size() + base.size() / 16);
    const Numbers baseNumbers = NumberBase(base, tallies);
    const Numbers ourNumbers = NumberVersion(ours, &Tally::ours, baseNumbers, tallies);
    const Numbers theirNumbers = NumberVersion(theirs, &Tally::theirs, baseNumbers, tallies);

    // From here a tally counts down: theirs, the copies of theirs to keep, the first ones;
    // ours, the copies of ours to pass over before the ones that are added.
    std::unordered_set<std::string_view> theirNewTitles;
    std::size_t kept = 0;
    std::size_t added = 0;
    for (std::uint32_t number = 0; number < tallies.size(); ++number) {
        Tally& t = tallies[number];
        const std::uint32_t merged = MergedCount(t);
        const std::uint32_t keep = std::min(t.theirs, merged);
        if (keep > std::max(t.base, t.ours))
            theirNewTitles.insert(FieldView(tallies.line(number), 1));
        t.theirs = keep;
        t.ours -= merged - keep;
        kept += keep;
        added += merged - keep;
    }

    MergedNotes merged;
    merged.lines.reserve(kept + added);
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        Tally& t = tallies[theirNumbers[i]];
        if (t.theirs > 0) {
            --t.theirs;
            merged.lines.push_back(theirs[i]);
        }
    }
    for (std::size_t i = 0; i < ours.size(); ++i) {
        Tally& t = tallies[ourNumbers[i]];
        if (t.ours > 0) {
            --t.ours;
            continue;
        }
        const std::string_view line = ours[i];
        merged.lines.push_back(line);
        if (theirNewTitles.contains(FieldView(line, 1)))
            ++merged.report.keptBoth;
    }
    merged.report.added = added;
    merged.report.removed = theirs.size() - kept;
    return merged;
}

MergedNotes MergeCopy(LineSource open, LineSource copy) {
    // With nothing in common known, both are additions to an empty base: the open notes all
    // stay, as theirs, and the copy's lines they lack come after them, as ours.
    return MergeNotes(std::span<const std::string_view>(), copy, open);
}
