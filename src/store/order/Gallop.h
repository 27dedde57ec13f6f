// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <iterator>

// std::partition_point of [first, last) sought from first on: in steps that double, then by
// halves, so that a point near first costs few tests however long the range. Merging a few
// items into many, or runs that mix little, tests each item a few times only.
template <class It, class GoesFirst>
It PartitionPointFromFront(It first, It last, GoesFirst goesFirst) {
    const auto remaining = std::distance(first, last);
    std::iter_difference_t<It> low = 0;
    std::iter_difference_t<It> high = 1;
    while (high <= remaining && goesFirst(*std::next(first, high - 1))) {
        low = high;
        high *= 2;
    }
    return std::partition_point(std::next(first, low),
                                std::next(first, std::min(high - 1, remaining)), goesFirst);
}
