// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "SettingsDialog.h"
#include "TestWindow.h"
#include "TextFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <memory>

namespace {

// Drives a hidden-then-shown notes window through its menus, buttons and close requests, and
// checks what reaches the disk and what the user is asked. Each test writes database files into
// base, queues answers in dialogs, calls start() and then compares the questions, errors and file
// contents. Faults and events come in through files, whose FileOps methods the window calls in
// place of the plain ones. Answers must be queued before the click or close that uses them,
// because that call runs the whole exchange before it returns. The last test does without the
// fakes and presses the buttons of real message boxes.
const QByteArray FiftyNotes = [] {
    // One-digit notes take 36 bytes and two-digit ones 37, so the whole is 10 * 36 + 40 * 37 =
    // 1840 bytes. The tests compare files with these exact bytes, so the \r\n ends and the closing
    // ~ matter.
    QByteArray bytes;
    for (int i = 0; i < 50; ++i)
        bytes += "note " + QByteArray::number(i) + "~01/01/2001 - 01:01:01~body~\r\n";
    return bytes;
}();

// Reading the file of one name fails: at the open, or at the n-th read.
struct FailingReads : FileOps {
    // Matched as the end of the path, so a bare file name is enough whatever folder the base is
    // in.
    QByteArray name;
    // An errno value; 0 lets the open go through.
    int openError = 0;
    // Counted from 1. With 0 no read fails, because reads is raised before it is compared.
    int failReadNumber = 0;
    // The descriptor from the last matching open, or -1 before one and after one that failed.
    // Reads on other descriptors are neither counted nor failed.
    int readFd = -1;
    // Runs on over several opens of the file. A test that loads twice must assign a new
    // FailingReads to begin again at 0.
    int reads = 0;

    int open(const char* path, int flags, mode_t mode) override {
        // O_ACCMODE masks off flags such as O_CLOEXEC, leaving the access mode alone to be
        // compared. Opens for writing go through untouched, so a save to the same name can still
        // succeed and be noticed.
        const bool reading = (flags & O_ACCMODE) == O_RDONLY && QByteArray(path).endsWith(name);
        if (reading && openError) {
            // Mimics the system call: -1 with the reason in errno, which is what the error text
            // shown to the user is checked against.
            errno = openError;
            return -1;
        }
        const int fd = FileOps::open(path, flags, mode);
        if (reading)
            readFd = fd;
        return fd;
    }
    // Runs at each write: what arrives while the notes are written.
    std::function<void()> writing;
    ssize_t write(int fd, const void* data, std::size_t size) override {
        // An empty std::function throws when called, hence the test first.
        if (writing)
            writing();
        return FileOps::write(fd, data, size);
    }
    ssize_t read(int fd, void* data, std::size_t size) override {
        // The order of the two conditions matters: reads goes up only when the descriptor matches.
        // With failReadNumber 2 the first read delivers its data and the second fails, which
        // leaves the caller holding part of the file.
        if (fd == readFd && ++reads == failReadNumber) {
            errno = EIO;
            return -1;
        }
        return FileOps::read(fd, data, size);
    }
};

} // namespace

// The paths by which notes were lost or overwritten, each written as it was seen.
class NoteSafetyTest : public WindowTestCase {
    Q_OBJECT

private:
    // Declared before window, which is given its address, so that it is destroyed after the
    // window.
    FailingReads files;
    // Empty between tests. Within a test it holds the window of the latest start().
    std::unique_ptr<TestWindow> window;

    // The enumerators here and below are button positions, as dialogs.choices expects them:
    // Discard is 1 because the buttons read Save, Discard, Cancel.
    enum { Save, Discard, Cancel };          // "Save the changes to ...?"
    enum { Elsewhere, WithoutSaving, Stay }; // after a failed save
    enum { Yes, No };

