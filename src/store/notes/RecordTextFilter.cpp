// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTextFilter.h"

#include "RecordLine.h"
#include "TextSearch.h"

#include <algorithm>

// Splits each line once into views of its title and body, then filters indices into that list by
// needle. holding() reworks matches_ in place, so a reference it returned earlier shows the newest
// result.
RecordTextFilter::RecordTextFilter(const std::vector<std::string_view>& lines) {
    fields_.reserve(lines.size());
    for (const std::string_view line : lines)
        fields_.push_back({FieldView(line, 1), FieldView(line, 3)});
    holding({});
}

const std::vector<int>& RecordTextFilter::holding(std::string_view needle) {
    // After "AB", any line that holds "CABD" is already among the matches; going back to "A" needs
    // every index again.
    const bool narrower = !lastNeedle_.empty() && needle.find(lastNeedle_) != std::string::npos;
    lastNeedle_ = needle;
    if (!narrower) {
        matches_.resize(fields_.size());
        for (std::size_t i = 0; i < fields_.size(); ++i)
            matches_[i] = static_cast<int>(i);
    }
    if (needle.empty())
        return matches_;
    const UpperAsciiFinder finder(needle);
    const auto kept = std::remove_if(matches_.begin(), matches_.end(), [&](int i) {
        return !finder.foundIn(fields_[i].title) && !finder.foundIn(fields_[i].body);
    });
    matches_.erase(kept, matches_.end());
    return matches_;
}
