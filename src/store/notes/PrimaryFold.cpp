// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrimaryFold.h"

#include "RecordLine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

struct FoldEntry {
    std::uint32_t codePoint;
    std::uint32_t at; // offset << 8 | length, in FoldPool
};

#include "PrimaryFoldTable.inc"

void AppendPooled(std::uint32_t at, std::string& out) {
    out.append(FoldPool + (at >> 8), at & 0xFF);
}

// The code point of the well-formed UTF-8 sequence at text[at], and its length; 0 for a byte
// that starts none.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, std::uint32_t& c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || ValidUtf8Prefix(text.substr(at, length)) != length)
        return 0;
    c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = c << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return length;
}

// Appends the fold of the character at text[at], not ASCII, and returns its length.
inline std::size_t AppendCharacterFold(std::string_view text, std::size_t at, TextEncoding encoding,
                                       std::string& out) {
    const char byte = text[at];
    if (encoding == TextEncoding::Windows1252) {
        AppendPooled(Windows1252Folds[static_cast<unsigned char>(byte)], out);
        return 1;
    }
    std::uint32_t c = 0;
    const std::size_t length = DecodeUtf8(text, at, c);
    if (length == 0) { // not in a database's text, which is valid UTF-8: kept as it is
        out += byte;
        return 1;
    }
    const auto* entry =
        std::lower_bound(std::begin(FoldEntries), std::end(FoldEntries), c,
                         [](const FoldEntry& e, std::uint32_t code) { return e.codePoint < code; });
    if (entry != std::end(FoldEntries) && entry->codePoint == c)
        AppendPooled(entry->at, out);
    else
        out.append(text.substr(at, length));
    return length;
}

} // namespace

void AppendPrimaryFold(std::string_view text, TextEncoding encoding, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        if (static_cast<unsigned char>(byte) < 0x80) {
            out += UpperAsciiChar(byte);
            ++at;
        } else {
            at += AppendCharacterFold(text, at, encoding, out);
        }
    }
}

std::vector<std::pair<std::size_t, std::size_t>> FoldedMatches(std::string_view utf8,
                                                               std::string_view foldedNeedle) {
    // Each byte of the fold, with where the character it comes from starts and ends.
    std::string fold;
    std::vector<std::pair<std::size_t, std::size_t>> origin;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        if (static_cast<unsigned char>(utf8[at]) < 0x80)
            fold += UpperAsciiChar(utf8[at]);
        else
            length = AppendCharacterFold(utf8, at, TextEncoding::Utf8, fold);
        // A character that folds to nothing (a combining accent) goes with the one before it.
        for (auto k = origin.size();
             fold.size() == origin.size() && k > 0 && origin[k - 1].second == at; --k)
            origin[k - 1].second = at + length;
        origin.resize(fold.size(), {at, at + length});
        at += length;
    }
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    if (foldedNeedle.empty())
        return matches;
    for (std::size_t at = fold.find(foldedNeedle); at != std::string::npos;
         at = fold.find(foldedNeedle, at + 1)) {
        const std::pair place(origin[at].first, origin[at + foldedNeedle.size() - 1].second);
        if (matches.empty() || matches.back() != place)
            matches.push_back(place);
    }
    return matches;
}

std::string PrimaryFold(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendPrimaryFold(utf8, TextEncoding::Utf8, out);
    return out;
}

bool HoldsNonAscii(std::string_view text) {
    std::uint64_t high = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        high |= word;
    }
    for (; at < text.size(); ++at)
        high |= static_cast<unsigned char>(text[at]);
    return (high & 0x8080808080808080ULL) != 0;
}
