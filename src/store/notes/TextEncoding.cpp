// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

namespace {

// Checks from a character's start at from; returns where the valid UTF-8 ends.
std::size_t CheckedOneByOne(const unsigned char* s, std::size_t from, std::size_t size) {
    std::size_t i = from;
    while (i < size) {
        // Runs of ASCII, eight bytes at a time.
        for (std::uint64_t word = 0; i + 8 <= size; i += 8) {
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080u)
                break;
        }
        if (i == size)
            break;
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range shuts out overlong forms, surrogates and code points past
        // U+10FFFF; Qt would turn any of them into U+FFFD, so they could not come back the same.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return i;
        }
        if (size - i < length || s[i + 1] < low || s[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return i;
}

#if defined(__x86_64__) || defined(__i386__)

// The start of the last character before at. The bytes before it are valid UTF-8.
std::size_t StartOfLastCharacter(const unsigned char* s, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && at - start < 4) {
        --start;
        if ((s[start] & 0xC0) != 0x80)
            break;
    }
    return start;
}

// The lookup check of Keiser and Lemire, sixteen bytes at a time: each byte with the one before
// it names the faults that the pair may show; three table lookups, each by four of their bits,
// leave the faults they all name. A third or fourth byte of a sequence is the one place where
// two continuation bytes follow each other.
constexpr char TooShort = 1 << 0;                      // a lead byte, then no continuation byte
constexpr char TooLong = 1 << 1;                       // ASCII, then a continuation byte
constexpr char Overlong3 = 1 << 2;                     // E0, then 80 to 9F
constexpr char TooLarge = 1 << 3;                      // F4, then 90 to BF; F5 to FF, then 90 to BF
constexpr char Surrogate = 1 << 4;                     // ED, then A0 to BF
constexpr char Overlong2 = 1 << 5;                     // C0 or C1, then a continuation byte
constexpr char Overlong4 = 1 << 6;                     // F0, then 80 to 8F; F5 to FF, then 80 to 8F
constexpr char TwoConts = -128;                        // two continuation bytes
constexpr char AnyLow = TooShort | TooLong | TwoConts; // whatever the first byte's low bits

using Table = std::array<char, 16>;
// By the first byte's high four bits.
constexpr Table FirstHigh = [] {
    Table t{};
    t.fill(TooLong); // ASCII
    for (int bits = 0x8; bits <= 0xB; ++bits)
        t[bits] = TwoConts;
    t[0xC] = TooShort | Overlong2;
    t[0xD] = TooShort;
    t[0xE] = TooShort | Overlong3 | Surrogate;
    t[0xF] = TooShort | TooLarge | Overlong4;
    return t;
}();
// By the first byte's low four bits.
constexpr Table FirstLow = [] {
    Table t{};
    t.fill(AnyLow | TooLarge | Overlong4); // F5 to FF
    t[0x0] = AnyLow | Overlong2 | Overlong3 | Overlong4;
    t[0x1] = AnyLow | Overlong2;
    t[0x2] = AnyLow;
    t[0x3] = AnyLow;
    t[0x4] = AnyLow | TooLarge;
    t[0xD] |= Surrogate;
    return t;
}();
// By the second byte's high four bits.
constexpr Table SecondHigh = [] {
    Table t{};
    t.fill(TooShort); // not a continuation byte
    t[0x8] = TooLong | Overlong2 | TwoConts | Overlong3 | Overlong4;
    t[0x9] = TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge;
    t[0xA] = TooLong | Overlong2 | TwoConts | Surrogate | TooLarge;
    t[0xB] = TooLong | Overlong2 | TwoConts | Surrogate | TooLarge;
    return t;
}();

__attribute__((target("ssse3"))) inline __m128i Lookup(const Table& table, __m128i bits) {
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data())),
                            _mm_and_si128(bits, _mm_set1_epi8(0x0F)));
}

// The faults of sixteen bytes, given the sixteen before them: none but zeros when they are fine.
__attribute__((target("ssse3"))) inline __m128i Faults(__m128i bytes, __m128i before) {
    const __m128i first = _mm_alignr_epi8(bytes, before, 15);
    const __m128i named = _mm_and_si128(
        _mm_and_si128(Lookup(FirstHigh, _mm_srli_epi16(first, 4)), Lookup(FirstLow, first)),
        Lookup(SecondHigh, _mm_srli_epi16(bytes, 4)));
    const __m128i third =
        _mm_subs_epu8(_mm_alignr_epi8(bytes, before, 14), _mm_set1_epi8(char(0xE0 - 0x80)));
    const __m128i fourth =
        _mm_subs_epu8(_mm_alignr_epi8(bytes, before, 13), _mm_set1_epi8(char(0xF0 - 0x80)));
    const __m128i mustContinue =
        _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(TwoConts));
    return _mm_xor_si128(named, mustContinue);
}

// Returns a character's start before which all is valid UTF-8: before the first block of 64
// bytes with a fault, or before the last few bytes.
__attribute__((target("ssse3"))) std::size_t CheckedInBlocks(const unsigned char* s,
                                                             std::size_t size) {
    // Left unfinished at the end of a block: a lead of two bytes last, of three among the last
    // two, of four among the last three.
    const __m128i unfinished = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                             char(0xF0 - 1), char(0xE0 - 1), char(0xC0 - 1));
    __m128i before = _mm_setzero_si128();
    std::size_t at = 0;
    for (; at + 64 <= size; at += 64) {
        __m128i bytes[4];
        for (int k = 0; k < 4; ++k)
            bytes[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + 16 * k));
        const __m128i any =
            _mm_or_si128(_mm_or_si128(bytes[0], bytes[1]), _mm_or_si128(bytes[2], bytes[3]));
        // In ASCII the one possible fault is a character that the block before left unfinished.
        __m128i found = _mm_subs_epu8(before, unfinished);
        if (_mm_movemask_epi8(any) != 0) {
            found = Faults(bytes[0], before);
            for (int k = 1; k < 4; ++k)
                found = _mm_or_si128(found, Faults(bytes[k], bytes[k - 1]));
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(found, _mm_setzero_si128())) != 0xFFFF)
            break;
        before = bytes[3];
    }
    return StartOfLastCharacter(s, at);
}

#endif

} // namespace

std::size_t ValidUtf8Prefix(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t from = 0;
#if defined(__x86_64__) || defined(__i386__)
    static const bool blocks = __builtin_cpu_supports("ssse3");
    if (blocks)
        from = CheckedInBlocks(s, bytes.size());
#endif
    // The exact end: in the block with the fault, or in the last few bytes.
    return CheckedOneByOne(s, from, bytes.size());
}

TextEncoding EncodingOf(std::string_view text) {
    return ValidUtf8Prefix(text) == text.size() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}
