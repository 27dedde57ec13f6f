// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineChanges.h"

#include "RecordLine.h"

#include <algorithm>
#include <unordered_map>

// Finds the edits between two versions by trimming their common ends, then comparing place by
// place, and falls back to counting lines when that doesn't fit. The fallback lists additions and
// same-title changes first, in the order of after, then removals in the order of before.
std::vector<LineChange> ChangesBetween(LineSource before, LineSource after) {
    // Another program's edits mostly leave the lines where they were: what both begin and end
    // with is passed over, and versions of one length are compared place by place.
    std::size_t first = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (first < shorter && before[first] == after[first])
        ++first;
    std::size_t beforeEnd = before.size();
    std::size_t afterEnd = after.size();
    // Stopping at first keeps a line from being matched twice: for "x" against "x", "x" the prefix
    // takes the only old line, and one new line remains as added.
    while (beforeEnd > first && afterEnd > first && before[beforeEnd - 1] == after[afterEnd - 1]) {
        --beforeEnd;
        --afterEnd;
    }
    std::vector<LineChange> changes;
    if (beforeEnd - first == afterEnd - first) {
        bool inPlace = true;
        for (std::size_t at = first; at < beforeEnd && inPlace; ++at) {
            if (before[at] == after[at])
                continue;
            // Differing titles at one place mean lines moved or were replaced, so the pairs
            // gathered so far are discarded.
            inPlace = FieldView(before[at], 1) == FieldView(after[at], 1);
            changes.push_back({before[at], after[at]});
        }
        if (inPlace)
            return changes;
        changes.clear();
    }
    std::unordered_map<std::string_view, int> left;
    for (std::size_t at = first; at < beforeEnd; ++at)
        ++left[before[at]];
    std::vector<std::string_view> added;
    for (std::size_t at = first; at < afterEnd; ++at) {
        // Each old copy answers for one new copy: a line held once before and twice after counts
        // as added once.
        if (const auto found = left.find(after[at]); found != left.end() && found->second > 0)
            --found->second;
        else
            added.push_back(after[at]);
    }
    // The lines removed, by title, in their order, to be paired with the lines added.
    std::unordered_map<std::string_view, std::vector<std::string_view>> removed;
    // Counts still above zero are copies that after lacks.
    for (std::size_t at = first; at < beforeEnd; ++at) {
        if (int& count = left[before[at]]; count > 0) {
            --count;
            removed[FieldView(before[at], 1)].push_back(before[at]);
        }
    }
    for (const std::string_view line : added) {
        auto found = removed.find(FieldView(line, 1));
        if (found == removed.end() || found->second.empty()) {
            changes.push_back({{}, line});
            continue;
        }
        changes.push_back({found->second.front(), line});
        found->second.erase(found->second.begin());
    }
    for (std::size_t at = first; at < beforeEnd; ++at) {
        const std::string_view line = before[at];
        auto found = removed.find(FieldView(line, 1));
        // Lines already paired were taken from the front, so only unpaired ones match here.
        if (found != removed.end() && !found->second.empty() && found->second.front() == line) {
            changes.push_back({line, {}});
            found->second.erase(found->second.begin());
        }
    }
    return changes;
}
