// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"
#include "HeldLine.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// The order in which the title list shows the titles of lines (field 1 of each): by the
// collator, equal titles in the order given. Entry i is the place in lines of the i-th title
// shown.
using TitleOrder = PageVector<std::uint32_t>;
TitleOrder CollationOrder(const HeldLines& lines, const Collator& collator);

// Checks that places are the order CollationOrder gives lines, and keeps them meanwhile: every
// place in range and met once, each title after the one before it by the
// collator, equal titles in the order of their places. No other order passes, so places from
// anywhere can cost the check but never give a wrong order. The places come in runs, each from a
// position of the order on, and a piece at a time; runs may be taken on threads of their own
// side by side.
class TitleOrderCheck {
public:
    TitleOrderCheck(const HeldLines& lines, const Collator& collator);

    struct Run {
        std::size_t position = 0;          // of the next place in the order
        std::optional<std::uint32_t> last; // the place before it, none at the first
    };
    // Takes the next count places of run; false when they can't be part of that order, or when
    // another run found that it isn't.
    bool take(Run& run, const std::uint32_t* places, std::size_t count);
    // The order taken, when its runs, all over, held every line once.
    std::optional<TitleOrder> finish();

private:
    bool follows(std::uint32_t last, std::uint32_t place) const;
    std::optional<int> compareByWeights(const char* a, const char* b) const;

    const HeldLines& lines_;
    const Collator& collator_;
    const Collator::AsciiWeights* weights_;
    std::vector<std::uint64_t> seen_; // a bit for each place
    TitleOrder ordered_;
    std::atomic<std::size_t> taken_ = 0;
    std::atomic<bool> failed_ = false;
};
