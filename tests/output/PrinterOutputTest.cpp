// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrinterOutput.h"
#include "NotesDocument.h"
#include "PdfReader.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Prints documents to PDF through Qt and checks what can be read back: text, fonts, word positions
// and page counts. Document composes the lines of notes from records, and print counts the pages
// and then prints with the same printer, font and lines. Before each test, init names the PDF that
// print writes and the readers open, so a test must print before it reads. Printed brings the
// expected lines into the form the text is compared in.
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
    // Set by init; a test may point it elsewhere before it calls print.
    QString pdf;

    // Prints lines; returns the pages counted before the job and whether it printed whole.
    std::pair<int, bool> print(const std::vector<std::string>& lines, const QFont& font,
                               const PageDone& pageDone = {}) {
        QWidget viewer;
        viewer.setFont(font);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Hands out the lines afresh at each call, which lets one document serve both the count
        // and the print job.
        const DocumentLines document = [&](const std::function<void(std::string_view)>& add) {
            for (const std::string& line : lines)
                add(line);
        };
        // The count is taken without pageDone, so it covers the whole document even when the job
        // after it is stopped early. value() throws if there is no count.
        const int counted =
            CountPrintedPages(printer, ViewerPrintFont(viewer), document, TextEncoding::Utf8)
                .value();
        return {counted, PrintDocument(printer, ViewerPrintFont(viewer), document,
                                       TextEncoding::Utf8, pageDone)};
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
        // At 96 pixels to the inch, 16 pixels are 16 * 72 / 96 = 12 points.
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
            // A word's box also spans the room above and below its letters, so a range is checked:
            // 14 to 21 points for the 14 point font, 12 to 18 for the other.
            QVERIFY2(
                word.box.height() >= points && word.box.height() <= 1.5 * points,
                qPrintable(QString("%1 is %2 points high").arg(word.text).arg(word.box.height())));
        }
    }

    void aFormFeedStartsAPageAndNothingIsOneBlankPage_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("words");
        // A document of one empty line still makes a page, with no words on it.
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
        // Pages of words count from 1, so the last word's page equals the page count only if no
        // blank page follows it.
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
            // A new row is noted only when a word lies lower than the last row. A word in the same
            // row adds nothing, and one placed higher fails the comparison below.
            if (tops.isEmpty() || word.box.top() > tops.last())
                tops << word.box.top();
            QCOMPARE(word.box.top(), tops.last()); // never back up
            joined += word.text;
        }
        QVERIFY(tops.size() > 1);
        // Words come without the spaces between them, so the spaces are taken out of the expected
        // line too. Equality then shows that no character was lost or repeated at a break.
        QCOMPARE(joined,
                 QString::fromLatin1(EndOfNoteLine.data(), EndOfNoteLine.size()).remove(' '));
    }

    void thePagesCountedAreThePagesPrintedAndAStopEndsTheJobThere() {
        std::vector<std::string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back("line " + std::to_string(i) + (i % 7 ? "" : "\tand a tab"));
        const auto [counted, whole] = print(lines, QFont("DejaVu Sans", 24));
        QVERIFY(whole);
        QVERIFY(counted > 3);
        QCOMPARE(ReadPdf(pdf).pages, counted);

        QList<int> told;
        // Returns true after page 1 and false after page 2, so the job must end with two pages and
        // report that it isn't whole.
        const bool whole2 = print(lines, QFont("DejaVu Sans", 24), [&](int finished) {
                                told << finished;
                                return finished < 2;
                            }).second;
        QVERIFY(!whole2);
        QCOMPARE(told, QList<int>({1, 2}));
        const PdfContent content = ReadPdf(pdf); // a PDF can't be aborted: it ends there
        QCOMPARE(content.pages, 2);
        QCOMPARE(content.words.first().text, QString("line"));
    }

    void aPrinterThatCantBeOpenedRaisesAnError() {
        // Opening the file for writing creates it. A path that treats this plain file as a
        // directory can't be created, which makes the printer fail to open.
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

// Supplies a main with a QApplication, which the QWidget made in print needs. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PrinterOutputTest)
#include "PrinterOutputTest.moc"
