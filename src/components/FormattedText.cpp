// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormattedText.h"
#include "LabelText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// Translates DT_ flags into Qt's text flags and uses them to draw, measure and shorten text.
// Drawing and measuring share the same flag translation and line-end conversion, so a measured
// size matches what is drawn. Ellipses are put into the string before drawing and play no part in
// measuring.
int QtFlags(unsigned format) {
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical alignment counts for single-line text only; other text starts at the top. A single
    // line also never wraps, even with DT_WORDBREAK set.
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// Qt breaks lines at LF only.
QString UnixLineEnds(const QString& text) {
    QString lines = text;
    // Pairs go first; replacing lone CRs before them would turn each CR LF into two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

QString ElideLine(const QFontMetrics& metrics, const QString& line, int width, unsigned format,
                  int flags) {
    if (format & DT_PATH_ELLIPSIS)
        return ElidePath(metrics, line, width, flags);
    return metrics.elidedText(line, Qt::ElideRight, width, flags);
}

// Only the end of the text gets an ellipsis: each unbroken line is cut at the rectangle's edge,
// and wrapped text shortens its last word when that word alone is too wide. Other words that
// are too wide are clipped.
QString Elide(const QFontMetrics& metrics, const QString& text, int width, unsigned format,
              int flags) {
    // Only these two flags change how wide a line measures, by hiding "&" marks and widening tabs.
    const int lineFlags = flags & (Qt::TextShowMnemonic | Qt::TextExpandTabs);
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        static const QRegularExpression space(QStringLiteral("\\s"));
        // Without any white space lastIndexOf gives -1, so start is 0 and the whole text counts as
        // the last word.
        const qsizetype start = text.lastIndexOf(space) + 1;
        return text.left(start) + ElideLine(metrics, text.mid(start), width, format, lineFlags);
    }
    if (format & DT_SINGLELINE)
        return ElideLine(metrics, text, width, format, lineFlags);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = ElideLine(metrics, line, width, format, lineFlags);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void DrawFormattedText(QPainter& painter, const QRect& rect, const QString& text, unsigned format) {
    const int flags = QtFlags(format);
    QString lines = UnixLineEnds(text);
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS))
        lines = Elide(painter.fontMetrics(), lines, rect.width(), format, flags);
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, flags, lines);
    painter.restore();
}

QSize MeasureFormattedText(const QFontMetrics& metrics, int width, const QString& text,
                           unsigned format) {
    const int flags = QtFlags(format);
    // Only wrapped text is bound by width. Halving INT_MAX leaves headroom for sums on the
    // rectangle's edges.
    const QRect room(0, 0, (flags & Qt::TextWordWrap) ? width : INT_MAX / 2, INT_MAX / 2);
    const QSize size = metrics.boundingRect(room, flags, UnixLineEnds(text)).size();
    // Empty text still takes the height of one line.
    return {size.width(), std::max(size.height(), metrics.height())};
}

QString ElidePath(const QFontMetrics& metrics, const QString& text, int width, int flags) {
    const auto fits = [&](const QString& candidate) {
        return metrics.size(flags, candidate).width() <= width;
    };
    if (fits(text))
        return text;
    const qsizetype separator =
        std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    // With no separator, or only a leading one, there is no directory part to shorten.
    if (separator <= 0)
        return metrics.elidedText(text, Qt::ElideMiddle, width, flags);
    const QString ellipsis(QChar(0x2026));
    const QString tail = ellipsis + text.mid(separator);
    // Binary search for the longest beginning that fits before the tail: low fits, or is -1 while
    // nothing has, and high is too wide. For "C:\docs\report.txt" the separator is at 7, and low =
    // 5 gives "C:\do…\report.txt".
    qsizetype low = -1;
    qsizetype high = separator;
    while (high - low > 1) {
        const qsizetype middle = (low + high) / 2;
        if (fits(text.left(middle) + tail))
            low = middle;
        else
            high = middle;
    }
    // Not even the bare tail fits, so the file name itself is cut at its end.
    if (low < 0)
        return metrics.elidedText(tail, Qt::ElideRight, width, flags);
    return text.left(low) + tail;
}
