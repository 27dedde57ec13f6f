#pragma once

#include <cstdint>

class QColor;
class QPalette;

// A colour as the program keeps it: 0x00BBGGRR for an explicit colour, 0x80000000 plus an index
// for a colour of the desktop's scheme.
using TColor = std::int32_t;

constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0x80000000u + static_cast<std::uint32_t>(index));
}

constexpr TColor clRed = 0x0000FF;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnHighlight = SystemColor(20);

// The colour to draw with; a system colour is taken from the palette at the time of drawing.
QColor ToQColor(TColor color, const QPalette& palette);
