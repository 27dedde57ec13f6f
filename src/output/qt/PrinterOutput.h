// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentLayout.h"
#include "Errors.h"
#include "TextEncoding.h"

#include <QColor>
#include <QFont>

class QPrinter;
class QWidget;

// The printer can't be opened or fails during the job; the text is the message shown.
class PrinterError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// A viewer's font and text colour, sized in points so that the printed text has the size it
// has on screen whatever the printer's resolution.
struct PrintFont {
    QFont font;
    QColor color;
};
PrintFont ViewerPrintFont(const QWidget& viewer);

// The pages that document (lines of bytes in encoding) takes on printer in font, but no more than
// atMost: the count stops there. None when pageDone, told of each page laid out, stopped the
// count.
std::optional<int> CountPrintedPages(QPrinter& printer, const PrintFont& font,
                                     const DocumentLines& document, TextEncoding encoding,
                                     const PageDone& pageDone = {},
                                     int atMost = std::numeric_limits<int>::max());

// Prints document as one job on printer through the text output, a page at a time as its lines
// come: from the top left of the printable area, in font, on a white background. pageDone, told
// of each full page, may stop the job there; returns false then. Throws PrinterError; a job that
// a failure ends is aborted.
bool PrintDocument(QPrinter& printer, const PrintFont& font, const DocumentLines& document,
                   TextEncoding encoding, const PageDone& pageDone = {});
