// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "BaseFolder.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "StatusBarPanel.h"
#include "TestWindow.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

// Checks the main window as a whole: what it shows after the start, how it follows the selection,
// and how its toolbar, panels and dialogs behave. Most tests write a default.jw first and then
// call start(), because the window reads that file while it is made; without the file it starts
// empty. Each window is a local of its test and is gone before cleanup() removes the folder.
// cleanup() also fails a test in which an error was shown, so the tests need not check for that
// themselves.
class MainWindowTest : public WindowTestCase {
    Q_OBJECT

private:
    // A read-ahead passed here is handed over to the window; without one the window gets null and
    // reads the file itself.
    TestWindow start(std::unique_ptr<ReadAhead> startRead = {}) {
        return TestWindow(dialogs, shell, {.startRead = std::move(startRead)});
    }

private slots:
    void init() { freshStart(); }
    void cleanup() {
        QVERIFY(dialogs.errors.isEmpty());
        base.reset();
    }

    // The start database may have been read ahead while the window was made; a read of another
    // file is not taken for it.
    void startsOnTheFirstSortedTitle_data() {
        // Empty means that nothing is read ahead; otherwise the name of the file that is.
        QTest::addColumn<QString>("readAhead");
        QTest::newRow("read at the start") << QString();
        QTest::newRow("read ahead") << "default.jw";
        QTest::newRow("another file read ahead") << "other.jw";
    }
    void startsOnTheFirstSortedTitle() {
        QFETCH(QString, readAhead);
        base->write("default.jw", "Bravo~02/02/2002 - 02:02:02~second^note~\r\n"
                                  "alpha~01/01/2001 - 01:01:01~first~\r\n");
        // Must not turn up in the window, not even when this is the file that was read ahead.
        base->write("other.jw", "other~01/01/2001 - 01:01:01~not this one~\r\n");
        TestWindow w = start(readAhead.isEmpty()
                                 ? nullptr
                                 : std::make_unique<ReadAhead>(base->path(readAhead).toStdString(),
                                                               MakeLocaleCollator()));
        QCOMPARE(w.titleCount(), 2);
        QCOMPARE(w.titleList()->model()->index(0, 0).data().toString(), QString("alpha"));
        QCOMPARE(w.selectedTitle(), QString("alpha"));
        QCOMPARE(w.viewer()->toPlainText(), QString("first"));
        QCOMPARE(w.panelText(0), QString("default.jw"));
        // The position in the sorted list, not in the file, where alpha is the second note.
        QCOMPARE(w.panelText(1), QString("Record: 1 / 2"));
        QCOMPARE(w.panelText(2), QString("Created / Modified at: 01/01/2001 - 01:01:01"));
        // The base folder is kept with its closing slash.
        QCOMPARE(QString::fromStdString(w.session().baseDir()), base->path() + "/");
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("default.jw"));
        QVERIFY(w.inBrowseMode());
        QTRY_VERIFY(w.titleList()->hasFocus());
    }

    // A long list is laid out whole before the window takes keys: End reaches its last title
    // straight after the start (a list laid out in parts between events would select nothing).
    void aLongListReachesItsLastTitleAtOnce() {
        constexpr int Notes = 250000;
        QByteArray bytes;
        // The padding to six digits makes the order of the texts that of the numbers, so "249999"
        // is the last title and "000000" the first. The bodies carry the plain number.
        for (int i = 0; i < Notes; ++i)
            bytes += QByteArray::number(i).rightJustified(6, '0') + "~1~body " +
                     QByteArray::number(i) + "~\r\n";
        base->write("default.jw", bytes);
        TestWindow w = start();
        QTest::keyClick(w.titleList(), Qt::Key_End);
        QCOMPARE(w.selectedTitle(), QString("249999"));
        QCOMPARE(w.viewer()->toPlainText(), QString("body 249999"));
        QCOMPARE(w.panelText(1), QString("Record: 250000 / 250000"));
        QTest::keyClick(w.titleList(), Qt::Key_Home);
        QCOMPARE(w.selectedTitle(), QString("000000"));
        QCOMPARE(w.viewer()->toPlainText(), QString("body 0"));
    }

    // Selects by mouse, by key and through the selection model. The viewer, the panels and the
    // store must follow each time.
    void followsTheUsersSelectionHoweverItIsMade() {
        base->write("default.jw", "a~1~first~\r\nb~2~second^line~\r\nc~3~third~\r\n");
        TestWindow w = start();

        w.clickTitle(1);
        QCOMPARE(w.viewer()->toPlainText(), QString("second\nline"));
        QCOMPARE(w.panelText(1), QString("Record: 2 / 3"));
        // The time stamp is shown as it stands in the file, even when it is no date.
        QCOMPARE(w.panelText(2), QString("Created / Modified at: 2"));

        QTest::keyClick(w.titleList(), Qt::Key_Down);
        QCOMPARE(w.viewer()->toPlainText(), QString("third"));
        QCOMPARE(w.panelText(1), QString("Record: 3 / 3"));

        // An assistive tool selects through the selection model and leaves the current index.
        const QModelIndex first = w.titleList()->model()->index(0, 0);
        // The current index stays on row 2 while row 0 becomes selected. A window that listened
        // only to the current index would go on showing "third".
        w.titleList()->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(w.viewer()->toPlainText(), QString("first"));
        QCOMPARE(w.panelText(1), QString("Record: 1 / 3"));
        QCOMPARE(w.store().titles().selected(), 0);
    }

    // With no file the panels stay blank, but the session already has the path of default.jw as
    // its current file.
    void startsEmptyWithoutADatabase() {
        TestWindow w = start();
        QCOMPARE(w.titleCount(), 0);
        QVERIFY(w.viewer()->toPlainText().isEmpty());
        for (int n = 0; n < 3; ++n)
            QVERIFY(w.panelText(n).isEmpty());
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("default.jw"));
        // A click where there is no row must not bring up a record counter.
        QTest::mouseClick(w.titleList()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w.panelText(1).isEmpty());
    }

    // An existing file of zero bytes is an open database: it gets its name and a count of 0 / 0,
    // unlike a missing file, whose panels stay blank.
    void startsWithAnEmptyDatabase() {
        base->write("default.jw", "");
        TestWindow w = start();
        QCOMPARE(w.titleCount(), 0);
        QCOMPARE(w.panelText(0), QString("default.jw"));
        QCOMPARE(w.panelText(1), QString("Record: 0 / 0"));
        QVERIFY(w.panelText(2).isEmpty());
    }

    void showsTheToolbarInOrder() {
        TestWindow w = start();
        QStringList hints;
        int separators = 0;
        // The hints are gathered in the order of the actions, with "|" for a separator, so one
        // comparison covers order and grouping.
        for (QAction* action : w.toolbar()->actions()) {
            if (action->isSeparator()) {
                hints << "|";
                ++separators;
                continue;
            }
            auto* button = qobject_cast<QToolButton*>(w.toolbar()->widgetForAction(action));
            // Ends the test here for an action that has no tool button; the lines below would use
            // a null pointer.
            QVERIFY(button);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->accessibleName(), button->toolTip());
            hints << button->toolTip();
        }
        QCOMPARE(hints, QStringList({"New", "Open a database", "Modify the selected note",
                                     "Save the database", "Delete the selected note", "|", "Search",
                                     "Settings", "Allways on top", "|", "Export to notepad",
                                     "Print", "|", "About", "Exit"}));
        QCOMPARE(separators, 3);
        QVERIFY(w.button("ToolbarButton978")->isCheckable());
        QCOMPARE(w.button("ToolbarButton973")->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(w.button("ToolbarButton973")->menu()->actions().size(), 3);
        QCOMPARE(w.menuItem("New1")->text(), QString("New note"));
        QCOMPARE(w.menuItem("NewFile1")->text(), QString("New database"));
        QCOMPARE(w.menuItem("MergeFile1")->text(), QString("Merge a database..."));
        QCOMPARE(w->minimumSize(), QSize(543, 259));
        QCOMPARE(w->windowTitle(), QString("Jotwell ( Tamsel Edition )"));
        QCOMPARE(w.titleList()->width(), 185);
        QVERIFY(w.viewer()->isReadOnly());
        QVERIFY(!w.titleList()->accessibleName().isEmpty());
        QVERIFY(!w.viewer()->accessibleName().isEmpty());
    }

    // The counter of a million notes, the time stamp and a long file name at the smallest size;
    // the name whole once there is room.
    void thePanelsFitTheirTexts() {
        // 57 letters and ".jw" make 60 characters, too many for the panel at the smallest size.
        const QString name = QString(57, 'n') + ".jw";
        base->write(name, "alpha~01/01/2001 - 01:01:01~first~\r\n");
        TestWindow w = start();
        dialogs.fileNames << base->path(name);
        w.button("ToolbarButton975")->click();
        // Set by hand, so that the width can be tested without a database of a million notes.
        w.panel(1)->setText("Record: 1000000 / 1000000");
        auto* file = qobject_cast<StatusBarPanel*>(w.panel(0));
        QVERIFY(file);
        // Measures the full text() against the room inside the panel, whatever part of it is
        // drawn. For a shortened name it is therefore false.
        auto whole = [&](int n) {
            const QLabel* panel = w.panel(n);
            return panel->contentsRect().width() >=
                   panel->fontMetrics().horizontalAdvance(panel->text());
        };
        QCOMPARE(w->size(), QSize(543, 259));
        // The layout follows the new text only with later events, so the check is repeated until
        // it holds.
        QTRY_VERIFY(whole(1));
        QVERIFY(whole(2));
        QCOMPARE(w.panelText(2), QString("Created / Modified at: 01/01/2001 - 01:01:01"));
        QVERIFY(!whole(0));
        QVERIFY(w.panel(0)->width() >= 90);
        // The cut lies in the middle: the start of the name and its ending with the extension stay
        // readable.
        QVERIFY(file->shownText().contains(QChar(0x2026)));
        QVERIFY(file->shownText().startsWith("nnn"));
        QVERIFY(file->shownText().endsWith("n.jw"));
        // Only the drawn text is shortened: text() keeps the name and the hint gives the full
        // path.
        QCOMPARE(file->text(), name);
        QCOMPARE(file->toolTip(), base->path(name));

        w->resize(1200, 700);
        QTRY_VERIFY(whole(0));
        QCOMPARE(file->shownText(), name);
        QVERIFY(whole(1) && whole(2));
        // The viewer takes the room; the list keeps its width until the splitter moves.
        QCOMPARE(w.titleList()->width(), 185);
        // 1200 less the 185 of the list leaves about 1000, so the viewer must have taken nearly
        // all the new room.
        QVERIFY(w.viewer()->width() > 900);
        // Handle 1 lies between the two views; QSplitter keeps its handle 0 hidden.
        QVERIFY(!w.in<QSplitter>(w.browsePage(), "Splitter1")->handle(1)->isHidden());

        // Short texts keep the least widths.
        w.menuItem("NewFile1")->trigger();
        w.panel(1)->setText("Record: 1 / 1");
        w->resize(543, 259);
        // Waits for the layout after the resize; the next line relies on it.
        QTRY_COMPARE(w.panel(0)->width(), 90);
        QCOMPARE(w.panel(1)->width(), 100);
        // A new database has no file yet, so there is no path to show.
        QVERIFY(w.panel(0)->toolTip().isEmpty());
    }

    // Without a settings file the views show the window's own font, the toolkit's face at 8
    // points.
    void theViewsStartInTheWindowFont() {
        TestWindow w = start();
        for (QWidget* view :
             QList<QWidget*>{w.titleList(), w.viewer(), w.titleEditor(), w.bodyEditor(),
                             w.in<QLineEdit>(w.searchDialog(), "Edit1")}) {
            QCOMPARE(view->font().pointSize(), 8);
            QCOMPARE(view->font().family(), QApplication::font().family());
        }
    }

    // Enters edit mode, checks both groups of buttons, then leaves it and checks that the first
    // group is back.
    void editModeDisablesTheSixBrowseButtons() {
        TestWindow w = start();
        const QList<QToolButton*> browseOnly = {
            w.button("ToolbarButton973"),  w.button("ToolbarButton975"),
            w.button("ToolbarButton976"),  w.button("ToolbarButton974"),
            w.button("ToolbarButton9711"), w.button("ToolbarButton9710")};
        // These stay usable while a note is written, so none of them may depend on browse mode.
        const QList<QToolButton*> always = {
            w.button("ToolbarButton979"),  w.button("ToolbarButton978"),
            w.button("ToolbarButton9712"), w.button("ToolbarButton971"),
            w.button("ToolbarButton977"),  w.button("ToolbarButton972")};
        w.menuItem("New1")->trigger();
        QVERIFY(w.inEditMode());
        for (QToolButton* b : browseOnly)
            QVERIFY2(!b->isEnabled(), qPrintable(b->toolTip()));
        for (QToolButton* b : always)
            QVERIFY2(b->isEnabled(), qPrintable(b->toolTip()));
        // No answer is prepared here: a note in which nothing was typed is dropped without the
        // discard question.
        w.cancelButton()->click();
        QVERIFY(w.inBrowseMode());
        for (QToolButton* b : browseOnly)
            QVERIFY(b->isEnabled());
    }

    // The search box, the settings dialog and the about box are the window's own, separate
    // windows, hidden until a command shows them.
    void theDialogsComeWithTheWindowHidden() {
        TestWindow w = start();
        for (QDialog* dialog :
             QList<QDialog*>{&w.searchDialog(), &w.settingsDialog(), &w.aboutBox()}) {
            // The window as parent also makes Qt delete the dialogs with it; isWindow() shows that
            // they are still separate windows and not laid out inside it.
            QCOMPARE(dialog->parentWidget(), &w.window());
            QVERIFY(dialog->isWindow());
            QVERIFY(!dialog->isVisible());
        }
        // The about box reaches the desktop through the window's shell opener.
        w.in<QToolButton>(w.aboutBox(), "SpeedButton2")->click();
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(shell.requests[0].target, AboutBox::MakerWebPage());
    }

    void aboutShowsTheBoxModallyAlsoInEditMode() {
        TestWindow w = start();
        w.menuItem("New1")->trigger();
        QWidget* shown = nullptr;
        // The click below blocks until the box closes, so this is queued first. It runs inside the
        // modal loop, notes which window is modal and closes it by its own button.
        QTimer::singleShot(0, &w.aboutBox(), [&] {
            shown = QApplication::activeModalWidget();
            w.in<QToolButton>(w.aboutBox(), "SpeedButton3")->click();
        });
        w.button("ToolbarButton977")->click();
        QCOMPARE(shown, &w.aboutBox());
        QVERIFY(!w.aboutBox().isVisible());
        // The note being written must survive the visit to the box.
        QVERIFY(w.inEditMode());
        QTRY_VERIFY(!qApp->activeModalWidget());
    }

    // The model of the title view reads the titles of the store, so it must be destroyed while the
    // store is still whole. The test looks at the store at the very moment the model goes.
    void theTitleViewGoesBeforeTheNotesItShows() {
        base->write("default.jw", "b~1~first~\r\na~2~second~\r\n");
        TestWindow w = start();
        // Taken beforehand, because the handler runs in the middle of w.destroy().
        MainWindow* gone = &w.window();
        QStringList titlesAtTheEnd;
        // destroyed() is sent from the destructor of the model. The handler fills a local list,
        // which outlives the window because destroy() is called within this test.
        connect(w.titleList()->model(), &QObject::destroyed, [&] {
            const TitleList& titles = gone->store().titles();
            for (int i = 0; i < titles.count(); ++i)
                titlesAtTheEnd << QString::fromStdString(std::string(titles[i]));
        });
        w.destroy();
        // Both titles could still be read, in sorted order although the file has b first. An empty
        // list would mean that the titles were already gone or that the signal never came.
        QCOMPARE(titlesAtTheEnd, (QStringList{"a", "b"}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
