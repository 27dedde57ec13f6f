// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "ColorOnScreen.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "SettingsDialog.h"
#include "TestWindow.h"
#include "WidgetLook.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// One record: title, time stamp and text, each ended by a tilde. The tests also compare files with
// these exact bytes to show that nothing was rewritten.
const QByteArray OneNote = "alpha~01/01/2001 - 01:01:01~first~\r\n";

} // namespace

// The main window reads the settings file when it is first activated, and saves the database
// when it closes if the settings ask for it.
class StartAndExitTest : public WindowTestCase {
    Q_OBJECT

private:
    // A member rather than a local, so cleanup() can destroy the window before the folder even
    // when a check ends the test early.
    std::unique_ptr<TestWindow> form1;

    // Creates the main window and shows it; settings are what the settings dialog holds first.
    void start(const Settings& settings = {}, bool activate = false) {
        // Built hidden, so that the settings are in the dialog before the window is shown and
        // activated. What the file then changes can be told from what was there before.
        TestWindow::Options options;
        options.show = TestWindow::Options::Show::Hidden;
        form1 = std::make_unique<TestWindow>(dialogs, shell, std::move(options));
        form1->settingsDialog().setSettings(settings);
        form1->window().show();
        if (activate) {
            form1->window().activateWindow();
            // A failed check returns from start() alone; the calling test is marked as failed but
            // runs on.
            QVERIFY(QTest::qWaitForWindowActive(&form1->window()));
        }
    }
    // Goes through the menu and the edit page, as a user would, so the database has a change that
    // is not yet on disk.
    void addNote(const QString& title) {
        form1->menuItem("New1")->trigger();
        form1->write(title, "text");
    }
    QStringList files() const { return QDir(base->path()).entryList(QDir::Files); }
    static Settings SavingOnExit() {
        Settings settings;
        settings.saveOnExit = true;
        return settings;
    }

private slots:
    void init() { freshStart(); }
    void cleanup() {
        // The window goes first, while its folder is still there.
        form1.reset();
        base.reset();
    }

    void theFirstActivationReadsTheSettingsAndAppliesThem() {
        // Four lines for the title list (background, font colour, font name, size), four for the
        // viewer and editors, then two lines for the tick boxes.
        base->write("jotwell.dat", "clRed\r\n$FFFFFF\r\nDejaVu Sans Mono\r\n11\r\n"
                                   "clInfoBk\r\nclInfoText\r\nDejaVu Serif\r\n13\r\n1\r\n0\r\n");
        start(SavingOnExit(), true); // a "0" unticks nothing
        // A TColor has red in its lowest byte: clRed is 0x0000FF here and QColor(255, 0, 0) in the
        // palette check below. The editor's two colours have the high bit set, which marks a
        // system colour by its index, so ColorOf() has to resolve them.
        const Look list{0x0000FF, 0xFFFFFF, "DejaVu Sans Mono", 11};
        const Look editor{static_cast<TColor>(0x80000018u), static_cast<TColor>(0x80000017u),
                          "DejaVu Serif", 13};
        // Both flags end up true for different reasons: the "1" ticks one, while the other was
        // ticked by SavingOnExit() and the "0" leaves it so.
        QCOMPARE(form1->settingsDialog().settings(), (Settings{list, editor, true, true}));
        QCOMPARE(LookOf(*form1->titleList()), list);
        QCOMPARE(form1->titleList()->palette().color(QPalette::Base), QColor(255, 0, 0));
        // The viewer and both editors share the second look. The casts give the list one element
        // type.
        for (QWidget* view :
             {static_cast<QWidget*>(form1->viewer()), static_cast<QWidget*>(form1->titleEditor()),
              static_cast<QWidget*>(form1->bodyEditor())}) {
            QCOMPARE(LookOf(*view), editor);
            QCOMPARE(view->palette().color(QPalette::Base), ColorOf(editor.color));
            QCOMPARE(view->font().pointSize(), 13);
        }
        QTRY_VERIFY(form1->titleList()->hasFocus());
        QVERIFY(dialogs.errors.isEmpty());
    }

