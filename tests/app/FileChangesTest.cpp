// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "StatusMessage.h"
#include "TestWindow.h"
#include "TextFile.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>

#include <memory>

namespace {

// One line of the database: title, date, body, each closed by "~". The notes differ in their title
// alone, so a list of titles is enough to tell which version of the file was read.
QByteArray Note(const char* title) {
    return QByteArray(title) + "~01/01/2001 - 01:01:01~text~\r\n";
}

const QByteArray Before = Note("alpha") + Note("bravo") + Note("charlie");

// Counts the reads of the database from its start.
struct CountedReads : FileOps {
    // Set back to 0 at the end of init(), so a test sees only the reads that come after the window
    // has loaded the file.
    int reads = 0;
    int open(const char* path, int flags, mode_t mode) override {
        // The access mode is masked out and compared, since O_RDONLY is 0 and can't be tested as a
        // bit. Opening the file to write isn't counted, nor is default.jw.bak, whose path ends
        // differently.
        if ((flags & O_ACCMODE) == O_RDONLY && QByteArray(path).endsWith("default.jw"))
            ++reads;
        return FileOps::open(path, flags, mode);
    }
};

} // namespace

// Other programs write the database: each way they do it is followed, with a real event loop
// and real changes on disk.
class FileChangesTest : public WindowTestCase {
    Q_OBJECT

private:
    // Declared before the window, which is given its address: members are destroyed in reverse
    // order, so the counter outlives its user.
    CountedReads files;
    std::unique_ptr<TestWindow> window;

    QStringList titles() const { return window->titles(); }
    QString message() const { return window->statusMessage().text(); }

private slots:
    void init() {
        freshStart();
        files = CountedReads{};
        base->write("default.jw", Before);
        window = std::make_unique<TestWindow>(
            dialogs, shell,
            TestWindow::Options{.files = &files, .show = TestWindow::Options::Show::Shown});
        // Loading the file in the constructor has already been counted; it is taken out here.
        files.reads = 0;
    }
    void cleanup() {
        // Holds for every test of the class: whatever happened to the file, no error dialog may
        // have come up. Warnings belong in the status line.
        QVERIFY(dialogs.errors.isEmpty());
        window.reset();
        base.reset();
    }

    // Nothing unsaved: each change is read again, the selected title kept, no question asked.
    void eachWayOfWritingIsFollowed() {
        TestWindow& w = *window;
        // Row 1 is "bravo", the one title that all the versions below contain, so the selection
        // can be followed through each of them.
        w.store().titles().select(1);
        const QString path = base->path("default.jw");
        const QString reloaded = "default.jw was changed by another program and has been reloaded.";
        // The ways run in this order on one file, each starting from what the one before left: the
        // append adds "echo" to a file that already has "delta".
        const struct {
            const char* way;
            std::function<void()> write;
            QStringList titles;
        } ways[] = {
            {"a rename over it",
             [&] {
                 base->write("new.tmp", Before + Note("delta"));
                 // QFile::rename() doesn't replace an existing file but returns false. The second
                 // half then removes the old file and renames again.
                 QVERIFY(QFile::rename(base->path("new.tmp"), path) ||
                         (QFile::remove(path) && QFile::rename(base->path("new.tmp"), path)));
             },
             {"alpha", "bravo", "charlie", "delta"}},
            {"an append in place",
             [&] {
                 // The file object ends with the lambda, which closes it and writes out what is
                 // still buffered.
                 QFile file(path);
                 QVERIFY(file.open(QIODevice::Append));
                 file.write(Note("echo"));
             },
             {"alpha", "bravo", "charlie", "delta", "echo"}},
            {"a truncate and rewrite",
             [&] { base->write("default.jw", Note("bravo")); },
             {"bravo"}},
            {"a delete and re-create",
             [&] {
                 QVERIFY(QFile::remove(path));
                 // The wait runs the event loop while the file is gone, so the window can notice
                 // the removal before the new file appears.
                 QTest::qWait(50);
                 base->write("default.jw", Note("bravo") + Note("foxtrot"));
             },
             {"bravo", "foxtrot"}},
        };
        for (const auto& way : ways) {
            // The expected text is the same each time. Uncleared, the message of the previous
            // change would satisfy the check.
            w.statusMessage().clear();
            way.write();
            QTRY_COMPARE_WITH_TIMEOUT(titles(), way.titles, 5000);
            QCOMPARE(message(), reloaded);
            // The title is kept, not the row: after the rewrite "bravo" has moved from row 1 to
            // row 0.
            QCOMPARE(w.titleList()->currentIndex().data().toString(), QString("bravo"));
        }
        QVERIFY(dialogs.questions.isEmpty());
    }

