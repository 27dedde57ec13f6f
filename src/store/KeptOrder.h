// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"
#include "HeldLine.h"
#include "TitleOrder.h"

#include <optional>
#include <string>

// The title order of a database kept in a file between loads: a database is mostly loaded again
// unchanged, and checking an order costs far less than sorting the titles. The file is only a
// hint: whatever it holds is checked before it is used.

// The lines in the order that file keeps, when that is exactly the order CollationOrder gives
// them; none when the file is missing, unreadable, damaged, stale or made for other lines.
std::optional<HeldLines> ReadKeptOrder(const std::string& file, const HeldLines& lines,
                                       const Collator& collator);

// Writes order to file whole: under a temporary name beside it, then renamed over it, its folders
// made as they are missing (0700) and the file private (0600). A failure leaves nothing behind and
// is not told: nothing is lost but the time a sort takes.
void KeepOrder(const std::string& file, const TitleOrder& order);