    // The new window is built before the assignment destroys the former one, so for a moment both
    // exist. The reference returned is good until the next start() or cleanup(). The window stays
    // hidden until saveOnExit is set, so it is not shown with another value.
    TestWindow& start(bool saveOnExit) {
        window = std::make_unique<TestWindow>(
            dialogs, shell,
            TestWindow::Options{.files = &files, .show = TestWindow::Options::Show::Hidden});
        Settings settings;
        settings.saveOnExit = saveOnExit;
        window->settingsDialog().setSettings(settings);
        (*window)->show();
        return *window;
    }
    // The trailing underscore keeps the name apart from the member files. The result leaves out
    // folders and comes sorted by name, so it can be compared with a literal list.
    QStringList files_() const { return QDir(base->path()).entryList(QDir::Files); }

private slots:
    void init() {
        freshStart();
        // Clears the faults, the read count and the writing hook that the test before may have
        // left.
        files = FailingReads{};
    }
    void cleanup() {
        // The window goes while its folder is still there, so that anything it does on its way out
        // finds the files in place.
        window.reset();
        base.reset();
    }

    // Each row sets one kind of fault and leaves the other at 0, its off value. The test runs both
    // rounds of its loop for each row, so four failed loads are checked in all.
    void aFailedLoadIsNeverSavedOverItsFile_data() {
        QTest::addColumn<int>("openError");
        QTest::addColumn<int>("failReadNumber");
        QTest::addColumn<QString>("error");
        QTest::newRow("unreadable") << EACCES << 0 << "File access denied.";
        QTest::newRow("read error half-way") << 0 << 2 << "Disk error.";
    }
    void aFailedLoadIsNeverSavedOverItsFile() {
        QFETCH(int, openError);
        QFETCH(int, failReadNumber);
        QFETCH(QString, error);
        QByteArray large = FiftyNotes;
        // 2 << 20 is 2097152 bytes, so 1140 copies of the 1840 bytes are put together, 2097600 in
        // all. A file that took a single read would not reach the failure at read 2.
        while (large.size() < (2 << 20)) // two pieces of reading
            large += FiftyNotes;
        // The first round fails the load of default.jw at the start. The second starts well with
        // default.jw and then fails to open other.jw, when there are already 50 good notes and a
        // current file that must not be mixed up with the failed one.
        for (bool atStart : {true, false}) {
            base->write("default.jw", atStart ? large : FiftyNotes);
            base->write("other.jw", large);
            // Set before start(), as the first round's failure happens in there. A fresh object
            // also puts the read count back to 0 for the second round.
            files = FailingReads{};
            files.name = atStart ? "default.jw" : "other.jw";
            files.openError = openError;
            files.failReadNumber = failReadNumber;
            dialogs = FakeDialogs{};
            TestWindow& w = start(true);
            if (!atStart) {
                dialogs.fileNames = {base->path("other.jw")};
                w.button("ToolbarButton975")->click();
            }
            QCOMPARE(dialogs.errors, QStringList{error});
            // The detail holds the path on its first line and advice after it; only the path is
            // compared here.
            QCOMPARE(dialogs.errorDetails[0].section('\n', 0, 0),
                     base->path(atStart ? "default.jw" : "other.jw"));
            // With no current file, a later save has no path to write to unasked. If the name were
            // kept, the save on exit could replace the whole file with the part that was read.
            QVERIFY(w.session().currentFile().empty());
            QCOMPARE(w.panelText(0), QString("N/A"));

            dialogs.fileNames = {QString()}; // the save on exit asks for a name: cancelled
            w->close();
            // Looks at the last dialog, since in the second round the one for opening other.jw
            // came before it.
            QCOMPARE(dialogs.fileDialogs.last().mode, FileDialog::Save);
            QCOMPARE(base->read("default.jw"), atStart ? large : FiftyNotes);
            QCOMPARE(base->read("other.jw"), large);
            // A backup would mean that a save had begun on one of the files.
            QVERIFY(!base->exists("default.jw.bak") && !base->exists("other.jw.bak"));
            QVERIFY(dialogs.questions.isEmpty());
        }
    }

