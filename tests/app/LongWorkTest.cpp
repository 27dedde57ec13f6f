// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "SearchDialog.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Checks what the main window tells the user during long work, and how it treats notes and files
// of extreme size. start() opens a window on three notes, sets from how many notes work counts as
// long, and records each status message in `seen` together with the state of the cursor. The tests
// then run a command through its button and compare that record, so the order of the messages
// matters as much as their texts.
const QByteArray ThreeNotes = "alpha~01/01/2001 - 01:01:01~a~\r\n"
                              "bravo~02/02/2002 - 02:02:02~b~\r\n"
                              "charlie~03/03/2003 - 03:03:03~c~\r\n";

// The status bar's messages as they came, each with whether the busy cursor was on.
struct Busy {
    QString message;
    bool busyCursor;
    // Lets QCOMPARE compare whole lists: both the text and the cursor state must match.
    bool operator==(const Busy&) const = default;
};

} // namespace

// Specializes a template of Qt, so it has to stand outside the unnamed namespace and after Busy is
// complete.
Q_DECLARE_METATYPE(Busy)

// Long work shows a busy cursor and a message in place of the status panels while it runs;
// huge notes and files never overwhelm the window.
class LongWorkTest : public WindowTestCase {
    Q_OBJECT

private:
    // Held by the class and not by the test, so cleanup() can destroy it before the folder, also
    // when a check has ended the test early.
    std::unique_ptr<TestWindow> window;
    QList<Busy> seen;

    // The 3 is the number of notes in ThreeNotes. The path is the current directory at the time of
    // the call.
    static QString exported() {
        return "3 notes exported to " + QDir::currentPath() + "/notes.txt.";
    }

    // The window is made hidden so that the limit is set before it is shown. The recording is
    // connected last, so messages sent up to then don't enter `seen`.
    TestWindow& start(int busyFromNotes) {
        base->write("default.jw", ThreeNotes);
        window = std::make_unique<TestWindow>(
            dialogs, shell, TestWindow::Options{.show = TestWindow::Options::Show::Hidden});
        TestWindow& w = *window;
        // With 0 any work counts as long; with 1000 the three notes stay far below the limit.
        w->setWorkLimits({.busyFromNotes = busyFromNotes});
        w->show();
        connect(&w.statusMessage(), &StatusMessage::changed, &w.window(),
                [this](const QString& message) {
                    // Null when no override cursor is set, hence the test before shape(). It is
                    // read at the moment of the message, so an entry with true means the cursor
                    // was already on when the text appeared.
                    const QCursor* cursor = QApplication::overrideCursor();
                    seen << Busy{message, cursor && cursor->shape() == Qt::WaitCursor};
                });
        return w;
    }

private slots:
    void init() {
        freshStart();
        seen.clear();
    }
    // The window goes first, while the files it works on still exist.
    void cleanup() {
        window.reset();
        base.reset();
    }

