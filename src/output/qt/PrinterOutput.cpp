// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrinterOutput.h"

#include "TextCodec.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

namespace {

QString FromUcs4(std::u32string_view text) {
    // The length is passed along because a view need not end in a null character.
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

LineDecoder DecoderOf(TextEncoding encoding) {
    // The encoding is captured by value, so the decoder stays valid after this function returns.
    return [encoding](std::string_view line) { return ToQt(line, encoding).toStdU32String(); };
}

// The printer failed: the error names the file or the printer printed to.
[[noreturn]] void Fail(const QPrinter& printer) {
    PrinterError error(
        FromQt(QCoreApplication::translate("PrinterOutput", "Printer selected is not valid")));
    // An output file name is set only when printing to a file; otherwise the printer's name is the
    // useful detail.
    error.setDetail(FromQt(printer.outputFileName().isEmpty() ? printer.printerName()
                                                              : printer.outputFileName()));
    throw error;
}

// A font as the printer measures it, the same before a job as during it.
class PrinterMetrics : public FontMetrics {
public:
    // Passing the printer makes the metrics use its resolution, the same units as the page size
    // and the drawing positions.
    PrinterMetrics(const QFont& font, QPrinter& printer) : metrics_(font, &printer) {
        // Covers 32 to 126, exactly the characters surelyFits accepts unmeasured. Leaving out a
        // wide one could let a line run past the right edge.
        for (char c = ' '; c < 127; ++c)
            widestAscii_ = std::max(widestAscii_, metrics_.horizontalAdvance(QLatin1Char(c)));
    }

    // A document repeats some of its lines (the end of every note): each is shaped once.
    int textWidth(std::u32string_view text) const override {
        constexpr std::size_t Remembered = 1024;
        constexpr std::size_t LongestRemembered = 256;
        // Long lines are measured but not stored, so the keys hold at most 1024 times 256
        // characters.
        if (text.size() > LongestRemembered)
            return metrics_.horizontalAdvance(FromUcs4(text));
        if (const auto known = widths_.find(std::u32string(text)); known != widths_.end())
            return known->second;
        // A full cache is emptied as a whole, with no record of which entries were used last.
        // Entries can't go stale, since the font is fixed at construction.
        if (widths_.size() == Remembered)
            widths_.clear();
        const int width = metrics_.horizontalAdvance(FromUcs4(text));
        widths_.emplace(text, width);
        return width;
    }
    // The same for every text, so a line with text advances by this height plus 2 and an empty one
    // by the height alone.
    int textHeight(std::u32string_view) const override { return metrics_.height(); }
    int cellHeight() const override { return metrics_.height(); }
    int averageCharWidth() const override { return metrics_.averageCharWidth(); }
    int widestAsciiWidth() const override { return widestAscii_; }
    int ascent() const { return metrics_.ascent(); }

private:
    QFontMetrics metrics_;
    int widestAscii_ = 0;
    mutable std::unordered_map<std::u32string, int> widths_;
};

// The printer's pages, seen through a painter that is printing on them.
class PrinterPages : public PageSurface {
public:
    PrinterPages(QPrinter& printer, QPainter& painter, int ascent)
        : printer_(printer), painter_(painter), ascent_(ascent) {}

    void drawText(int x, int y, std::u32string_view text) override {
        // The layout gives the top of the text, but QPainter draws from the baseline: with y 100
        // and an ascent of 30 the baseline is at 130.
        painter_.drawText(x, y + ascent_, FromUcs4(text));
    }
    void newPage() override {
        // The error passes up through the layout to PrintDocument, which aborts the job.
        if (!printer_.newPage())
            Fail(printer_);
    }

private:
    QPrinter& printer_;
    QPainter& painter_;
    int ascent_;
};

PageSize PrintablePage(const QPrinter& printer) {
    return {printer.width(), printer.height()};
}

} // namespace

PrintFont ViewerPrintFont(const QWidget& viewer) {
    QFont font = viewer.font();
    // A font sized in pixels reports a point size of -1. Converting it keeps its physical size on
    // a finer printer: 16 pixels at 96 dots per inch become 12 points.
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / viewer.logicalDpiY());
    return {font, viewer.palette().color(QPalette::Text)};
}

std::optional<int> CountPrintedPages(QPrinter& printer, const PrintFont& font,
                                     const DocumentLines& document, TextEncoding encoding,
                                     const PageDone& pageDone, int atMost) {
    // No painter is begun here, so counting prints nothing. Using the same metrics and page size
    // as PrintDocument makes the breaks fall in the same places.
    return CountPages(document, DecoderOf(encoding), PrinterMetrics(font.font, printer),
                      PrintablePage(printer), pageDone, atMost);
}

bool PrintDocument(QPrinter& printer, const PrintFont& font, const DocumentLines& document,
                   TextEncoding encoding, const PageDone& pageDone) {
    printer.setDocName({});
    const PrinterMetrics metrics(font.font, printer);
    QPainter painter;
    // Stands before the try block because no job has begun yet that would need aborting.
    if (!painter.begin(&printer))
        Fail(printer);
    bool whole = false;
    try {
        painter.setFont(font.font);
        painter.setPen(font.color);
        painter.setBackground(Qt::white);
        // Opaque mode fills the area behind each piece of text with the white set above.
        painter.setBackgroundMode(Qt::OpaqueMode);
        PrinterPages pages(printer, painter, metrics.ascent());
        whole = LayOutDocument(document, DecoderOf(encoding), metrics, pages,
                               PrintablePage(printer), pageDone);
    } catch (...) {
        // Also reached when the document, the decoder or pageDone throws, so no exception leaves a
        // half-finished job to be printed.
        printer.abort();
        throw;
    }
    // A stopped job is aborted where the printer allows it; where it doesn't (PDF files, CUPS),
    // the pages finished so far are what it prints.
    if (!whole && printer.abort())
        return false;
    // Ending the painter completes the job, so a failure here is reported even though every page
    // was laid out.
    if (!painter.end())
        Fail(printer);
    // Still false for a stopped job that couldn't be aborted, so false doesn't mean that nothing
    // was printed.
    return whole;
}
