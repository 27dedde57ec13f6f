// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

// Pins down the one-line text form of a record: title, timestamp and body, each closed by a tilde,
// with CR LF pairs in the body stored as carets. The tests cover splitting and joining such lines,
// the body encoding, timestamp layout, title normalising, and the search for characters that would
// not survive storage. They share no state, so they can run in any order.
TEST(RecordLine, ExtractFieldCountsEverySeparator) {
    struct Case {
        const char* line;
        int n;
        const char* field;
    } cases[] = {
        {"a~b~c~", 1, "a"},
        {"a~b~c~", 2, "b"},
        {"a~b~c~", 3, "c"},
        {"a~b~c~", 4, ""},
        {"a~b~c~", 5, ""},
        {"plain", 1, "plain"},
        {"plain", 2, ""},
        {"plain", 3, ""},
        {"", 1, ""},
        {"~~x~", 3, "x"},
        {"t~s~b~extra~", 4, "extra"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractField(c.line, c.n), c.field) << c.line << " field " << c.n;
}

TEST(RecordLine, BodyLineBreaksBecomeCaretsAndBack) {
    struct Case {
        const char* body;
        const char* encoded;
    } cases[] = {
        {"2\r\n3", "2^3"},     {"ends\r\n", "ends^"},
        {"\r\n\r\n", "^^"},    {"lone\rcr and lone\nlf", "lone\rcr and lone\nlf"},
        {"\r\r\n\n", "\r^\n"},
    };
    for (const Case& c : cases) {
        // Only a complete CR LF pair is converted, so in "\r\r\n\n" the middle two characters
        // become the caret and the outer CR and LF stay.
        EXPECT_EQ(EncodeBody(c.body), c.encoded);
        EXPECT_EQ(DecodeBody(c.encoded), c.body);
    }
    // Decoding cannot tell a typed caret from an encoded break, which is why FindUnstorable
    // reports a caret in a body.
    EXPECT_EQ(DecodeBody("a caret ^ typed"), "a caret \r\n typed");
}

TEST(RecordLine, RecordLineJoinsTheThreeFields) {
    EXPECT_EQ(MakeRecordLine("Shopping", "03/04/2003 - 09:05:07", "milk\r\nbread"),
              "Shopping~03/04/2003 - 09:05:07~milk^bread~");
    // Empty fields keep their tilde, so field numbers stay fixed, and the title's blanks are
    // stored untrimmed.
    EXPECT_EQ(MakeRecordLine("  spaced ", "", ""), "  spaced ~~~");
}

TEST(RecordLine, TimestampIsZeroPaddedButTheYearIsNot) {
    std::tm morning{};
    morning.tm_mday = 5;
    morning.tm_mon = 0;
    morning.tm_year = 2004 - 1900;
    morning.tm_hour = 7;
    morning.tm_min = 3;
    morning.tm_sec = 9;
    EXPECT_EQ(FormatTimestamp(morning), "05/01/2004 - 07:03:09");

    std::tm late = morning;
    late.tm_mday = 31;
    late.tm_mon = 11;
    late.tm_hour = 23;
    late.tm_min = 59;
    late.tm_sec = 58;
    // tm_year counts from 1900, so this is -913 and prints as three digits.
    late.tm_year = 987 - 1900;
    EXPECT_EQ(FormatTimestamp(late), "31/12/987 - 23:59:58");

    const std::string now = MakeTimestamp();
    // Ten characters of date, three of " - " and eight of time.
    EXPECT_EQ(now.size(), 21u);
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d\d/\d\d/\d{4} - \d\d:\d\d:\d\d)"))) << now;
}

TEST(RecordLine, TitlesNormaliseByBlanksAndAsciiCaseOnly) {
    EXPECT_EQ(NormaliseTitle(" milk "), "MILK");
    // Control characters are trimmed along with spaces, but 0x7f below is kept.
    EXPECT_EQ(NormaliseTitle("\t\x01milk\x1f\x20"), "MILK");
    EXPECT_EQ(NormaliseTitle("Mi lk"), "MI LK");
    // Letters outside a to z keep their case: "é" and "É" stay different.
    EXPECT_NE(NormaliseTitle("\xc3\xa9t\xc3\xa9"), NormaliseTitle("\xc3\x89T\xc3\x89"));
    EXPECT_EQ(NormaliseTitle("\x7f"), "\x7f");
    EXPECT_EQ(NormaliseTitle("   "), "");
}

TEST(RecordLine, TheFirstCharacterThatWouldNotReadBackTheSameIsFound) {
    // Offsets count from zero in the unencoded text: in "2\r\n10^3 ~" the caret is at 5, with CR
    // and LF counted separately. The title is searched before the body.
    struct Case {
        const char* title;
        const char* body;
        std::optional<Unstorable> found;
    } cases[] = {
        {"plain", "two\r\nlines\r\n", std::nullopt},
        {"caret^ in a title", "x", std::nullopt},
        {" blanks ", "\t", std::nullopt},
        {"lf\nonly", "lf\nonly", std::nullopt},
        {"a~b", "x", Unstorable{false, 1, '~'}},
        {"a", "x~y", Unstorable{true, 1, '~'}},
        {"a\x1a", "x", Unstorable{false, 1, '\x1a'}},
        {"a", "x\x1ay", Unstorable{true, 1, '\x1a'}},
        {"a", "lone\rcr", Unstorable{true, 4, '\r'}},
        {"a", "ends in cr\r", Unstorable{true, 10, '\r'}},
        {"cr\r\nlf", "x", Unstorable{false, 2, '\r'}},
        {"a", "x^2", Unstorable{true, 1, '^'}},
        {"a", "2\r\n10^3 ~", Unstorable{true, 5, '^'}},
        {"title~first", "body^too", Unstorable{false, 5, '~'}},
    };
    for (const Case& c : cases) {
        const std::optional<Unstorable> found = FindUnstorable(c.title, c.body);
        // Must be an ASSERT: it leaves the test on a mismatch, before an empty c.found could be
        // dereferenced below.
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.title << " / " << c.body;
        if (found) {
            EXPECT_EQ(found->inBody, c.found->inBody) << c.title << " / " << c.body;
            EXPECT_EQ(found->offset, c.found->offset) << c.title << " / " << c.body;
            EXPECT_EQ(found->character, c.found->character) << c.title << " / " << c.body;
        }
    }
}
