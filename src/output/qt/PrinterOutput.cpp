#include "PrinterOutput.h"

#include "TextCodec.h"
#include "TextOutput.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace {

QString FromUcs4(std::u32string_view text) {
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

// The printer's pages, seen through a painter that is printing on them.
class PrinterPages : public FontMetrics, public PageSurface {
public:
    PrinterPages(QPrinter& printer, QPainter& painter)
        : printer_(printer), painter_(painter), metrics_(painter.fontMetrics()) {}

    int textWidth(std::u32string_view text) const override {
        return metrics_.horizontalAdvance(FromUcs4(text));
    }
    int textHeight(std::u32string_view) const override { return metrics_.height(); }
    int cellHeight() const override { return metrics_.height(); }
    int averageCharWidth() const override { return metrics_.averageCharWidth(); }

    void drawText(int x, int y, std::u32string_view text) override {
        painter_.drawText(x, y + metrics_.ascent(), FromUcs4(text));
    }
    void newPage() override {
        if (!printer_.newPage())
            throw PrinterError("Printer selected is not valid");
    }

private:
    QPrinter& printer_;
    QPainter& painter_;
    QFontMetrics metrics_;
};

} // namespace

PrintFont ViewerPrintFont(const QWidget& viewer) {
    QFont font = viewer.font();
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / viewer.logicalDpiY());
    return {font, viewer.palette().color(QPalette::Text)};
}

void PrintLines(QPrinter& printer, const PrintFont& font, const std::vector<std::string>& lines) {
    printer.setDocName({});
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError("Printer selected is not valid");
    try {
        painter.setFont(font.font);
        painter.setPen(font.color);
        painter.setBackground(Qt::white);
        painter.setBackgroundMode(Qt::OpaqueMode);
        PrinterPages pages(printer, painter);
        TextOutput output(pages, pages, {printer.width(), printer.height()});
        for (const std::string& line : lines)
            output.writeLine(ToQt(line).toStdU32String());
    } catch (...) {
        printer.abort();
        throw;
    }
    if (!painter.end())
        throw PrinterError("Printer selected is not valid");
}
