// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelText.h"

// Builds the caption's format in two steps, first wrapping and alignment, then the label's own
// settings, and lists the relief copies to draw beneath the text.
unsigned PaintFormat(bool wordWrap, TAlignment alignment) {
    unsigned format = DT_EXPANDTABS;
    if (wordWrap)
        format |= DT_WORDBREAK;
    if (alignment == taRightJustify)
        format |= DT_RIGHT;
    else if (alignment == taCenter)
        format |= DT_CENTER;
    return format;
}

unsigned CaptionFormat(unsigned format, bool showAccelChar, TEllipsesStyle ellipses, int escapement,
                       TTextLayout layout) {
    if (!showAccelChar)
        format |= DT_NOPREFIX;
    if (ellipses == esEnd)
        format |= DT_END_ELLIPSIS;
    else if (ellipses == esPath)
        format |= DT_PATH_ELLIPSIS;
    // Vertical alignment works for single lines only, so centre and bottom layouts force one line,
    // while the top layout keeps line breaks.
    if (escapement == 0) {
        if (layout == tlCenter)
            format |= DT_SINGLELINE | DT_VCENTER;
        else if (layout == tlBottom)
            format |= DT_SINGLELINE | DT_BOTTOM;
    }
    return format;
}

std::vector<TextCopy> TextCopies(TTextStyle style, int shift) {
    using enum TextCopy::Tone;
    // Positive offsets go right and down. Only tsShadow uses shift: 3 gives one copy at (3, 3).
    switch (style) {
    case tsNone:
        return {};
    case tsRaised:
        return {{1, 1, Shadow}};
    case tsLightRaised:
        return {{1, 1, Shadow}, {-1, -1, Highlight}};
    case tsRecessed:
        return {{1, 1, Highlight}};
    case tsHeavyRecessed:
        return {{1, 1, Highlight}, {-1, -1, Shadow}};
    case tsShadow:
        return {{shift, shift, Shadow}};
    }
    return {};
}
