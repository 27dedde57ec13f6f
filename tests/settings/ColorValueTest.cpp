#include "ColorValue.h"
#include "IntegerText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The value a text reads as, or nothing when it is refused.
std::optional<std::int32_t> Read(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

} // namespace

TEST(IntegerText, DecimalAndTheFiveHexadecimalPrefixes) {
    const struct {
        std::string text;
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
        SCOPED_TRACE("text: '" + c.text + "'");
        EXPECT_EQ(Read(c.text), c.value);
    }
}

TEST(IntegerText, TheMessageQuotesTheWholeText) {
    try {
        StrToInt(" clRed ");
        FAIL() << "no error";
    } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), "' clRed ' is not a valid integer value");
    }
}

TEST(ColorValue, AllFortyTwoNamesInAnyCase) {
    const struct {
        const char* name;
        std::uint32_t value;
    } names[] = {
        {"clBlack", 0x000000},
        {"clMaroon", 0x000080},
        {"clGreen", 0x008000},
        {"clOlive", 0x008080},
        {"clNavy", 0x800000},
        {"clPurple", 0x800080},
        {"clTeal", 0x808000},
        {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},
        {"clLime", 0x00FF00},
        {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},
        {"clFuchsia", 0xFF00FF},
        {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},
        {"clScrollBar", 0x80000000},
        {"clBackground", 0x80000001},
        {"clActiveCaption", 0x80000002},
        {"clInactiveCaption", 0x80000003},
        {"clMenu", 0x80000004},
        {"clWindow", 0x80000005},
        {"clWindowFrame", 0x80000006},
        {"clMenuText", 0x80000007},
        {"clWindowText", 0x80000008},
        {"clCaptionText", 0x80000009},
        {"clActiveBorder", 0x8000000A},
        {"clInactiveBorder", 0x8000000B},
        {"clAppWorkSpace", 0x8000000C},
        {"clHighlight", 0x8000000D},
        {"clHighlightText", 0x8000000E},
        {"clBtnFace", 0x8000000F},
        {"clBtnShadow", 0x80000010},
        {"clGrayText", 0x80000011},
        {"clBtnText", 0x80000012},
        {"clInactiveCaptionText", 0x80000013},
        {"clBtnHighlight", 0x80000014},
        {"cl3DDkShadow", 0x80000015},
        {"cl3DLight", 0x80000016},
        {"clInfoText", 0x80000017},
        {"clInfoBk", 0x80000018},
        {"clNone", 0x1FFFFFFF},
    };
    static_assert(std::size(names) == 42);
    for (const auto& entry : names) {
        std::string upper = entry.name;
        std::string lower = entry.name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& spelling : {std::string(entry.name), upper, lower}) {
            SCOPED_TRACE(spelling);
            EXPECT_EQ(StringToColor(spelling), static_cast<TColor>(entry.value));
        }
    }
}

TEST(ColorValue, NamesMatchTheWholeTextOnly) {
    for (const char* text : {"clRed ", " clRed", "clRe", "clRedd", "red", "clRed\n"})
        EXPECT_FALSE(ColorFromName(text).has_value()) << text;
    // Only A to Z fold: a dotless i is not an I.
    EXPECT_FALSE(ColorFromName("cl\xc4\xb1nfoBk").has_value());
    EXPECT_EQ(StringToColor("-2147483643"), StringToColor("clWindow"));
    EXPECT_EQ(StringToColor("  255"), StringToColor("CLRED"));
}

TEST(ColorValue, ANegativeValueIsTheSystemColourOfItsLowestByte) {
    EXPECT_TRUE(IsSystemColor(clWindow));
    EXPECT_EQ(SystemColorIndex(clWindow), 5);
    EXPECT_EQ(SystemColorIndex(static_cast<TColor>(0xFF123418u)), 0x18);
    EXPECT_FALSE(IsSystemColor(0x1FFFFFFF));
    EXPECT_FALSE(IsSystemColor(clBlack));
}
