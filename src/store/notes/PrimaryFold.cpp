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

} // namespace

void AppendPrimaryFold(std::string_view text, TextEncoding encoding, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        if (static_cast<unsigned char>(byte) < 0x80) {
            out += UpperAsciiChar(byte);
            ++at;
            continue;
        }
        if (encoding == TextEncoding::Windows1252) {
            AppendPooled(Windows1252Folds[static_cast<unsigned char>(byte)], out);
            ++at;
            continue;
        }
        std::uint32_t c = 0;
        const std::size_t length = DecodeUtf8(text, at, c);
        if (length == 0) { // not in a database's text, which is valid UTF-8: kept as it is
            out += byte;
            ++at;
            continue;
        }
        const auto* entry = std::lower_bound(
            std::begin(FoldEntries), std::end(FoldEntries), c,
            [](const FoldEntry& e, std::uint32_t code) { return e.codePoint < code; });
        if (entry != std::end(FoldEntries) && entry->codePoint == c)
            AppendPooled(entry->at, out);
        else
            out.append(text.substr(at, length));
        at += length;
    }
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
