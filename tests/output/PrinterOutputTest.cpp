#include "PrinterOutput.h"
#include "NotesDocument.h"
#include "PdfReader.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Document(std::initializer_list<std::string_view> records) {
    RecordList list;
    for (std::string_view record : records)
        list.append(record);
    std::vector<std::string> lines;
    ComposeNotesDocument(list, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

QStringList Printed(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        if (!QString::fromStdString(line).simplified().isEmpty())
            out << QString::fromStdString(line).simplified();
    }
    return out;
}

} // namespace

// The printer back end, printing to PDF files that poppler's tools read back.
class PrinterOutputTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString pdf;

    void print(const std::vector<std::string>& lines, const QFont& font) {
        QWidget viewer;
        viewer.setFont(font);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintLines(printer, ViewerPrintFont(viewer), lines);
    }

private slots:
    void init() { pdf = dir.filePath(QTest::currentTestFunction() + QString(".pdf")); }

    void printsEveryLineInTheViewersFontAndSize_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::newRow("points") << QFont("DejaVu Serif", 14) << "DejaVuSerif" << 14.0;
        QFont pixels("DejaVu Sans Mono");
        pixels.setPixelSize(16);
        QTest::newRow("pixels") << pixels << "DejaVuSansMono" << 16 * 72.0 / 96;
    }
    void printsEveryLineInTheViewersFontAndSize() {
        QFETCH(QFont, font);
        QFETCH(double, points);
        const std::vector<std::string> lines =
            Document({"Shopping~03/04/2003 - 09:05:07~milk^bread~", "Caf\xc3\xa9~1~a^^b~"});
        print(lines, font);
        QCOMPARE(PdfTextLines(pdf), Printed(lines));
        QTEST(PdfFontNames(pdf).join(','), "name");
        const PdfContent content = ReadPdf(pdf);
        QVERIFY(!content.words.isEmpty());
        for (const PdfWord& word : content.words) {
            QVERIFY2(
                word.box.height() >= points && word.box.height() <= 1.5 * points,
                qPrintable(QString("%1 is %2 points high").arg(word.text).arg(word.box.height())));
        }
    }

    void aFormFeedStartsAPageAndNothingIsOneBlankPage_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty database") << QStringList{""} << 1 << QStringList{};
        QTest::newRow("form feed")
            << QStringList{"one\ftwo", "three"} << 2 << QStringList{"one", "two", "three"};
    }
    void aFormFeedStartsAPageAndNothingIsOneBlankPage() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, words);
        std::vector<std::string> bytes;
        for (const QString& line : lines)
            bytes.push_back(line.toStdString());
        print(bytes, QFont("DejaVu Sans", 10));
        const PdfContent content = ReadPdf(pdf);
        QTEST(content.pages, "pages");
        QStringList got;
        for (const PdfWord& word : content.words)
            got << word.text;
        QCOMPARE(got, words);
        if (!words.isEmpty())
            QCOMPARE(content.words.last().page, content.pages);
    }

    void aLineTooWideForThePageGoesOnBelowInsideThePage() {
        print({std::string(EndOfNoteLine)}, QFont("DejaVu Sans Mono", 36));
        const PdfContent content = ReadPdf(pdf);
        QVERIFY(content.words.size() > 4);
        QString joined;
        QList<qreal> tops;
        for (const PdfWord& word : content.words) {
            QVERIFY(word.box.right() <= content.pageSize.width());
            QVERIFY(word.box.bottom() <= content.pageSize.height());
            if (tops.isEmpty() || word.box.top() > tops.last())
                tops << word.box.top();
            QCOMPARE(word.box.top(), tops.last()); // never back up
            joined += word.text;
        }
        QVERIFY(tops.size() > 1);
        QCOMPARE(joined,
                 QString::fromLatin1(EndOfNoteLine.data(), EndOfNoteLine.size()).remove(' '));
    }

    void aPrinterThatCantBeOpenedRaisesAnError() {
        QFile file(dir.filePath("plain file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        pdf = dir.filePath("plain file/out.pdf");
        try {
            print({"text"}, QFont("DejaVu Sans", 10));
            QFAIL("no error");
        } catch (const PrinterError& error) {
            QCOMPARE(error.what(), "Printer selected is not valid");
        }
    }
};

QTEST_MAIN(PrinterOutputTest)
#include "PrinterOutputTest.moc"