    void aFailedSaveOnExitOffersAWayOut() {
        // The mode 0444 set next still lets the window load the notes; it is the save on exit that
        // is refused.
        base->write("default.jw", FiftyNotes);
        ::chmod(base->path("default.jw").toLocal8Bit().constData(), 0444);
        TestWindow& w = start(true);
        w.newNote("new", "text");

        dialogs.choices = {Stay};
        w->close();
        QCOMPARE(dialogs.errors, QStringList{"File access denied."});
        QCOMPARE(dialogs.errorDetails,
                 QStringList{base->path("default.jw") + "\nCheck that this is a file, not "
                                                        "read-only, and that you may use it and "
                                                        "its folder."});
        QCOMPARE(w.questions(), QStringList{"The notes could not be saved to default.jw."});
        // Stay leaves the window open with the new note still in memory, so the next close meets
        // the same failure again.
        QVERIFY(w->isVisible());

        // Another name: cancelled, then refused, then close without saving (No, then Yes).
        dialogs = FakeDialogs{};
        // The save fails and Elsewhere leads to a file dialog that is cancelled, so the question
        // returns. Elsewhere again names the read-only default.jw, which gives the second error.
        // WithoutSaving then asks for confirmation: No goes back to the question, and
        // WithoutSaving with Yes closes. That makes six questions, two file dialogs and two
        // errors.
        dialogs.choices = {Elsewhere, Elsewhere, WithoutSaving, No, WithoutSaving, Yes};
        dialogs.fileNames = {QString(), base->path("default.jw")};
        w->close();
        QCOMPARE(dialogs.fileDialogs.size(), 2);
        QCOMPARE(dialogs.errors.size(), 2);
        QCOMPARE(dialogs.questions.size(), 6);
        QCOMPARE(dialogs.questions[1].buttons[WithoutSaving], QString("Close Without Saving"));
        QVERIFY(!w->isVisible());
        QCOMPARE(base->read("default.jw"), FiftyNotes);

        // Saved elsewhere, the window closes.
        w->show();
        dialogs = FakeDialogs{};
        dialogs.choices = {Elsewhere};
        dialogs.fileNames = {base->path("copy.jw")};
        w->close();
        QVERIFY(!w->isVisible());
        // Closing had only hidden the window, so the unsaved note was still there to be written to
        // the copy.
        QVERIFY(base->read("copy.jw").startsWith(FiftyNotes + "new~"));
        QCOMPARE(base->read("default.jw"), FiftyNotes);
    }

    void unsavedChangesAreNeverDroppedUnasked() {
        base->write("default.jw", FiftyNotes);
        base->write("other.jw", "other~~~\r\n");
        // With saveOnExit off, a close has to ask about changes instead of saving them.
        TestWindow& w = start(false);
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY2(dialogs.questions.isEmpty(), "nothing changed: nothing asked");

        w->show();
        w.newNote("new", "text");
        // One answer for each of the three ways to leave the database: closing, a new database and
        // opening another.
        dialogs.choices = {Cancel, Cancel, Cancel};
        w->close();
        w.menuItem("NewFile1")->trigger();
        w.button("ToolbarButton975")->click();
        QCOMPARE(w.questions(), QStringList(3, "Save the changes to default.jw?"));
        QCOMPARE(dialogs.questions[0].buttons, QStringList({"Save", "Discard", "Cancel"}));
        QVERIFY(w->isVisible());
        // The question comes before the choice of a file: Cancel on the open command must not have
        // shown a file dialog first.
        QVERIFY(dialogs.fileDialogs.isEmpty());
        // The 50 notes loaded and the new one, so none of the three commands changed the store.
        QCOMPARE(w.store().records().count(), 51);

        dialogs = FakeDialogs{};
        dialogs.choices = {Discard};
        dialogs.fileNames = {base->path("other.jw")};
        w.button("ToolbarButton975")->click();
        QCOMPARE(w.titles(), QStringList{"other"});
        // Discard drops the change from memory only; the file must keep its old bytes.
        QCOMPARE(base->read("default.jw"), FiftyNotes);

        w.newNote("added to other", "text");
        dialogs.choices = {Save};
        w.menuItem("NewFile1")->trigger();
        // The database has a file already, so Save writes there without a file dialog, and the new
        // note follows the old one.
        QVERIFY(base->read("other.jw").startsWith("other~~~\r\nadded to other~"));
        QVERIFY(w.titles().isEmpty());

        w.newNote("in a new database",
                  "text"); // no file yet: Save asks for a name; cancelled, it stays
        // Save is for the first close, where the cancelled file dialog must also stop the closing.
        // Discard is for the second.
        dialogs.choices = {Save, Discard};
        dialogs.fileNames = {QString()};
        w->close();
        QVERIFY(w->isVisible());
        QCOMPARE(dialogs.questions.last().text, QString("Save the changes to Untitled?"));
        w->close();
        QVERIFY(!w->isVisible());
        // Only other.jw was saved over, so it alone has a backup. default.jw was discarded and the
        // untitled notes got no file.
        QCOMPARE(files_(), QStringList({"default.jw", "other.jw", "other.jw.bak"}));
    }

