// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LabelTypes.h"

#include <vector>

// How a label lays out and doubles its caption: text format flags with the values the label's
// drawing understands, and the offset copies that give the text its relief.

enum TextFormat : unsigned {
    DT_LEFT = 0,
    DT_CENTER = 1,
    DT_RIGHT = 2,
    DT_VCENTER = 4,
    DT_BOTTOM = 8,
    DT_WORDBREAK = 16,
    DT_SINGLELINE = 32,
    DT_EXPANDTABS = 64,
    DT_NOPREFIX = 2048,
    DT_PATH_ELLIPSIS = 16384,
    DT_END_ELLIPSIS = 32768,
};

// The flags every pass of a label's caption starts from.
unsigned PaintFormat(bool wordWrap, TAlignment alignment);

// Adds what the caption's own settings ask for; the vertical layout applies to unturned text only.
unsigned CaptionFormat(unsigned format, bool showAccelChar, TEllipsesStyle ellipses, int escapement,
                       TTextLayout layout);

struct TextCopy {
    enum Tone { Shadow, Highlight };
    int dx = 0;
    int dy = 0;
    Tone tone = Shadow;

    bool operator==(const TextCopy&) const = default;
};

// The copies drawn under the text, in drawing order; shift is the shadow's offset.
std::vector<TextCopy> TextCopies(TTextStyle style, int shift);
