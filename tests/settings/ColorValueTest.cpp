// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorValue.h"
#include "IntegerText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The value a text reads as, or nothing when it is refused.
std::optional<std::int32_t> Read(std::string_view text) {
    // Only a refused conversion becomes an empty result. An exception of another type passes
    // through and fails the test that called.
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

} // namespace

// Blanks may come before a number but not after it, and a tab is no blank. A sign goes with
// decimal digits only. Hexadecimal digits fill the 32 bits as they are, so $FFFFFFFF is -1, while
// $100000000 needs a 33rd bit and is refused. Leading zeros don't count towards that limit, and
// they don't make a decimal number octal: 0255 is 255.
TEST(IntegerText, DecimalAndTheFiveHexadecimalPrefixes) {
    const struct {
        std::string text;
        // Empty where the text must be refused, which keeps a refusal apart from a value of 0.
        std::optional<std::int32_t> value;
    } cases[] = {
        {"255", 255},
        {"   255", 255},
        {"+255", 255},
        {"0255", 255},
        {"-0", 0},
        {"  -17", -17},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FF", 255},
        {"xff", 255},
        {"XfF", 255},
        {"0xFF", 255},
        {"0X00000000ff", 255},
        {"  $FF", 255},
        {"$80000005", clWindow},
        {"$FFFFFFFF", -1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-$FF", std::nullopt},
        {"+0xFF", std::nullopt},
        {"- 5", std::nullopt},
        {"5 ", std::nullopt},
        {"\t5", std::nullopt},
        {"1e3", std::nullopt},
        {"$FG", std::nullopt},
        {"00x1", std::nullopt},
        {"#FF", std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes make leading and trailing blanks visible when a case fails.
        SCOPED_TRACE("text: '" + c.text + "'");
        EXPECT_EQ(Read(c.text), c.value);
    }
}

TEST(IntegerText, TheMessageQuotesTheWholeText) {
    try {
        // The text has blanks at both ends, so a message built from a trimmed copy would be
        // noticed.
        StrToInt(" clRed ");
        FAIL() << "no error";
    } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), "' clRed ' is not a valid integer value");
    }
}

// Builds one table from 17 fixed colours and 25 system colours, then looks up each name in three
// spellings. The fixed values keep red in the lowest byte: clRed is 0x0000FF and clBlue 0xFF0000.
TEST(ColorValue, AllFortyTwoNamesInAnyCase) {
    std::vector<std::pair<std::string, std::uint32_t>> names = {
        {"clBlack", 0x000000}, {"clMaroon", 0x000080},  {"clGreen", 0x008000},
        {"clOlive", 0x008080}, {"clNavy", 0x800000},    {"clPurple", 0x800080},
        {"clTeal", 0x808000},  {"clGray", 0x808080},    {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},   {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF}, {"clNone", 0x1FFFFFFF},
    };
    // The system colours, by their index in the desktop's table.
    const char* const systemNames[] = {
        "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
        "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
        "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
        "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
        "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
        "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
        "clInfoBk",
    };
    // The position in the array is the colour's index, so the order of the names matters.
    // clWindow, at position 5, gets 0x80000005, and clInfoBk, the last at 24, gets 0x80000018.
    for (std::uint32_t index = 0; index < std::size(systemNames); ++index)
        names.emplace_back(systemNames[index], 0x80000000u + index);
    // Stops here if a name was added or lost above, before a short table could pass as complete.
    ASSERT_EQ(names.size(), 42u);

    for (const auto& [name, value] : names) {
        std::string upper = name;
        std::string lower = name;
        // The cast to unsigned char is required: toupper and tolower are undefined for negative
        // values other than EOF, and a plain char may be negative.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& spelling : {name, upper, lower}) {
            SCOPED_TRACE(spelling);
            // From 0x80000000 up the unsigned value turns negative as a TColor, which is what
            // marks a system colour.
            EXPECT_EQ(StringToColor(spelling), static_cast<TColor>(value));
        }
    }
}

TEST(ColorValue, NamesMatchTheWholeTextOnly) {
    // One blank, one missing letter or one extra letter is enough for no match; nothing is trimmed
    // and no prefix is accepted.
    for (const char* text : {"clRed ", " clRed", "clRe", "clRedd", "red", "clRed\n"})
        EXPECT_FALSE(ColorFromName(text).has_value()) << text;
    // Only A to Z fold: a dotless i is not an I.
    EXPECT_FALSE(ColorFromName("cl\xc4\xb1nfoBk").has_value());
    // What is no name is read as a number: -2147483643 has the same 32 bits as 0x80000005, the
    // value of clWindow.
    EXPECT_EQ(StringToColor("-2147483643"), StringToColor("clWindow"));
    EXPECT_EQ(StringToColor("  255"), StringToColor("CLRED"));
}

TEST(ColorValue, ANegativeValueIsTheSystemColourOfItsLowestByte) {
    EXPECT_TRUE(IsSystemColor(clWindow));
    EXPECT_EQ(SystemColorIndex(clWindow), 5);
    // The middle bytes are ignored: 0xFF123418 is negative, so it is a system colour, and its
    // lowest byte gives index 0x18.
    EXPECT_EQ(SystemColorIndex(static_cast<TColor>(0xFF123418u)), 0x18);
    // The value of clNone is large but positive, so it doesn't count as a system colour.
    EXPECT_FALSE(IsSystemColor(0x1FFFFFFF));
    EXPECT_FALSE(IsSystemColor(clBlack));
}
