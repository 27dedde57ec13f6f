// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodyStart.h"

#include <gtest/gtest.h>

// Checks that a body is cut to a byte limit without splitting a character, and that "^", tabs and
// line feeds become spaces. After "ab", a UTF-8 é takes two bytes, so a limit of 3 gives "ab" and
// 4 keeps it.
TEST(BodyStart, OneLineOfTheBodyNeverCuttingACharacter) {
    const struct {
        const char* line;
        std::size_t bytes;
        TextEncoding encoding;
        const char* start;
    } cases[] = {
        {"T~stamp~first^second\tthird~", 100, TextEncoding::Utf8, "first second third"},
        {"T~stamp~abcdef~", 4, TextEncoding::Utf8, "abcd"},
        {"T~stamp~ab\xC3\xA9z~", 3, TextEncoding::Utf8, "ab"},
        {"T~stamp~ab\xC3\xA9z~", 4, TextEncoding::Utf8, "ab\xC3\xA9"},
        {"T~stamp~ab\xE9z~", 3, TextEncoding::Windows1252, "ab\xE9"},
        {"T~stamp~a\nb~", 10, TextEncoding::Utf8, "a b"},
        {"T~stamp~~", 10, TextEncoding::Utf8, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BodyStart(c.line, c.bytes, c.encoding), c.start) << c.line;
}
