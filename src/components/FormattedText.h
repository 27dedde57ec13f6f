// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFontMetrics;
class QPainter;
class QRect;
class QSize;
class QString;

// Text drawn the way a label formats it, the format being the DT_ flags of LabelText.h: lines
// end at CR LF, CR or LF; tabs expand; "&" marks the next character unless DT_NOPREFIX is set.

// Draws in the painter's font and pen, clipped to the rectangle.
void DrawFormattedText(QPainter& painter, const QRect& rect, const QString& text, unsigned format);

// The size the text takes, broken into lines no wider than width when the format wraps words.
QSize MeasureFormattedText(const QFontMetrics& metrics, int width, const QString& text,
                           unsigned format);

// Fits a path into width with an ellipsis in its middle, keeping what follows its last "/" or "\"
// when it can. flags are Qt's text flags the path is measured with.
QString ElidePath(const QFontMetrics& metrics, const QString& text, int width, int flags);