    void twinTitlesEachKeepTheirOwnEntry() {
        // The list shows Apple, Apple, Cherry while the records stand as Cherry, Apple, Apple, so
        // a row number can't serve as a record number.
        base->write("default.jw", "Cherry~~c~\r\nApple~~first~\r\nApple~~second~\r\n");
        TestWindow& w = start(false);
        w.clickTitle(0); // showing an Apple selects the last of them
        w.button("ToolbarButton976")->click();
        QCOMPARE(w.bodyEditor()->toPlainText(), QString("first")); // the first Apple's record
        w.titleEditor()->setText("Zulu");
        w.saveNoteButton()->click();
        // The renamed entry stays in row 1 and is not sorted anew, which shows that the edit
        // changed the selected row and not its twin in row 0.
        QCOMPARE(w.titles(), QStringList({"Apple", "Zulu", "Cherry"}));

        // Two answers, as deleting a note asks for confirmation twice.
        dialogs.answers = {true, true};
        w.clickTitle(1);
        w.button("ToolbarButton9711")->click();
        QCOMPARE(w.titles(), QStringList({"Apple", "Cherry"}));
        QCOMPARE(w.store().records()[0], std::string_view("Cherry~~c~"));
        // A delete that looked for the title Apple, or took the wrong twin, would leave other
        // records than these two.
        QCOMPARE(w.store().records()[1], std::string_view("Apple~~second~"));

        // An entry whose record can't be found stands for no other record.
        w.store().titles().add("Ghost");
        w.clickTitle(2);
        w.button("ToolbarButton976")->click();
        QVERIFY(w.inBrowseMode());
        // The count before the delete command. If it stays the same, the command stopped before
        // asking, and no neighbouring record was put up for deletion.
        const int confirmations = dialogs.messages.size();
        w.button("ToolbarButton9711")->click();
        QCOMPARE(dialogs.messages.size(), confirmations);
        QCOMPARE(w.store().records().count(), 2);
    }

