// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The packed fast path of CollationOrder, open to its tests: ASCII weights packed eight to a
// piece of 64 bits, the first in the highest byte, so that comparing pieces in turn compares the
// sequences of weights; a piece that ends in zero holds the end of them. Where they decide, they
// answer as CompareByAsciiWeights does.

// The next eight weights of the ASCII title that starts at title and ends at its first "~" or CR,
// from its byte used on; used moves past the bytes they took.
std::uint64_t NextWeightPiece(const char* title, const Collator::AsciiWeights& weights,
                              std::uint32_t& used);

// The part of a title with characters outside ASCII that its weights order: the ASCII it begins
// with, less a lead at the end.
std::string_view KnownLead(std::string_view title, const Collator::AsciiWeights& weights);

// The first sixteen weights of a known lead, packed as two pieces, and how many it has.
struct LeadPieces {
    std::uint64_t piece[2] = {0, 0};
    std::size_t count = 0;
};
LeadPieces PiecesOf(std::string_view known, const Collator::AsciiWeights& weights);

// How an ASCII title whose first two pieces are pieces orders against a title whose known lead
// packs as lead, where those pieces decide; nothing where its title must be read.
std::optional<int> ComparePieces(const std::uint64_t (&pieces)[2], const LeadPieces& lead);
