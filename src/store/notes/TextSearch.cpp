// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSearch.h"

#include "HeldLine.h"
#include "RecordLine.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    for (std::size_t k = 0; k + 1 < m; ++k)
        byFolded[static_cast<unsigned char>(needle_[k])] = m - 1 - k;
    for (int c = 0; c < 256; ++c)
        shift_[c] = byFolded[Fold[c]];

    for (const char c : needle_) {
        const bool letter = c >= 'A' && c <= 'Z';
        neverHeld_ = neverHeld_ || (c >= 'a' && c <= 'z') || c == HeldLineEnd;
        lower_ += letter ? static_cast<char>(c | 0x20) : c;
        fold_ += letter ? '\x20' : '\0';
    }
}

std::size_t UpperAsciiFinder::find(std::string_view text) const {
    const std::size_t m = needle_.size();
    if (m == 0)
        return 0;
    if (m > text.size())
        return std::string_view::npos;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* n = reinterpret_cast<const unsigned char*>(needle_.data());
    const std::size_t end = text.size() - m;
    for (std::size_t at = 0; at <= end;) {
        const unsigned char under = t[at + m - 1];
        if (Fold[under] == n[m - 1]) {
            std::size_t k = 0;
            while (k + 1 < m && Fold[t[at + k]] == n[k])
                ++k;
            if (k + 1 == m)
                return at;
        }
        at += shift_[under];
    }
    return std::string_view::npos;
}

bool UpperAsciiFinder::heldAt(const unsigned char* at, std::size_t from) const {
    // No needle byte is a CR, and a CR with its fold is no letter: the comparison stops there.
    for (std::size_t k = from; k < lower_.size(); ++k) {
        if ((at[k] | static_cast<unsigned char>(fold_[k])) != static_cast<unsigned char>(lower_[k]))
            return false;
    }
    return true;
}

// It reads whole aligned chunks, which reach past the line's end and into the bytes beside it
// but never into another page: the sanitizers, which know no pages, are told not to look.
__attribute__((no_sanitize_address, no_sanitize_thread)) bool
UpperAsciiFinder::foundInHeld(const char* start) const {
    if (needle_.empty())
        return true;
    if (neverHeld_)
        return false;
    const auto* line = reinterpret_cast<const unsigned char*>(start);
#if defined(__SSE2__)
    // Aligned loads never reach into a page that holds no byte of the line. Candidates are where
    // the first two needle bytes match; each is then compared byte by byte.
    const std::size_t m = lower_.size();
    const auto address = reinterpret_cast<std::uintptr_t>(line);
    const auto* chunk = reinterpret_cast<const unsigned char*>(address & ~std::uintptr_t(15));
    unsigned live = 0xffffu << (address & 15);
    const __m128i cr = _mm_set1_epi8(HeldLineEnd);
    const __m128i fold0 = _mm_set1_epi8(fold_[0]);
    const __m128i lower0 = _mm_set1_epi8(lower_[0]);
    const __m128i fold1 = _mm_set1_epi8(m > 1 ? fold_[1] : '\0');
    const __m128i lower1 = _mm_set1_epi8(m > 1 ? lower_[1] : '\0');
    auto matches = [](__m128i bytes, __m128i fold, __m128i lower) {
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, fold), lower)));
    };
    __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(chunk));
    for (;;) {
        const unsigned ends =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr))) & live;
        const unsigned before = ends ? (ends & -ends) - 1 : 0xffffu; // the bytes before the CR
        unsigned candidates = matches(bytes, fold0, lower0) & live & before;
        __m128i next = bytes;
        if (m > 1) {
            unsigned second = matches(bytes, fold1, lower1) >> 1;
            if (!ends) { // the line goes on into the next chunk
                next = _mm_load_si128(reinterpret_cast<const __m128i*>(chunk + 16));
                second |= (matches(next, fold1, lower1) & 1u) << 15;
            }
            candidates &= second;
        }
        while (candidates) {
            const int at = __builtin_ctz(candidates);
            if (heldAt(chunk + at, 2))
                return true;
            candidates &= candidates - 1;
        }
        if (ends)
            return false;
        chunk += 16;
        bytes = m > 1 ? next : _mm_load_si128(reinterpret_cast<const __m128i*>(chunk));
        live = 0xffffu;
    }
#else
    for (; *line != HeldLineEnd; ++line) {
        if (heldAt(line, 0))
            return true;
    }
    return false;
#endif
}
