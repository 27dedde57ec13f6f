/*
 * Searches texts for a needle, taking a to z as A to Z. The constructor turns the needle into a
 * table of shifts; foundIn compares at one place, then moves on by the shift of the text byte
 * under the needle's last byte.
 */
#include "TextSearch.h"

#include "RecordLine.h"

namespace {

constexpr std::array<std::uint8_t, 256> MakeFold() {
    std::array<std::uint8_t, 256> fold{};
    for (int c = 0; c < 256; ++c)
        fold[c] = static_cast<std::uint8_t>(UpperAsciiChar(static_cast<char>(c)));
    return fold;
}

// Upper case of a to z; every other byte stays.
constexpr std::array<std::uint8_t, 256> Fold = MakeFold();

} // namespace

UpperAsciiFinder::UpperAsciiFinder(std::string_view needle) : needle_(needle) {
    const std::size_t m = needle_.size();
    std::array<std::size_t, 256> byFolded;
    byFolded.fill(m);
    // The last byte is left out, so no shift is 0. NOTE gives N 3, O 2, T 1 and all others, E too,
    // 4.
    for (std::size_t k = 0; k + 1 < m; ++k)
        byFolded[static_cast<unsigned char>(needle_[k])] = m - 1 - k;
    for (int c = 0; c < 256; ++c)
        shift_[c] = byFolded[Fold[c]];
}

bool UpperAsciiFinder::foundIn(std::string_view text) const {
    const std::size_t m = needle_.size();
    if (m == 0)
        return true;
    if (m > text.size())
        return false;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* n = reinterpret_cast<const unsigned char*>(needle_.data());
    // Can't wrap below zero, as longer needles have returned already.
    const std::size_t end = text.size() - m;
    for (std::size_t at = 0; at <= end;) {
        const unsigned char under = t[at + m - 1];
        if (Fold[under] == n[m - 1]) {
            std::size_t k = 0;
            while (k + 1 < m && Fold[t[at + k]] == n[k])
                ++k;
            if (k + 1 == m)
                return true;
        }
        at += shift_[under];
    }
    return false;
}
