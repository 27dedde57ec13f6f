// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntegerText.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t ShownCharacters = 60;

// What the message shows of a text: at most its first characters, with control characters as
// their pictures, so that a binary file or a whole file read as one line stays readable.
std::string Shown(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the cut below
        // falls between characters. A text of exactly 60 characters is shown whole; the 61st
        // brings the ellipsis.
        const bool startsCharacter = (c & 0xC0u) != 0x80u;
        if (startsCharacter && ++characters > ShownCharacters)
            return shown + "\u2026";
        // The picture's last byte is 0x80 plus the code: a tab, 0x09, becomes E2 90 89, which is
        // U+2409.
        if (c < 0x20 || c == 0x7F) // U+2400 and on, U+2421 for DEL
            shown += {'\xE2', '\x90', static_cast<char>(c == 0x7F ? 0xA1 : 0x80 + c)};
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

} // namespace

ConvertError::ConvertError(std::string_view text)
    : PlatformError(Message{MessageId::NotInteger, {Shown(text)}}) {}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Zero means the text is read as decimal. A lone leading "0" is no prefix, so "010" is ten.
std::size_t HexPrefixLength(std::string_view digits) {
    if (digits.starts_with('$') || digits.starts_with('x') || digits.starts_with('X'))
        return 1;
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        return 2;
    return 0;
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    // For an empty or all-blank text the search gives npos, which substr would answer with
    // out_of_range; the size instead gives an empty rest, refused further down as a ConvertError.
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));

    if (const std::size_t prefix = HexPrefixLength(rest)) {
        rest.remove_prefix(prefix);
        if (rest.empty())
            throw ConvertError(text);
        std::uint64_t value = 0;
        for (char c : rest) {
            const int digit = HexDigit(c);
            if (digit < 0)
                throw ConvertError(text);
            // Checking after each digit keeps value small enough that the next multiplication
            // can't overflow 64 bits, however many digits follow.
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > UINT32_MAX)
                throw ConvertError(text);
        }
        // The bits are kept and only read as signed: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    // A sign is looked for only once no prefix was found, so "-$5" fails at its "$".
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    if (rest.empty())
        throw ConvertError(text);
    // The negative side reaches one further, so "-2147483648" is accepted while "2147483648" is
    // refused.
    const std::uint64_t limit = negative ? std::uint64_t{INT32_MAX} + 1 : INT32_MAX;
    std::uint64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            throw ConvertError(text);
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit)
            throw ConvertError(text);
    }
    // Negated in 64 bits, because 2147483648 has no positive 32-bit form to negate.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}
