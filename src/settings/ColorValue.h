// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A colour: 0x00BBGGRR for an explicit colour, 0x80000000 plus an index for an entry of the
// desktop's table of interface colours. Kept as it is; only drawing resolves it.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005u);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008u);
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000Fu);
inline constexpr TColor clBtnShadow = static_cast<TColor>(0x80000010u);
inline constexpr TColor clGrayText = static_cast<TColor>(0x80000011u);
inline constexpr TColor clBtnHighlight = static_cast<TColor>(0x80000014u);

// A negative colour is drawn as the system colour whose index is its lowest byte.
inline bool IsSystemColor(TColor color) {
    return color < 0;
}
inline int SystemColorIndex(TColor color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFu);
}

// The colour a name such as "clRed" or "CLWINDOW" stands for; the whole text must be the name.
std::optional<TColor> ColorFromName(std::string_view text);

// Reads a colour: one of the names, otherwise an integer. Throws ConvertError.
TColor StringToColor(std::string_view text);
