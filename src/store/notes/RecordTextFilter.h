// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which of a list of record lines hold a text in their title or body, by the search's rule
// (needles come trimmed and upper-cased); the time stamp is passed over. The fields are found
// once, and no key allocates: a needle that holds the last one searches only its matches.
class RecordTextFilter {
public:
    // lines: views that stay valid while the filter lives.
    explicit RecordTextFilter(const std::vector<std::string_view>& lines);

    // The indices of the lines that hold needle, ascending; every line for an empty needle.
    const std::vector<int>& holding(std::string_view needle);

private:
    struct Fields {
        std::string_view title;
        std::string_view body;
    };
    std::vector<Fields> fields_;
    std::string lastNeedle_;
    std::vector<int> matches_;
};
