// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"
#include "HeldLine.h"

#include <cstdint>

// The order in which the title list shows the titles of lines (field 1 of each): by the
// collator, equal titles in the order given. Entry i is the place in lines of the i-th title
// shown.
using TitleOrder = PageVector<std::uint32_t>;
TitleOrder CollationOrder(const HeldLines& lines, const Collator& collator);

// The lines themselves in that order: a line's title starts where the line does.
HeldLines InCollationOrder(const HeldLines& lines, const Collator& collator);