    // The tags are more than labels: the test picks its command by them, and an unknown tag falls
    // through to printing.
    void eachLongOperationShowsItselfAndTheTextsComeBack_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("open") << "Opening default.jw...";
        QTest::newRow("save") << "Saving saved.jw...";
        QTest::newRow("search") << "Searching the notes...";
        QTest::newRow("export") << "Exporting the notes...";
        QTest::newRow("print") << "Laying out the pages...";
    }
    void eachLongOperationShowsItselfAndTheTextsComeBack() {
        QFETCH(QString, message);
        TestWindow& w = start(0); // any work is long here
        // Taken before the work, to see that the same text returns to the panel.
        const QString counter = w.panelText(1);
        const QString tag = QTest::currentDataTag();
        if (tag == "open") {
            dialogs.fileNames = {base->path("default.jw")};
            w.button("ToolbarButton975")->click();
        } else if (tag == "save") {
            dialogs.fileNames = {base->path("saved.jw")};
            w.button("ToolbarButton974")->click();
        } else if (tag == "search") {
            w.in<QLineEdit>(w.searchDialog(), "Edit1")->setText("bravo");
            // The button blocks in the modal search dialog, so its acceptance is queued first and
            // runs inside that loop.
            QTimer::singleShot(0, &w.searchDialog(), &QDialog::accept);
            w.button("ToolbarButton9710")->click();
        } else if (tag == "export") {
            w.button("ToolbarButton9712")->click();
        } else {
            dialogs.printFiles = {base->path("printed.pdf")};
            w.button("ToolbarButton971")->click();
        }
        // The message comes with the cursor on; the empty message that ends it comes when the
        // cursor is already back.
        QList<Busy> expected{{message, true}, {QString(), false}};
        if (tag == "export") {
            // Then it says, for a while, where the notes went.
            expected << Busy{exported(), false};
            QCOMPARE(seen, expected);
            // The result of the export would stay for a while in place of the panels. Clearing it
            // brings them back for the checks below and adds a fourth entry to the record.
            w.statusMessage().clear();
            expected << Busy{QString(), false};
        }
        QCOMPARE(seen, expected);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w.panel(1)->isVisible());
        QVERIFY(!w.panelText(1).isEmpty());
        // These three leave the selection where it was; a search may move to another note.
        if (tag == "open" || tag == "export" || tag == "print")
            QCOMPARE(w.panelText(1), counter);
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Three notes under a limit of 1000 give no busy message, only the result. Then the limit
    // drops to 0 and a save fails, to show that the cursor and the message are taken back on that
    // path too.
    void shortWorkAndFailuresLeaveNothingBehind() {
        TestWindow& w = start(1000);
        w.button("ToolbarButton9712")->click();
        QCOMPARE(seen, (QList<Busy>{{exported(), false}}));

        w->setWorkLimits({.busyFromNotes = 0});
        // "plain" is a file, so no file can be made below it and the save has to fail.
        base->write("plain", "x");
        dialogs.fileNames = {base->path("plain/below.jw")};
        w.button("ToolbarButton974")->click();
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(seen.last(), (Busy{QString(), false}));
        QVERIFY(!QApplication::overrideCursor());
    }

    void aHugeNoteIsShownCutAndSavedWhole() {
        // 1 << 20 is 1,048,576 letters, far beyond the 10,000 a view shows of one line.
        const QByteArray hugeTitle(1 << 20, 'T');
        // 20,000 letters and one more character that takes two bytes in UTF-8.
        const QByteArray hugeLine = QByteArray(20000, 'b') + "\xc3\xa9";
        const QByteArray database = hugeTitle + "~01/01/2001 - 01:01:01~short~\r\n" +
                                    "a note~02/02/2002 - 02:02:02~" + hugeLine + "^second~\r\n";
        base->write("default.jw", database);
        window = std::make_unique<TestWindow>(
            dialogs, shell, TestWindow::Options{.show = TestWindow::Options::Show::Shown});
        TestWindow& w = *window;

        // The huge title is first in the file but sorts after "a note", so it is row 1; the viewer
        // shows "a note" from the start.
        const QString row = w.titleList()->model()->index(1, 0).data().toString();
        // 10,000 letters and the ellipsis.
        QCOMPARE(row.size(), 10001);
        QCOMPARE(row, QString(10000, 'T') + QChar(0x2026));
        // The cut is made line by line: the first line loses its end, and the short line after the
        // "^" is shown whole.
        QCOMPARE(w.viewer()->toPlainText(), QString(10000, 'b') + QChar(0x2026) + "\nsecond");

        w.clickTitle(1);
        w.button("ToolbarButton976")->click(); // a title the title editor would cut
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("This note is too long to be edited here; it stays as it is."));
        QVERIFY(w.inBrowseMode());

        dialogs.fileNames = {base->path("default.jw")};
        w.button("ToolbarButton974")->click();
        // Equal to the byte: the save writes the notes as they were read, in the order of the
        // file, and not the shortened texts of the views.
        QCOMPARE(base->read("default.jw"), database);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void aFileLargerThanTheFreeMemoryIsRefusedBeforeItIsRead() {
        TestWindow& w = start(1000);
        QFile huge(base->path("huge.jw"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The cast comes before the shift because the result does not fit an int: 64 << 30 is
        // 68,719,476,736 bytes, the 65536 MB the message below names.
        QVERIFY(huge.resize(qint64(64) << 30)); // sparse: it takes no room on the disk
        huge.close();
        dialogs.fileNames = {base->path("huge.jw")};
        dialogs.choices = {0}; // its zeros don't look like notes: open it anyway
        w.button("ToolbarButton975")->click();
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].startsWith("huge.jw is too large to open: it needs about "
                                              "65536 MB of memory, and "), // no note in it
                 qPrintable(dialogs.errors[0]));
        QCOMPARE(dialogs.errorDetails[0].section('\n', 0, 0), base->path("huge.jw"));
        // The refused file changes nothing: the three notes, the current file and the name in the
        // panel stay.
        QCOMPARE(w.store().records().count(), 3);
        QCOMPARE(w.session().currentFile(), base->path("default.jw").toStdString());
        QCOMPARE(w.panelText(0), QString("default.jw"));
    }
};

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
