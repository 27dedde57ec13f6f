// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelText.h"

#include <gtest/gtest.h>

namespace {

// Checks how text-drawing flags are put together from a label's settings. The results of
// PaintFormat hold 64 throughout, and wrapping adds 16; CaptionFormat takes such a format and adds
// flags without losing those already in it.
TEST(PaintFormat, CombinesWrapTabsAndAlignment) {
    EXPECT_EQ(PaintFormat(false, taLeftJustify), 64u);
    EXPECT_EQ(PaintFormat(true, taLeftJustify), 64u | 16u);
    EXPECT_EQ(PaintFormat(false, taRightJustify), 64u | 2u);
    EXPECT_EQ(PaintFormat(true, taCenter), 64u | 16u | 1u);
}

TEST(CaptionFormat, AddsPrefixEllipsisAndLayout) {
    const struct {
        bool showAccelChar;
        TEllipsesStyle ellipses;
        int escapement;
        TTextLayout layout;
        // What must come on top of the flags passed in. Win32 heeds DT_VCENTER and DT_BOTTOM only
        // together with DT_SINGLELINE, so a centred or bottom layout brings both flags.
        unsigned added;
    } cases[] = {
        {true, esNone, 0, tlTop, 0},
        {false, esNone, 0, tlTop, DT_NOPREFIX},
        {true, esEnd, 0, tlTop, DT_END_ELLIPSIS},
        {true, esPath, 0, tlTop, DT_PATH_ELLIPSIS},
        {true, esNone, 0, tlCenter, DT_SINGLELINE | DT_VCENTER},
        {true, esNone, 0, tlBottom, DT_SINGLELINE | DT_BOTTOM},
        // Turned text has no vertical layout, not even at a full turn.
        {true, esNone, 90, tlBottom, 0},
        {false, esEnd, 360, tlCenter, DT_NOPREFIX | DT_END_ELLIPSIS},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionFormat(DT_EXPANDTABS | DT_CENTER, c.showAccelChar, c.ellipses,
                                c.escapement, c.layout),
                  DT_EXPANDTABS | DT_CENTER | c.added)
            << c.showAccelChar << ' ' << int(c.ellipses) << ' ' << c.escapement << ' '
            << int(c.layout);
}

} // namespace
