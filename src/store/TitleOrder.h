#pragma once

#include "Collator.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The order in which the title list shows titles: by the collator, equal titles in the order
// given. Entry i of the result is the place in titles of the i-th title shown.
std::vector<std::uint32_t> CollationOrder(const std::vector<std::string_view>& titles,
                                          const Collator& collator);

// The titles themselves in that order.
std::vector<std::string_view> InCollationOrder(std::vector<std::string_view> titles,
                                               const Collator& collator);
