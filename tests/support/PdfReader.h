// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What poppler's tools (pdftotext, pdffonts) read back from a PDF file. A tool that is missing
// or fails gives an empty result, which no test takes for a pass.
struct PdfWord {
    int page = 0;
    QRectF box; // in points, from the top left corner of the page
    QString text;
};

struct PdfContent {
    QSizeF pageSize; // of the first page, in points
    int pages = 0;
    QList<PdfWord> words;
};

PdfContent ReadPdf(const QString& file);
// The text lines, with runs of blanks made one blank and empty lines left out.
QStringList PdfTextLines(const QString& file);
// The names of the fonts, without a subset prefix ("DejaVuSerif", not "ABCDEF+DejaVuSerif").
QStringList PdfFontNames(const QString& file);
