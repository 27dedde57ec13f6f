// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSearch.h"

#include "HeldLine.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

UpperAsciiFinder::UpperAsciiFinder(std::string_view needle) : needle_(needle) {
    for (const char c : needle_) {
        const bool letter = c >= 'A' && c <= 'Z';
        neverFound_ = neverFound_ || (c >= 'a' && c <= 'z');
        neverHeld_ = neverHeld_ || neverFound_ || c == HeldLineEnd;
        lower_ += letter ? static_cast<char>(c | 0x20) : c;
        fold_ += letter ? '\x20' : '\0';
    }
}

std::size_t UpperAsciiFinder::find(std::string_view text) const {
    const std::size_t m = needle_.size();
    if (m == 0)
        return 0;
    if (m > text.size() || neverFound_)
        return std::string_view::npos;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t last = text.size() - m; // the last place the needle may start
    std::size_t at = 0;
#if defined(__SSE2__)
    // Candidates are where the needle's first and last bytes match, sixteen places at a time,
    // every load within the text; each is then compared whole.
    auto matches = [](__m128i bytes, char fold, char lower) {
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(fold)), _mm_set1_epi8(lower))));
    };
    for (; at + 15 <= last; at += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at));
        const __m128i end = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at + m - 1));
        unsigned candidates =
            matches(first, fold_[0], lower_[0]) & matches(end, fold_[m - 1], lower_[m - 1]);
        while (candidates) {
            const int k = __builtin_ctz(candidates);
            if (heldAt(t + at + static_cast<std::size_t>(k), 0))
                return at + static_cast<std::size_t>(k);
            candidates &= candidates - 1;
        }
    }
#endif
    for (; at <= last; ++at)
        if (heldAt(t + at, 0))
            return at;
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