    // A missing file and an empty one differ: the first leaves the list's look alone, the second
    // still applies the settings the dialog holds.
    void withoutAFileNothingIsApplied_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("no file") << false;
        QTest::newRow("a file of 0 bytes") << true;
    }
    void withoutAFileNothingIsApplied() {
        QFETCH(bool, fileExists);
        if (fileExists)
            base->write("jotwell.dat", "");
        Settings picked;
        picked.list.color = 0x00FF00;
        start(picked, true);
        // An empty file reads nothing but applies what the dialog holds.
        QCOMPARE(LookOf(*form1->titleList()).color, fileExists ? TColor{0x00FF00} : clWindow);
        QCOMPARE(form1->titleList()->palette().color(QPalette::Base) == QColor(0, 255, 0),
                 fileExists);
        // Neither case changes the dialog's own settings.
        QCOMPARE(form1->settingsDialog().settings(), picked);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void aBadLineShowsTheErrorAndAppliesNothing() {
        // The fourth line should be a font size, so reading stops at "big".
        base->write("jotwell.dat", "clRed\r\nclYellow\r\nArial\r\nbig\r\n");
        start({}, true);
        QCOMPARE(dialogs.errors, QStringList{"'big' is not a valid integer value."});
        // The three lines before the bad one have already reached the dialog; the size keeps its
        // default of 8.
        QCOMPARE(form1->settingsDialog().settings().list, (Look{0x0000FF, 0x00FFFF, "Arial", 8}));
        // The views are changed only after the whole file has been read, so the list still has its
        // default look.
        QCOMPARE(LookOf(*form1->titleList()), Look{});
        QVERIFY(form1->titleList()->palette().color(QPalette::Base) != QColor(255, 0, 0));
    }

    void savesTheCurrentFileWithABackupAndDropsTheNoteBeingEdited() {
        base->write("default.jw", OneNote);
        base->write("b.jw", "beta~02/02/2002 - 02:02:02~b~\r\n");
        start(SavingOnExit());
        // Queues the answer for the open dialog that the next click brings up; b.jw then takes the
        // place of default.jw as the current file.
        dialogs.fileNames = {base->path("b.jw")};
        form1->button("ToolbarButton975")->click();
        addNote("gamma");
        // Starts another note and leaves it unfinished in the editors, so closing has to drop it.
        form1->menuItem("New1")->trigger();
        form1->titleEditor()->setText("unsaved");
        form1->bodyEditor()->setPlainText("dropped");
        form1->button("ToolbarButton972")->click();

        QVERIFY(!form1->window().isVisible());
        QCOMPARE(dialogs.fileDialogs.size(), 1); // the open dialog only
        const QByteArray saved = base->read("b.jw");
        // The new note follows the existing record. The check stops at "gamma~" because the stamp
        // after it depends on when the test runs.
        QVERIFY(saved.startsWith("beta~02/02/2002 - 02:02:02~b~\r\ngamma~"));
        QVERIFY(!saved.contains("unsaved"));
        // The backup holds the file as it was before the save, without gamma.
        QCOMPARE(base->read("b.jw.bak"), QByteArray("beta~02/02/2002 - 02:02:02~b~\r\n"));
        QCOMPARE(base->read("default.jw"), OneNote);
        QVERIFY(!base->exists("default.jw.bak"));
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Two ways to have no current file name: New database drops the one in use, and a start
    // without default.jw never had one.
    void withoutACurrentFileTheSaveDialogAsks_data() {
        QTest::addColumn<bool>("newDatabase");
        QTest::newRow("after New database") << true;
        QTest::newRow("started without default.jw") << false;
    }
    void withoutACurrentFileTheSaveDialogAsks() {
        QFETCH(bool, newDatabase);
        if (newDatabase)
            base->write("default.jw", OneNote);
        start(SavingOnExit());
        if (newDatabase)
            form1->menuItem("NewFile1")->trigger();
        addNote("new");
        const QStringList before = files();

        // An empty name stands for a cancelled dialog. Cancelling doesn't keep the window open,
        // unlike a save that fails.
        dialogs.fileNames = {QString()}; // cancelled: the program ends without saving
        form1->window().close();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].mode, FileDialog::Save);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Jotwell - Save database"));
        QVERIFY(!form1->window().isVisible());
        QCOMPARE(files(), before);

        // The closed window still holds its note, so it can be shown and closed again, this time
        // with a name.
        form1->window().show();
        dialogs.fileNames = {base->path("chosen.jw")};
        form1->window().close();
        QVERIFY(!form1->window().isVisible());
        // The new note comes first, so after New database the old "alpha" record is not carried
        // into the file.
        QVERIFY(base->read("chosen.jw").startsWith("new~"));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void aFailedSaveKeepsTheWindowOpen() {
        start(SavingOnExit());
        addNote("kept");
        // A plain file used as a folder in the path below makes the save fail.
        base->write("plain", "x");
        dialogs.fileNames = {base->path("plain/below.jw")};
        form1->window().close();
        QCOMPARE(dialogs.errors, QStringList{"A file where a folder was expected."});
        QVERIFY(form1->window().isVisible());
        // The note is still in memory, so the user can try again under another name.
        QCOMPARE(form1->store().records().count(), 1);
    }

    void untickedWritesNothing() {
        base->write("default.jw", OneNote);
        start();
        addNote("new");
        // With the box unticked, closing asks about the changes instead of saving; the queued 1
        // picks Discard.
        dialogs.choices = {1}; // "Save the changes to default.jw?": Discard
        form1->button("ToolbarButton972")->click();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(!form1->window().isVisible());
        QCOMPARE(base->read("default.jw"), OneNote);
        // Shows that closing left neither a backup nor a settings file behind.
        QCOMPARE(files(), QStringList{"default.jw"});
        QVERIFY(dialogs.fileDialogs.isEmpty());
    }
};

QTEST_MAIN(StartAndExitTest)
#include "StartAndExitTest.moc"