    void aBinaryFileIsOpenedOnlyWhenTheUserSaysSo() {
        base->write("default.jw", FiftyNotes);
        // The length 16 is needed because the bytes include zeros: without it QByteArray would
        // stop at the first one and keep 8 bytes.
        base->write("picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        TestWindow& w = start(true);
        // The file is named twice because each open command asks for it again; the question
        // follows once the file is known.
        dialogs.fileNames = {base->path("picture.png"), base->path("picture.png")};
        dialogs.choices = {No, Yes};
        w.button("ToolbarButton975")->click();
        QCOMPARE(w.questions(),
                 QStringList{"picture.png does not look like a Jotwell database. Open it anyway?"});
        QCOMPARE(dialogs.questions[0].defaultButton, int(No));
        // After No the old notes and the old current file both stay. Had only the name changed,
        // the next save would write these 50 notes over the picture.
        QCOMPARE(w.store().records().count(), 50);
        QCOMPARE(w.session().currentFile(), base->path("default.jw").toStdString());

        w.button("ToolbarButton975")->click();
        // After Yes the 50 notes are replaced, not added to: the picture's content counts as a
        // single record.
        QCOMPARE(w.store().records().count(), 1);
        QCOMPARE(w.session().currentFile(), base->path("picture.png").toStdString());
    }

    void anotherProgramsChangesAreReplacedOnlyWhenTheUserSaysSo() {
        // A local set of button positions for this question. CancelSave has a name of its own so
        // that it doesn't hide the class's Cancel.
        enum { Merge, Replace, CancelSave };
        base->write("default.jw", FiftyNotes);
        TestWindow& w = start(true);
        w.newNote("mine", "text");
        const QByteArray theirs = FiftyNotes + "theirs~~~\r\n";
        // Written behind the window's back after it loaded the file. The extra note also changes
        // the size of the file.
        base->write("default.jw", theirs);

        dialogs.choices = {CancelSave};
        w->close();
        QCOMPARE(w.questions(),
                 QStringList{"default.jw has changed on disk since Jotwell last read "
                             "or saved it."});
        QCOMPARE(dialogs.questions[0].buttons, QStringList({"Merge", "Replace", "Cancel"}));
        QCOMPARE(dialogs.questions[0].defaultButton, int(Merge));
        QCOMPARE(dialogs.questions[0].detail,
                 QString("Merge keeps the notes of both, and both versions of a note changed on "
                         "each side. Replace writes yours over the file, whose version goes to "
                         "the backup."));
        QVERIFY(w->isVisible());
        // After Cancel the other program's version must still be there, byte for byte.
        QCOMPARE(base->read("default.jw"), theirs);

        dialogs.fileNames = {base->path("default.jw")}; // the Save command asks too
        dialogs.choices = {Replace};
        w.button("ToolbarButton974")->click();
        QVERIFY(base->read("default.jw").startsWith(FiftyNotes + "mine~"));
        // Replace must not lose the other side: the version it writes over is found whole in the
        // backup.
        QCOMPARE(base->read("default.jw.bak"), theirs);

        // Merged: both programs' notes are kept.
        w.newNote("mine too", "text");
        // Puts the other program's version back, so the file differs once more from what the
        // window last saved, and the next save has to ask again.
        base->write("default.jw", theirs);
        dialogs.fileNames = {base->path("default.jw")};
        dialogs.choices = {Merge};
        w.button("ToolbarButton974")->click();
        QVERIFY(base->read("default.jw").startsWith(theirs));
        // The leading \r\n shows that the note begins a record of its own after theirs. The list
        // in the window must show the merged note as well, or memory and file would differ.
        QVERIFY(base->read("default.jw").contains("\r\nmine too~"));
        QVERIFY(w.titles().contains("theirs"));

        dialogs = FakeDialogs{}; // saved here since: nothing to ask
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.questions.isEmpty());
    }

    // Cancel on the edit page, and every way of closing, ask before a typed note is dropped.
    void aNoteBeingWrittenIsNeverDroppedUnasked() {
        base->write("default.jw", FiftyNotes);
        TestWindow& w = start(false);
        w.menuItem("New1")->trigger();
        // Typed key by key, as a user would, so the editor sees real input and not a text set by
        // the program.
        QTest::keyClicks(w.titleEditor(), "draft");
        // No choice is queued here, so the fake gives its own answer.
        w.cancelButton()->click(); // "Discard the note you are writing?" No
        QVERIFY(w.inEditMode());
        QCOMPARE(w.questions(), QStringList{"Discard the note you are writing?"});
        QCOMPARE(dialogs.questions[0].defaultButton, int(No));

        enum { SaveNote, DiscardNote, CancelClose };
        dialogs.questions.clear();
        // QWidget::close() returns false when the close event was refused.
        QVERIFY(!w->close()); // Cancel
        QVERIFY(w->isVisible() && w.inEditMode());
        QCOMPARE(w.questions(), QStringList{"The note you are writing is not saved yet."});
        QCOMPARE(dialogs.questions[0].buttons, QStringList({"Save Note", "Discard", "Cancel"}));

        // A save that is refused must stop the close too, or the title typed so far would go with
        // the window.
        dialogs.choices = {SaveNote}; // refused: the body is empty
        QVERIFY(!w->close());
        QCOMPARE(dialogs.messages.last().text,
                 QString("You must fill the title and the body fields!!!"));
        QVERIFY(w.inEditMode());

        w.bodyEditor()->setPlainText("body");
        dialogs.questions.clear();
        // Two layers are asked about in turn. Save Note moves the draft into the notes in memory,
        // which makes the database changed, and Discard then leaves the file alone.
        dialogs.choices = {SaveNote, Discard}; // then "Save the changes to default.jw?"
        QVERIFY(w->close());
        QCOMPARE(w.questions(), QStringList({"The note you are writing is not saved yet.",
                                             "Save the changes to default.jw?"}));
        QVERIFY(w.titles().contains("draft"));

        // A note opened and left as it was asks nothing.
        TestWindow& again = start(false);
        // The start() before this destroyed the former window, so w must not be used from here on.
        again.titleList()->setFocus();
        again.button("ToolbarButton976")->click();
        QVERIFY(again.inEditMode());
        dialogs.questions.clear();
        again.cancelButton()->click();
        QVERIFY(!again.inEditMode());
        QVERIFY(dialogs.questions.isEmpty());
    }

