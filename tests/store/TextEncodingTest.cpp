// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// The plain reading of UTF-8: decode each sequence to its code point, then ask whether that
// code point may be written with that many bytes.
std::size_t ReferencePrefix(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > bytes.size())
            return i;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next >> 6 != 2)
                return i;
            c = c << 6 | (next & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return i;
        i += length;
    }
    return i;
}

} // namespace

TEST(TextEncoding, ValidUtf8EndsAtTheFirstMalformedOrUnfinishedSequence) {
    const struct {
        std::string bytes;
        std::size_t valid;
    } cases[] = {
        {"", 0},
        {"plain ASCII, longer than a word of eight", 40},
        {"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", 17},
        {"\xEF\xBB\xBF"
         "byte order mark",
         18},
        {"\xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF", 12}, // U+D7FF, U+E000, U+10FFFF
        {"caf\xE9", 3},                                     // Windows-1252
        {"\x81\x8D\x8F\x90\x9D", 0},                        // bytes Windows-1252 leaves out
        {"r\xC3\xA9sum\xC3\xA9 then caf\xE9 later", 17},    // UTF-8, then Windows-1252
        {"abcdefg\xE9", 7},                                 // in the last byte of a word
        {"ab\x80", 2},                                      // a continuation byte alone
        {"\xC0\xAF", 0},                                    // overlong "/"
        {"\xC1\xBF", 0},
        {"\xE0\x9F\xBF", 0},
        {"\xF0\x8F\xBF\xBF", 0},
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\xE2\x82x", 0},           // cut short by an ASCII byte
        {"abcdefghij\xE2\x82", 10}, // cut short by the end
        {"ab\xF0\x9F\x98", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReferencePrefix(c.bytes), c.valid) << testing::PrintToString(c.bytes);
        // Long texts are checked in blocks: ASCII around the case puts it at every place in one.
        for (const std::size_t before : {0, 1, 13, 63, 64, 65, 127}) {
            for (const std::size_t after : {0, 1, 64}) {
                const std::string text =
                    std::string(before, 'x') + c.bytes + std::string(after, 'y');
                const bool whole = c.valid == c.bytes.size();
                EXPECT_EQ(ValidUtf8Prefix(text), whole ? text.size() : before + c.valid)
                    << testing::PrintToString(c.bytes) << " after " << before << " before "
                    << after;
                EXPECT_EQ(EncodingOf(text), whole ? TextEncoding::Utf8 : TextEncoding::Windows1252);
            }
        }
    }
}

TEST(TextEncoding, ValidUtf8AgreesWithThePlainReadingOnRandomBytes) {
    // Text in several scripts, now and then with a broken or foreign sequence anywhere in it.
    const std::string whole[] = {"a",
                                 "~",
                                 "\r\n",
                                 "abcdefgh",
                                 "\xC3\xA9",
                                 "\xDF\xBF",
                                 "\xE2\x82\xAC",
                                 "\xEF\xBF\xBD",
                                 "\xF0\x9F\x98\x80",
                                 "\xF4\x8F\xBF\xBF"};
    const std::string broken[] = {"\xE9",
                                  "\x80",
                                  "\xBF",
                                  "\xC2",
                                  "\xE0\xA0",
                                  "\xE0\x9F\xBF",
                                  "\xED\xA0\x80",
                                  "\xF0\x8F\xBF\xBF",
                                  "\xF4\x90\x80\x80",
                                  "\xC0\x80",
                                  "\xC1\xBF",
                                  "\xF5\x80\x80\x80",
                                  "\xFE",
                                  "\xF0\x9F\x98"};
    std::mt19937 random(2003);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const unsigned brokenOneIn = 1 + random() % 300;
        for (unsigned count = random() % 160; count > 0; --count)
            bytes += random() % brokenOneIn ? whole[random() % std::size(whole)]
                                            : broken[random() % std::size(broken)];
        ASSERT_EQ(ValidUtf8Prefix(bytes), ReferencePrefix(bytes)) << testing::PrintToString(bytes);
    }
}
