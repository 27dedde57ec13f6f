// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LabelTypes.h"

// Where a label's turned caption goes. Angles are whole degrees, counter-clockwise.

// Brings an angle into 0..360; 360 stays 360, a negative multiple of 360 becomes 0.
int NormalizeEscapement(int degrees);

// Sine and cosine of an angle in degrees, exact at multiples of 90.
double DegreeSin(int degrees);
double DegreeCos(int degrees);

struct RotatedPlacement {
    // Start of the text (the top left of its first character cell) from the rectangle's top left.
    int x = 0;
    int y = 0;
    // The box the turned text covers.
    int width = 0;
    int height = 0;

    bool operator==(const RotatedPlacement&) const = default;
};

// Places a caption measuring textWidth x textHeight unturned, turned by angle (0..360) in a
// label labelWidth wide. An auto-sized label takes the box's size, so alignment plays no part.
RotatedPlacement PlaceRotated(int angle, int textWidth, int textHeight, TAlignment alignment,
                              bool autoSize, int labelWidth);
