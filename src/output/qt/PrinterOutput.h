#pragma once

#include "Errors.h"

#include <QColor>
#include <QFont>

#include <string>
#include <vector>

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

// Prints lines (bytes in the locale's encoding) as one job on printer through the text output:
// from the top left of the printable area, in font, on a white background. Throws PrinterError;
// a job that a failure ends is aborted.
void PrintLines(QPrinter& printer, const PrintFont& font, const std::vector<std::string>& lines);
