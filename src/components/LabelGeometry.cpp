// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelGeometry.h"

#include <cmath>
#include <numbers>

// Normalizes angles and works out where turned text must start so that its bounding box begins at
// the rectangle's top left. Placement branches by quadrant and expects an angle already within
// 0..360.
int NormalizeEscapement(int degrees) {
    // % keeps the sign in C++, hence the added turn: -90 gives 270 and -360 gives 0.
    if (degrees < 0)
        return (degrees % 360 + 360) % 360;
    // Shifting by one keeps full turns at 360: 450 gives 90, 720 gives 360.
    if (degrees > 360)
        return (degrees - 1) % 360 + 1;
    return degrees;
}

namespace {

// The sine of a whole number of quarter turns.
double QuarterSin(int quarters) {
    constexpr double sines[] = {0, 1, 0, -1};
    return sines[(quarters % 4 + 4) % 4];
}

double Radians(int degrees) {
    return degrees * std::numbers::pi / 180;
}

int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

double DegreeSin(int degrees) {
    // std::sin of pi is not quite zero, so quarter turns come from the table.
    return degrees % 90 == 0 ? QuarterSin(degrees / 90) : std::sin(Radians(degrees));
}

double DegreeCos(int degrees) {
    return degrees % 90 == 0 ? QuarterSin(degrees / 90 + 1) : std::cos(Radians(degrees));
}

RotatedPlacement PlaceRotated(int angle, int textWidth, int textHeight, TAlignment alignment,
                              bool autoSize, int labelWidth) {
    const double w = textWidth;
    const double h = textHeight;
    const double sine = DegreeSin(angle);
    const double cosine = DegreeCos(angle);
    RotatedPlacement place;
    // Text of 100 x 20 at 90 degrees starts at (0, 100) in a box 20 x 100; at 180 degrees it
    // starts at (100, 20).
    if (angle <= 90) {
        place.y = Trunc(sine * w);
    } else if (angle <= 180) {
        place.x = Trunc(-cosine * w);
        place.y = Trunc(sine * w + DegreeCos(180 - angle) * h);
    } else if (angle <= 270) {
        place.x = Trunc(-cosine * w + DegreeSin(angle - 180) * h);
        place.y = Trunc(DegreeSin(270 - angle) * h);
    } else {
        place.x = Trunc(DegreeSin(360 - angle) * h);
    }
    place.width = std::abs(Trunc(cosine * w)) + std::abs(Trunc(sine * h));
    place.height = std::abs(Trunc(sine * w)) + std::abs(Trunc(cosine * h));
    if (!autoSize) {
        // A box wider than the label gives a negative offset and sticks out on both sides.
        if (alignment == taCenter)
            place.x += (labelWidth - place.width) / 2;
        else if (alignment == taRightJustify)
            place.x += labelWidth - place.width;
    }
    return place;
}
