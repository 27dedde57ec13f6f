// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "PdfReader.h"
#include "RecordLine.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Clicks the export and print buttons of a window on a small database, then reads back the text or
// PDF file produced. The fakes stand in for the dialogs and for the desktop's file opener: they
// are filled with answers before a click and hold the questions, progress and requests after it.
// Printing goes through a print dialog, a laying-out phase and a printing phase, with a question
// between the two when there are many pages. The page count depends on the font, so the long-print
// tests first measure it with printWhole() and derive their expected numbers from it.
const QByteArray TwoNotes = "Bravo~02/02/2002 - 02:02:02~second~\r\n"
                            "alpha~01/01/2001 - 01:01:01~first^line~\r\n";
// 16 characters and 53 asterisks, a line of 69.
const QByteArray EndOfNote = "*** End Of Note " + QByteArray(53, '*');
// Also the progress maximum expected when a long print counts notes instead of pages.
constexpr int LongPrintNotes = 40;

// Ends each line with \r\n, the last one too, so {"a", ""} gives "a\r\n\r\n" and an empty list
// gives no bytes.
QByteArray FileOf(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

// Export and print, driven through their toolbar buttons.
class OutputCommandsTest : public QObject {
    Q_OBJECT

private:
    // Made anew for each test. The windows are local to the tests, so they are gone before
    // cleanup() drops the folder.
    std::unique_ptr<BaseFolder> base;
    // Windows are handed dialogs and shell when built. Tests assign a new FakeDialogs to the same
    // object, so an open window goes on using it.
    FakeDialogs dialogs;
    FakeShellOpener shell;

    // The database has to be on disk before the window is built, since the window loads it when it
    // starts. Empty bytes still make a file, so that is an empty database and not a first start.
    std::unique_ptr<TestWindow> start(const QByteArray& database) {
        base->write("default.jw", database);
        TestWindow::Options options;
        options.show = TestWindow::Options::Show::Shown;
        return std::make_unique<TestWindow>(dialogs, shell, std::move(options));
    }
    // 40 short notes in a large font: several pages.
    std::unique_ptr<TestWindow> startLongPrint() {
        // Each ^ is a line break in the body, so a note prints at least five lines: heading, a, b,
        // c and the end line. That gives 200 or more for the 40 notes.
        QByteArray notes;
        for (int i = 0; i < LongPrintNotes; ++i)
            notes += "note " + QByteArray::number(i) + "~01/01/2001 - 01:01:01~a^b^c~\r\n";
        auto form = start(notes);
        // The print uses the viewer's font, so the large size here is what spreads the notes over
        // many pages.
        form->viewer()->setFont(QFont("DejaVu Sans", 40));
        return form;
    }
    // Prints the notes to pdf without a question; returns the page total the print told.
    int printWhole(TestWindow& form, const QString& pdf) {
        // No print reaches this limit, so no question comes up. The limit stays set in the window:
        // a caller that wants the question must set its own afterwards.
        form->setWorkLimits(WorkLimits{.askFromPages = std::numeric_limits<int>::max()});
        // Throws away whatever the caller had queued, so answers for a later print must be set
        // after this call. What the print recorded stays there to be looked at.
        dialogs = FakeDialogs{};
        dialogs.printFiles = {pdf};
        form.button("ToolbarButton971")->click();
        // Entry 1 is the printing phase, after the laying out. value() gives a default entry when
        // the print stopped early, where an index would be out of range.
        const int pages = dialogs.progress.value(1).maximum;
        // The total told must match the real file before tests build on it, and fewer than 5 pages
        // would leave no room to cancel midway. qFatal is used because QVERIFY returns without a
        // value and so can't stand in a function that returns int.
        if (pages != ReadPdf(pdf).pages || pages < 5)
            qFatal("the long print takes %d pages, its PDF file %d", pages, ReadPdf(pdf).pages);
        return pages;
    }
    // Adds a note without saving the database, then opens the first record for modification
    // and changes it without saving the change.
    static QByteArray addNoteAndStartEditing(TestWindow& form) {
        // Needs a database of two records, as the new note is read back as record 2 below.
        form.menuItem("New1")->trigger();
        form.write("Charlie", "unsaved");
        form.button("ToolbarButton976")->click(); // Charlie is selected
        // Left in the editor. Output that showed this text would come from the edit page, while
        // the store still holds "unsaved".
        form.bodyEditor()->setPlainText("being edited");
        // Field 2 is the time stamp, which is set when the note is saved. It is returned because
        // the expected output has to contain it.
        return QByteArray::fromStdString(ExtractField(form.store().records()[2], 2));
    }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
        shell.requests.clear();
    }
    void cleanup() { base.reset(); }

    void exportWritesTheNotesInMemoryAndOpensTheFile() {
        auto form = start(TwoNotes);
        // Leaves one note that is not in the file and one change that is not in the store: the
        // first must be exported, the second must not.
        const QByteArray stamp = addNoteAndStartEditing(*form);
        const QString viewer = form->viewer()->toPlainText();
        QVERIFY(form->button("ToolbarButton9712")->isEnabled());
        form->button("ToolbarButton9712")->click();

        // One empty line opens the file. Each note then gives its heading, its body with ^ turned
        // into line breaks, an empty line, the end line and another empty line. The notes come in
        // record order, so Bravo stands before alpha.
        QCOMPARE(base->read("notes.txt"),
                 FileOf({"", "Bravo  (02/02/2002 - 02:02:02)", "second", "", EndOfNote, "",
                         "alpha  (01/01/2001 - 01:01:01)", "first", "line", "", EndOfNote, "",
                         "Charlie  (" + stamp + ")", "unsaved", "", EndOfNote, ""}));
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(shell.requests[0].target, QDir::currentPath() + "/notes.txt");
        QCOMPARE(shell.requests[0].show, ShowCommand::ShowNormal);
        QVERIFY(dialogs.errors.isEmpty() && dialogs.messages.isEmpty());
        // The export must leave the viewer and the edit in progress as they were.
        QCOMPARE(form->viewer()->toPlainText(), viewer);
        QVERIFY(form->inEditMode());
        QCOMPARE(StatusMessage::of(form->window()).text(),
                 "3 notes exported to " + QDir::currentPath() + "/notes.txt.");
    }

    // The file is written, but the desktop has no program for it: the user learns where it is.
    void noProgramToOpenTheExportSaysWhereTheNotesAre() {
        auto form = start(TwoNotes);
        form->button("ToolbarButton9712")->click();
        QCOMPARE(shell.requests.size(), 1);
        // Nothing is reported yet, because the opener tells of a failure later through the
        // request's callback, which the test calls next.
        QVERIFY(dialogs.messages.isEmpty());
        shell.requests[0].failed();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].kind, MessageKind::Warning);
        QCOMPARE(dialogs.messages[0].text, "The notes were exported to " + QDir::currentPath() +
                                               "/notes.txt, but no program could open it.");
        QCOMPARE(base->read("notes.txt").count(EndOfNote), 2);
    }

    void anEmptyDatabaseExportsOneEmptyLineAndStillOpens() {
        auto form = start("");
        // A longer file from before: if the export wrote over it without cutting it off, x's would
        // remain after the first two bytes.
        base->write("notes.txt", QByteArray(5000, 'x'));
        form->button("ToolbarButton9712")->click();
        // Only the empty line that opens each export, with no note to follow it.
        QCOMPARE(base->read("notes.txt"), QByteArray("\r\n"));
        QCOMPARE(shell.requests.size(), 1);
    }

    void anExportFileThatCantBeWrittenShowsTheErrorAndOpensNothing() {
        auto form = start(TwoNotes);
        // A folder of that name makes the open for writing fail, and does so whatever rights the
        // user has.
        QVERIFY(QDir(base->path()).mkdir("notes.txt"));
        form->button("ToolbarButton9712")->click();
        QCOMPARE(dialogs.errors, QStringList{"File access denied."});
        QVERIFY(shell.requests.isEmpty());
        QCOMPARE(form->store().records().count(), 2);
    }

    void printingPrintsTheNotesInMemoryInTheViewersFont() {
        auto form = start(TwoNotes);
        const QByteArray stamp = addNoteAndStartEditing(*form);
        // Another family than in the long prints, so the font name found in the PDF shows that the
        // viewer's font was taken.
        form->viewer()->setFont(QFont("DejaVu Serif", 11));
        const QString pdf = base->path("printed.pdf");
        dialogs.printFiles = {pdf};
        form->button("ToolbarButton971")->click();

        QCOMPARE(dialogs.printDialogs, 1);
        QVERIFY(dialogs.errors.isEmpty());
        // The same notes in the same order as in the export, as read back from the PDF: one space
        // before the stamp and no empty lines.
        const QStringList printed = {"Bravo (02/02/2002 - 02:02:02)",
                                     "second",
                                     EndOfNote,
                                     "alpha (01/01/2001 - 01:01:01)",
                                     "first",
                                     "line",
                                     EndOfNote,
                                     "Charlie (" + stamp + ")",
                                     "unsaved",
                                     EndOfNote};
        QCOMPARE(PdfTextLines(pdf), printed);
        QCOMPARE(PdfFontNames(pdf), QStringList{"DejaVuSerif"});
        QCOMPARE(dialogs.progress.size(), 2); // laying out, then printing
        QCOMPARE(dialogs.progress[0].text, QString("Laying out the pages..."));
        QCOMPARE(dialogs.progress[1].text, QString("Printing the notes..."));
        // For a print whose total is known the maximum is the page count, here a single page.
        QCOMPARE(dialogs.progress[1].maximum, 1);
        QVERIFY(dialogs.questions.isEmpty());
    }

    // printFiles is empty, which the fake takes as a cancelled dialog. The missing progress shows
    // that no page was laid out before the dialog was answered.
    void aCancelledPrintDialogPrintsNothing() {
        auto form = start("");
        form->button("ToolbarButton971")->click();
        QCOMPARE(dialogs.printDialogs, 1);
        QVERIFY(dialogs.progress.isEmpty());
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(QDir(base->path()).entryList(QDir::Files), QStringList{"default.jw"});
    }

    void theRealPrintDialogOffersAPdfFileButNoPageRange() {
        base->write("default.jw", TwoNotes);
        QtDialogs real;
        TestWindow::Options seam;
        // Puts the real dialogs in the place of the fakes for this window only.
        seam.dialogs = &real;
        seam.show = TestWindow::Options::Show::Shown;
        TestWindow form(dialogs, shell, std::move(seam));
        QAbstractPrintDialog::PrintDialogOptions options;
        bool seen = false;
        bool pdf = false;
        // Set before the click, because the dialog keeps the click from returning. The timer fires
        // in the dialog's own event loop, and the locals captured by reference are still alive
        // then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Without this flag, a dialog that did not appear would leave options at its defaults,
            // and the three checks for absent options would pass for nothing.
            seen = true;
            options = box->options();
            // The printer list is a child inside Qt's own dialog, so every combo box is searched
            // for the entry.
            for (QComboBox* printers : box->findChildren<QComboBox*>())
                pdf = pdf || printers->findText("Print to File (PDF)") >= 0;
            box->reject();
        });
        form.button("ToolbarButton971")->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(seen);
        QVERIFY(pdf);
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintToFile));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
    }

    void aShortPrintTellsItsPagesAndStopsAfterThePageItIsOnWhenCancelled() {
        auto form = startLongPrint();
        const int pages = printWhole(*form, base->path("counted.pdf"));
        QCOMPARE(dialogs.progress[0].maximum, 0); // laying out: no end known
        // Progress is told between pages, so a print of n pages tells n - 1 values in each phase.
        QCOMPARE(dialogs.progress[0].values.size(), pages - 1);
        QCOMPARE(dialogs.progress[1].values.size(), pages - 1);

        const QString pdf = base->path("printed.pdf");
        dialogs = FakeDialogs{};
        dialogs.printFiles = {pdf};
        // One entry for each phase: 0 lets the laying out run to its end, and 2 cancels the
        // printing when it tells page 2.
        dialogs.cancelAt = {0, 2};
        form->button("ToolbarButton971")->click();
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(dialogs.progress[1].maximum, pages);
        QCOMPARE(dialogs.progress[1].values, QList<int>({1, 2}));
        QCOMPARE(ReadPdf(pdf).pages, 2); // a PDF can't be aborted: it ends after that page
        QVERIFY(dialogs.errors.isEmpty());
    }

    // From AskFromPages pages on a print asks first, having laid out no more pages than it
    // takes to know; No prints nothing. Shorter prints go ahead knowing their page total.
    void aPrintOfAskFromPagesPagesOrMoreAsksFirst() {
        auto form = startLongPrint();
        const int pages = printWhole(*form, base->path("counted.pdf"));
        // Just above the page total, exactly at it, and well below it, so both sides of the limit
        // are tried. The total is at least 5, so 3 is always below it.
        for (const int askFrom : {pages + 1, pages, 3}) {
            form->window().setWorkLimits(WorkLimits{.askFromPages = askFrom});
            const QString pdf = base->path(QString("printed-%1.pdf").arg(askFrom));
            dialogs = FakeDialogs{};
            dialogs.printFiles = {pdf};
            // Queued in the first round too, where it must stay unused because no question comes.
            dialogs.choices = {1}; // No
            form->button("ToolbarButton971")->click();
            // For a print of 12 pages, a limit of 13 gives min(13, 13) - 2 = 11 values, the full
            // laying out. A limit of 12 gives 10 and a limit of 3 gives 1, so the laying out stops
            // as soon as the limit is known to be reached.
            QCOMPARE(dialogs.progress[0].values.size(), std::min(askFrom, pages + 1) - 2);
            if (askFrom > pages) {
                QVERIFY(dialogs.questions.isEmpty());
                QCOMPARE(ReadPdf(pdf).pages, pages);
                continue;
            }
            QCOMPARE(dialogs.questions.size(), 1);
            const Question& question = dialogs.questions[0];
            // The limit is the first count that asks, so a limit of 3 reads "more than 2 pages".
            QCOMPARE(
                question.text,
                QString("The notes fill more than %1 pages. Print them all?").arg(askFrom - 1));
            QCOMPARE(question.buttons, QStringList({"Yes", "No"}));
            QCOMPARE(question.defaultButton, 1);
            // The only progress is that of the laying out: after No the printing phase doesn't
            // begin.
            QCOMPARE(dialogs.progress.size(), 1);
            QVERIFY(!QFile::exists(pdf));
        }
    }

    void theQuestionGroupsTheDigitsOfThePages() {
        // A form feed starts a page.
        auto form = start("pages~01/01/2001 - 01:01:01~" + QByteArray(1300, '\f') + "~\r\n");
        // The case with no limit has to come first: both use the same window, and a limit once set
        // stays.
        const struct {
            std::optional<int> askFrom; // none: the window's own limit
            QString question;
        } cases[] = {
            {std::nullopt, "The notes fill more than 500 pages. Print them all?"},
            {1235, "The notes fill more than 1,234 pages. Print them all?"},
        };
        for (const auto& c : cases) {
            if (c.askFrom)
                form->window().setWorkLimits(WorkLimits{.askFromPages = *c.askFrom});
            dialogs = FakeDialogs{};
            dialogs.printFiles = {base->path("printed.pdf")};
            dialogs.choices = {1};
            form->button("ToolbarButton971")->click();
            QCOMPARE(dialogs.questions.size(), 1);
            QCOMPARE(dialogs.questions[0].text, c.question);
        }
    }

    // A long print goes ahead without its page total: its progress counts the notes printed,
    // and Cancel stops it after the page being printed.
    void aLongPrintPrintsEveryPageAndCountsTheNotesPrinted() {
        auto form = startLongPrint();
        const QString counted = base->path("counted.pdf");
        const int pages = printWhole(*form, counted);
        // printWhole() had put the limit out of reach. The print has at least 5 pages, so 3 makes
        // sure of the question.
        form->window().setWorkLimits(WorkLimits{.askFromPages = 3});
        const QString pdf = base->path("printed.pdf");
        dialogs = FakeDialogs{};
        dialogs.printFiles = {pdf};
        dialogs.choices = {0}; // Yes
        form->button("ToolbarButton971")->click();
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.progress.size(), 2);
        QCOMPARE(dialogs.progress[1].text, QString("Printing the notes..."));
        // Counts notes and not pages, since the laying out stopped at the limit and the total
        // isn't known.
        QCOMPARE(dialogs.progress[1].maximum, LongPrintNotes);
        const PdfContent content = ReadPdf(pdf);
        QCOMPARE(content.pages, pages);
        // Being printed while the rest is still laid out must not change the text, so it is
        // compared with the print that knew its total.
        QCOMPARE(PdfTextLines(pdf), PdfTextLines(counted));

        // After page k, the notes printed are those begun on pages up to k, but for the last one
        // begun when it goes on over the page.
        const QList<int> told = dialogs.progress[1].values;
        QCOMPARE(told.size(), pages - 1);
        for (int page = 1; page < pages; ++page) {
            int begun = 0;
            // "note" with a small n stands only in the headings, as in "note 7"; the end line has
            // "Note". Each match therefore marks the beginning of one note.
            for (const PdfWord& word : content.words)
                begun += word.page <= page && word.text == "note";
            // told starts at 0 and pages at 1. If five notes have begun by the end of page 2,
            // told[1] must be 5, or 4 when the fifth goes on to page 3.
            const int printed = told[page - 1];
            QVERIFY2(
                printed == begun || printed == begun - 1,
                qPrintable(QString("page %1: %2 of %3 begun").arg(page).arg(printed).arg(begun)));
        }

        dialogs = FakeDialogs{};
        dialogs.printFiles = {pdf};
        dialogs.choices = {0};
        // Cancels once ten notes are told. A page can finish several notes at once, so the value
        // may jump past 10, which is why the last one is checked with >=.
        dialogs.cancelAt = {0, 10};
        form->button("ToolbarButton971")->click();
        const QList<int> values = dialogs.progress[1].values;
        // More than one value is needed for the look at the last but one below; fewer than pages
        // shows that the print was cut short.
        QVERIFY(values.size() > 1 && values.size() < pages);
        QVERIFY(values.last() >= 10);
        QVERIFY(values[values.size() - 2] < 10);
        QCOMPARE(ReadPdf(pdf).pages, values.size()); // a PDF can't be aborted: it ends there

        // Cancelled while laying out: nothing asked, nothing printed.
        QFile::remove(pdf);
        dialogs = FakeDialogs{};
        dialogs.printFiles = {pdf};
        // A single entry, for the laying out: cancelled at its first value, so neither the
        // question nor the printing is reached.
        dialogs.cancelAt = {1};
        form->button("ToolbarButton971")->click();
        QCOMPARE(dialogs.progress.size(), 1);
        QVERIFY(dialogs.questions.isEmpty());
        // The file of the print before was removed above, so one found here would come from the
        // cancelled print.
        QVERIFY(!QFile::exists(pdf));
    }

    void aPrinterThatCantBeOpenedShowsTheError() {
        auto form = start(TwoNotes);
        // An ordinary file in the place of a folder, so no path below it can be created, whatever
        // rights the user has.
        base->write("plain file", "x");
        dialogs.printFiles = {base->path("plain file/printed.pdf")};
        form->button("ToolbarButton971")->click();
        QCOMPARE(dialogs.errors, QStringList{"Printer selected is not valid."});
        QCOMPARE(dialogs.errorDetails, QStringList{base->path("plain file/printed.pdf")});
    }
};

// Defines this test's main(), so it is built as a program apart from other tests that have a
// QTEST_MAIN of their own.
QTEST_MAIN(OutputCommandsTest)
#include "OutputCommandsTest.moc"
