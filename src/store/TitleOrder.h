#pragma once

#include "Collator.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The order in which the title list shows the titles of record lines (field 1 of each): by the
// collator, equal titles in the order of their lines. Entry i of the result is the place in
// lines of the i-th title shown. The titles are read where they stand, as often as needed.
std::vector<std::uint32_t> CollationOrder(const std::vector<std::string_view>& lines,
                                          const Collator& collator);