    // A file written in steps further apart than the wait for stillness is read once, whole.
    void aFileWrittenInStepsIsReadOnceWhole() {
        QFile file(base->path("default.jw"));
        // Unbuffered, so each note reaches the disk when it is written and not all of them at
        // close().
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        for (const char* title : {"one", "two", "three"}) {
            file.write(Note(title));
            // qWait() keeps the event loop running, so the window has 400 ms after each step in
            // which it could read an unfinished file.
            QTest::qWait(400);
        }
        file.close();
        // The titles are shown sorted, "three" before "two", though the file has them the other
        // way round.
        QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList({"one", "three", "two"}), 5000);
        // The titles are right as soon as one read is done; the extra half second gives a needless
        // second read time to happen and be counted.
        QTest::qWait(500);
        QCOMPARE(files.reads, 1);
    }

    // Our own saves are no news.
    void ourOwnSaveIsNotReadAgain() {
        TestWindow& w = *window;
        // Goes straight to the store, without the edit page, to have something to save.
        w.store().AddNote("delta", "text");
        dialogs.fileNames = {base->path("default.jw")};
        w.button("ToolbarButton974")->click();
        // There is no event to wait for when nothing should happen, so a fixed time is given in
        // which a reload would show itself.
        QTest::qWait(700);
        QCOMPARE(files.reads, 0);
        QVERIFY(message().isEmpty());
    }

    // Unsaved notes are never replaced by the other program's: the save deals with both.
    void unsavedNotesStay() {
        TestWindow& w = *window;
        // This unsaved note is what turns the reload of the other tests into a mere message.
        w.store().AddNote("delta", "text");
        base->write("default.jw", Before + Note("echo"));
        QTRY_COMPARE_WITH_TIMEOUT(
            message(),
            QString("default.jw was changed by another program. Your changes will be merged when "
                    "you save."),
            5000);
        // "delta" is still there and "echo" has not come in: memory and disk stay apart until the
        // save.
        QCOMPARE(titles(), QStringList({"alpha", "bravo", "charlie", "delta"}));

        // Even with the file gone the notes in memory stay, since they may now be the only copy.
        QVERIFY(QFile::remove(base->path("default.jw")));
        QTRY_VERIFY_WITH_TIMEOUT(message().startsWith("default.jw was removed by another program."),
                                 5000);
        QCOMPARE(titles(), QStringList({"alpha", "bravo", "charlie", "delta"}));
    }

    // The note selected in a filtered list stays selected after a reload and after a merge.
    void theSelectionOutlivesAReloadAndAMerge() {
        TestWindow& w = *window;
        w.clickTitle(1);
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        // "r" is in "bravo" and "charlie" but not in "alpha", nor in "delta", "echo" and "golf"
        // added later. The filtered list thus keeps the same two rows while the total grows.
        QTest::keyClicks(w.filterField(), "r");
        QTRY_COMPARE(titles(), QStringList({"bravo", "charlie"}));
        QCOMPARE(w.selectedTitle(), QString("bravo"));

        base->write("default.jw", Before + Note("echo"));
        QTRY_COMPARE_WITH_TIMEOUT(
            message(), QString("default.jw was changed by another program and has been reloaded."),
            5000);
        QTRY_COMPARE(titles(), QStringList({"bravo", "charlie"}));
        QCOMPARE(w.selectedTitle(), QString("bravo"));
        // Row 1 of the 2 that pass the filter, out of 4 notes: the three from the start and
        // "echo".
        QCOMPARE(w.panelText(1), QString("Record: 1 / 2 of 4"));

        w.store().AddNote("delta", "text");
        w.clickTitle(0);
        // Now each side has a note the other lacks, "delta" in memory and "golf" on disk, so the
        // save has to ask.
        base->write("default.jw", Before + Note("echo") + Note("golf"));
        QTRY_VERIFY_WITH_TIMEOUT(message().endsWith("will be merged when you save."), 5000);
        // The answer is given as the number of the choice, and Merge is the first, 0.
        enum { Merge };
        dialogs.fileNames = {base->path("default.jw")};
        dialogs.choices = {Merge};
        w.button("ToolbarButton974")->click();
        // Each note ends in "~\r\n", so this counts notes: alpha, bravo, charlie, echo, golf and
        // delta make 6. "echo" is on both sides and must not be doubled.
        QTRY_COMPARE(base->read("default.jw").count("~\r\n"), 6);
        QTRY_COMPARE(titles(), QStringList({"bravo", "charlie"}));
        QCOMPARE(w.selectedTitle(), QString("bravo"));
        QCOMPARE(w.panelText(1), QString("Record: 1 / 2 of 6"));
    }

    // A database that can't be written says so as it is opened, not first when a save fails.
    void aDatabaseThatCantBeWrittenIsSaidAtLoad() {
        TestWindow& w = *window;
        base->write("locked.jw", Note("kept"));
        // The write permission is taken away before the file is opened, because the warning is
        // expected right after loading, with no save tried.
        QVERIFY(
            QFile::setPermissions(base->path("locked.jw"), QFile::ReadOwner | QFile::ReadGroup));
        dialogs.fileNames = {base->path("locked.jw")};
        w.button("ToolbarButton975")->click();
        QCOMPARE(titles(), QStringList{"kept"});
        QCOMPARE(message(), QString("locked.jw can't be saved: the file is read-only. Save it "
                                    "under another name to keep changes."));
        QVERIFY(w.statusMessage().isVisible());
    }

    // A change while a note is being edited waits until the edit page is left.
    void aChangeWaitsForTheEditPage() {
        TestWindow& w = *window;
        w.titleList()->setFocus();
        // Opens the edit page on the selected note; from here a reload would pull the list away
        // from under the user.
        w.button("ToolbarButton976")->click();
        QVERIFY(w.inEditMode());
        base->write("default.jw", Note("zulu"));
        // Long enough for a reload to show if it weren't held back.
        QTest::qWait(700);
        QCOMPARE(titles(), QStringList({"alpha", "bravo", "charlie"}));
        // Cancelling leaves nothing unsaved, so the change that was held back is now read, without
        // a further change on disk to set it off.
        w.cancelButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList{"zulu"}, 5000);
    }
};

QTEST_MAIN(FileChangesTest)
#include "FileChangesTest.moc"
