// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"

#include <cstdint>
#include <vector>

// Where a line starts, and its place in the list it came from.
struct LineStart {
    std::uintptr_t address;
    std::uint32_t place;
};

// The lines of a list by where they start, lowest first: two lists that hold the same lines
// (a title list's loaded entries and their records) are paired by walking both in this order.
std::vector<LineStart> ByStart(const HeldLines& lines);