    // No command runs inside another: a close asked for while the notes are written (by the
    // window manager or an assistive tool) waits until they are.
    void aCloseDuringALongSaveWaitsForIt() {
        base->write("default.jw", FiftyNotes);
        TestWindow& w = start(true);
        // A limit of one note lets this small database count as long work, so the test needs no
        // large file.
        w->setWorkLimits({.busyFromNotes = 1});
        w.newNote("one more", "text");
        bool openDuringWrites = true;
        files.writing = [&] {
            // postEvent takes ownership, so its event must come from new. sendEvent doesn't, and
            // delivers at once within the write, so its event can live on the stack. Both ways of
            // asking are tried at each write.
            QCoreApplication::postEvent(&w.window(), new QCloseEvent);
            QCloseEvent request;
            QCoreApplication::sendEvent(&w.window(), &request);
            openDuringWrites = openDuringWrites && w->isVisible();
        };
        dialogs.fileNames = {base->path("default.jw")};
        w.button("ToolbarButton974")->click();
        // The hook refers to local variables. It must go before the waiting below, where the
        // delayed close may write again, and before cleanup().
        files.writing = {};
        // This stays true if no write took place, so the next check, that the note is in the file,
        // is needed beside it.
        QVERIFY(openDuringWrites);
        QVERIFY(base->read("default.jw").contains("one more~"));
        QTRY_VERIFY(!w->isVisible()); // then the close went on
    }

    // At a first start (no database in the base folder) a save offers the one the next start
    // reads.
    void aFirstSaveOffersTheDefaultDatabase() {
        TestWindow& w = start(false);
        w.newNote("first", "text");
        // The null name cancels the dialog; only the name it offered is of interest.
        dialogs.fileNames = {QString()};
        w.button("ToolbarButton974")->click();
        QCOMPARE(dialogs.fileDialogs.last().fileName, base->path("default.jw"));
    }

    void theRealQuestionAnswersWithTheButtonPressed() {
        QtDialogs real;
        const Question question{
            "Save the changes to default.jw?", {"Save", "Discard", "Cancel"}, Save, Cancel, {}};
        // Must be called before ask(), which doesn't return until the box is answered: the timer
        // fires in the event loop that runs meanwhile. The function is captured by copy because
        // the lambda runs after answerWith has returned.
        auto answerWith = [](const std::function<void(QMessageBox&)>& press) {
            QTimer::singleShot(0, [press] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), QString("Confirm"));
                QCOMPARE(box->text(), QString("Save the changes to default.jw?"));
                press(*box);
            });
        };
        answerWith([](QMessageBox& box) {
            QStringList labels;
            for (QAbstractButton* button : box.buttons())
                labels << button->text();
            // The order of the buttons depends on the platform's style, so the labels are sorted
            // before they are compared.
            labels.sort();
            QCOMPARE(labels, QStringList({"Cancel", "Discard", "Save"}));
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == "Discard")
                    button->click();
            }
        });
        QCOMPARE(real.ask(nullptr, question), int(Discard));
        // Escape must give the Cancel position and Return the Save position, the last two numbers
        // in question.
        answerWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        QCOMPARE(real.ask(nullptr, question), int(Cancel));
        answerWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(real.ask(nullptr, question), int(Save));

        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), QString("File access denied."));
            QCOMPARE(box->informativeText(), QString("/notes/default.jw\nWhat to do."));
            box->accept();
        });
        real.showError(nullptr, "File access denied.", "/notes/default.jw\nWhat to do.");
        // Waits for the box to go, so the test holds whether or not showError returns before it is
        // closed.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

// QTest finds the private slots through the meta-object. As the class is defined in a .cpp file,
// the generated code for it has to be included below.
QTEST_MAIN(NoteSafetyTest)
#include "NoteSafetyTest.moc"
