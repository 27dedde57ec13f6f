// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

// Checks the label geometry functions against fixed tables: angles brought into range, sines and
// cosines in degrees, and the start point and box of a turned caption. The first two tests loop
// over their own cases, while INSTANTIATE_TEST_SUITE_P feeds PlacementCase values one by one into
// PlaceRotatedTest. A positive multiple of 360 ends at 360 and a zero or negative one at 0, so 720
// gives 360 but -720 gives 0.
TEST(NormalizeEscapement, BringsAnglesIntoZeroTo360) {
    const struct {
        int assigned;
        int stored;
    } cases[] = {
        {-90, 270},  {450, 90}, {720, 360}, {-360, 0},   {360, 360}, {0, 0},         {-1, 359},
        {-721, 359}, {-720, 0}, {361, 1},   {1080, 360}, {45, 45},   {INT_MIN, 232}, {INT_MAX, 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeEscapement(c.assigned), c.stored) << c.assigned;
}

TEST(DegreeSinCos, AreExactAtQuarterTurns) {
    for (int quarter = -4; quarter <= 4; ++quarter) {
        const int degrees = quarter * 90;
        const double sines[] = {0, 1, 0, -1};
        // Adding 8 keeps the index from going negative, as % alone would for a negative quarter;
        // adding 9 starts one quarter further on, which turns the sine table into cosines. Quarter
        // -1 reads index 3 for the sine, -1, and index 0 for the cosine, 0. EXPECT_EQ allows no
        // rounding error here.
        EXPECT_EQ(DegreeSin(degrees), sines[(quarter + 8) % 4]) << degrees;
        EXPECT_EQ(DegreeCos(degrees), sines[(quarter + 9) % 4]) << degrees;
    }
    EXPECT_NEAR(DegreeSin(30), 0.5, 1e-12);
    EXPECT_NEAR(DegreeCos(60), 0.5, 1e-12);
}

struct PlacementCase {
    int angle;
    TAlignment alignment;
    bool autoSize;
    int labelWidth;
    RotatedPlacement expected;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it shares
// PlacementCase's namespace.
std::ostream& operator<<(std::ostream& out, const PlacementCase& c) {
    return out << c.angle << " degrees, alignment " << int(c.alignment) << ", auto-size "
               << c.autoSize << ", label width " << c.labelWidth;
}

class PlaceRotatedTest : public testing::TestWithParam<PlacementCase> {};

// A caption that measures 100 x 20 unturned.
TEST_P(PlaceRotatedTest, GivesStartPointAndBox) {
    const PlacementCase& c = GetParam();
    const RotatedPlacement place =
        PlaceRotated(c.angle, 100, 20, c.alignment, c.autoSize, c.labelWidth);
    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
    EXPECT_EQ(place.width, c.expected.width);
    EXPECT_EQ(place.height, c.expected.height);
}

// At 45 degrees the box is 100 * 0.707 + 20 * 0.707 = 84.8 each way, cut to 84, and the start lies
// 70.7 down, cut to 70. Centring the 20 wide box of 90 degrees in 65 moves the start by (65 - 20)
// / 2 = 22.
INSTANTIATE_TEST_SUITE_P(Angles, PlaceRotatedTest,
                         testing::Values(
                             // Each quadrant, left-justified.
                             PlacementCase{0, taLeftJustify, false, 65, {0, 0, 100, 20}},
                             PlacementCase{45, taLeftJustify, false, 65, {0, 70, 84, 84}},
                             PlacementCase{90, taLeftJustify, false, 65, {0, 100, 20, 100}},
                             PlacementCase{135, taLeftJustify, false, 65, {70, 84, 84, 84}},
                             PlacementCase{180, taLeftJustify, false, 65, {100, 20, 100, 20}},
                             PlacementCase{225, taLeftJustify, false, 65, {84, 14, 84, 84}},
                             PlacementCase{270, taLeftJustify, false, 65, {20, 0, 20, 100}},
                             PlacementCase{315, taLeftJustify, false, 65, {14, 0, 84, 84}},
                             PlacementCase{360, taLeftJustify, false, 65, {0, 0, 100, 20}},
                             // Alignment moves the start across; the halving cuts toward zero.
                             PlacementCase{90, taCenter, false, 65, {22, 100, 20, 100}},
                             PlacementCase{90, taRightJustify, false, 65, {45, 100, 20, 100}},
                             PlacementCase{45, taCenter, false, 1, {-41, 70, 84, 84}},
                             // A label that sizes itself to the box ignores its alignment.
                             PlacementCase{90, taCenter, true, 65, {0, 100, 20, 100}},
                             PlacementCase{135, taRightJustify, true, 65, {70, 84, 84, 84}}));

} // namespace
