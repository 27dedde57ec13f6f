// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorValue.h"

#include "IntegerText.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns the text of a colour into its number, by a search through one table of names and, when
// none matches, by reading an integer. StringToColor is ColorFromName with that second step, so a
// text that is neither ends in StrToInt's error. The table holds unsigned values, which become
// signed only when returned.
struct ColorName {
    std::string_view name;
    std::uint32_t value;
};

// The top bit makes the returned TColor negative, which is what IsSystemColor tests. System + 15
// is 0x8000000F, the same as clBtnFace, and its lowest byte gives back index 15.
constexpr std::uint32_t System = 0x80000000u;

constexpr ColorName ColorNames[] = {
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
    {"clScrollBar", System + 0},
    {"clBackground", System + 1},
    {"clActiveCaption", System + 2},
    {"clInactiveCaption", System + 3},
    {"clMenu", System + 4},
    {"clWindow", System + 5},
    {"clWindowFrame", System + 6},
    {"clMenuText", System + 7},
    {"clWindowText", System + 8},
    {"clCaptionText", System + 9},
    {"clActiveBorder", System + 10},
    {"clInactiveBorder", System + 11},
    {"clAppWorkSpace", System + 12},
    {"clHighlight", System + 13},
    {"clHighlightText", System + 14},
    {"clBtnFace", System + 15},
    {"clBtnShadow", System + 16},
    {"clGrayText", System + 17},
    {"clBtnText", System + 18},
    {"clInactiveCaptionText", System + 19},
    {"clBtnHighlight", System + 20},
    {"cl3DDkShadow", System + 21},
    {"cl3DLight", System + 22},
    {"clInfoText", System + 23},
    {"clInfoBk", System + 24},
    {"clNone", 0x1FFFFFFF},
};

// Only the letters A to Z have a case here.
char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    // The lengths must agree as well, so "CLRED" matches clRed, but "clRe" and "clRed " don't.
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

} // namespace

std::optional<TColor> ColorFromName(std::string_view text) {
    const auto* found = std::ranges::find_if(
        ColorNames, [text](const ColorName& entry) { return SameName(entry.name, text); });
    if (found == std::end(ColorNames))
        return std::nullopt;
    return static_cast<TColor>(found->value);
}

TColor StringToColor(std::string_view text) {
    if (const std::optional<TColor> named = ColorFromName(text))
        return *named;
    return StrToInt(text);
}
