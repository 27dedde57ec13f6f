// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineSource.h"

#include <string_view>
#include <vector>

// A note's line as one version of the notes had it and as the other has it: empty before for a
// line added, empty after for one removed. Views into the versions.
struct LineChange {
    std::string_view before;
    std::string_view after;
};

// What turned the lines of before into those of after, counting each line: a line that only one
// version has is added or removed, and a removed line and an added line of one title are a
// change of that note. Costs one look at each line.
std::vector<LineChange> ChangesBetween(LineSource before, LineSource after);
