// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "BaseFolder.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "TestWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Sends real key events to a main window opened on a database of two notes and checks each command
// by its visible effect. The tests open the window with start() and mostly send keys with press(),
// then read the outcome from the window, from the calls recorded in `dialogs` and `shell`, or from
// `opened`, the modal window the last press brought up. init() and cleanup() surround each test;
// the table test also calls them between its rows, so that what one key left behind can't count
// for the next.
const QByteArray TwoNotes = "Bravo~02/02/2002 - 02:02:02~second~\r\n"
                            "alpha~01/01/2001 - 01:01:01~first~\r\n";

} // namespace

// Every command of the main window from the keyboard, through its real keys.
class KeyboardTest : public WindowTestCase {
    Q_OBJECT

private:
    // The modal window a key opened, closed again at once.
    QWidget* opened = nullptr;

    // The database is written before the window is made, because the window opens default.jw as it
    // starts. In the file Bravo comes first; in the sorted list alpha is row 0 and Bravo row 1.
    TestWindow start() {
        base->write("default.jw", TwoNotes);
        return TestWindow(dialogs, shell);
    }

    // Presses the key in `target`; a modal window it opens is noted and closed.
    void press(QWidget* target, QKeyCombination key) {
        // Cleared first, so a key that opens nothing leaves null here and not the window of an
        // earlier press.
        opened = nullptr;
        QTimer closer;
        closer.setSingleShot(true);
        // A modal window runs its own event loop inside PressKey(), which returns only once that
        // window is closed. This timer fires within that loop, notes the window and closes it;
        // without it the test would hang there.
        connect(&closer, &QTimer::timeout, this, [this] {
            opened = QApplication::activeModalWidget();
            if (opened)
                opened->close();
        });
        // Must be started before the key is sent: after it, PressKey() may already be blocked in
        // the modal loop.
        closer.start(0);
        PressKey(target, key);
        closer.stop();
    }

private slots:
    void init() { freshStart(); }
    // Waits until the last modal window is gone before the folder of the test is released.
    void cleanup() {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        base.reset();
    }

    // Each row gets a fresh folder and window. Its check must fail before the key and hold after
    // it, so the key alone can have caused the effect. A key of the title list is then pressed in
    // the viewer of a second window, where the check must still fail.
    void eachKeyRunsItsCommand() {
        using Check = std::function<bool(TestWindow&)>;
        // The checks also run before the key, while the lists of `dialogs` and `shell` are still
        // empty, so each compares size() before it reads element 0.
        const struct {
            QKeyCombination key;
            bool onTitleList; // the key belongs to the title list; else the whole window
            Check done;
        } keys[] = {
            {Qt::CTRL | Qt::Key_N, false,
             [](TestWindow& f) {
                 // Both ways into edit mode show the same page; the hint of the save button tells
                 // a new note ("Save Note") from a change to an old one ("Modify Note").
                 return f.inEditMode() && f.saveNoteButton()->toolTip() == "Save Note";
             }},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_N, false,
             [](TestWindow& f) { return f.titleCount() == 0 && f.panelText(0) == "N/A"; }},
            {Qt::CTRL | Qt::Key_O, false,
             [this](TestWindow&) {
                 return dialogs.fileDialogs.size() == 1 &&
                        dialogs.fileDialogs[0].mode == FileDialog::Open;
             }},
            {QKeyCombination(Qt::Key_F2), false,
             [](TestWindow& f) {
                 // The start selects row 0 of the sorted list, so the note to modify is alpha,
                 // though Bravo is first in the file.
                 return f.inEditMode() && f.saveNoteButton()->toolTip() == "Modify Note" &&
                        f.titleEditor()->text() == "alpha";
             }},
            {QKeyCombination(Qt::Key_Return), true,
             [](TestWindow& f) { return f.inEditMode() && f.titleEditor()->text() == "alpha"; }},
            {QKeyCombination(Qt::Key_Enter), true,
             [](TestWindow& f) { return f.inEditMode() && f.titleEditor()->text() == "alpha"; }},
            {Qt::CTRL | Qt::Key_S, false,
             [this](TestWindow&) {
                 return dialogs.fileDialogs.size() == 1 &&
                        dialogs.fileDialogs[0].mode == FileDialog::Save;
             }},
            {QKeyCombination(Qt::Key_Delete), true,
             [this](TestWindow& f) {
                 // The question alone would not prove the deletion; the count must also have gone
                 // from 2 to 1.
                 return dialogs.messages.size() == 1 &&
                        dialogs.messages[0].text == "Delete that note?" && f.titleCount() == 1;
             }},
            {Qt::CTRL | Qt::Key_F, false,
             [this](TestWindow& f) { return opened == &f.searchDialog(); }},
            {Qt::CTRL | Qt::Key_Comma, false,
             [this](TestWindow& f) { return opened == &f.settingsDialog(); }},
            {Qt::CTRL | Qt::Key_T, false,
             [](TestWindow& f) {
                 // The pressed look of the button and the flag of the real window are separate
                 // states, so both are checked.
                 return f.button("ToolbarButton978")->isChecked() &&
                        f->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
             }},
            {Qt::CTRL | Qt::Key_E, false,
             [this](TestWindow& f) {
                 // baseDir() ends with a slash, so the file name is joined to it directly.
                 return shell.requests.size() == 1 &&
                        shell.requests[0].target ==
                            QString::fromStdString(f.session().baseDir()) + "notes.txt";
             }},
            {Qt::CTRL | Qt::Key_P, false,
             [this](TestWindow&) { return dialogs.printDialogs == 1; }},
            {QKeyCombination(Qt::Key_F1), false,
             [this](TestWindow& f) { return opened == &f.aboutBox(); }},
            {Qt::CTRL | Qt::Key_Q, false, [](TestWindow& f) { return !f->isVisible(); }},
        };
        for (const auto& row : keys) {
            // Undoes the init() that ran before the test or in the previous row. The previous
            // row's window is a local of the loop body and is already gone by now.
            cleanup();
            init();
            const QString name = QKeySequence(row.key).toString();
            TestWindow w = start();
            // Guards against a check that holds from the start and would pass with a dead key.
            QVERIFY2(!row.done(w), qPrintable(name));
            // Focus arrives with later events; the key is sent only once the list has it.
            QTRY_VERIFY(w.titleList()->hasFocus());
            press(w.titleList(), row.key);
            QVERIFY2(row.done(w), qPrintable(name));
            QVERIFY2(dialogs.errors.isEmpty(), qPrintable(name));
            // Keys of the title list belong to it alone.
            if (row.onTitleList) {
                // The first window goes before its folder does, and before a second one is made.
                w.destroy();
                cleanup();
                init();
                TestWindow other = start();
                other.viewer()->setFocus();
                press(other.viewer(), row.key);
                QVERIFY2(!row.done(other), qPrintable(name));
            }
        }
    }

    // In edit mode the browse-only commands are off, keys and all; the others still work.
    void browseKeysAreOffInEditMode() {
        TestWindow w = start();
        w.menuItem("New1")->trigger();
        QTest::keyClicks(w.titleEditor(), "draft");
        // Each of these has a visible effect in browse mode, so the checks below can tell that it
        // did nothing here.
        for (QKeyCombination key :
             {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::SHIFT | Qt::Key_N, Qt::CTRL | Qt::Key_O,
              QKeyCombination(Qt::Key_F2), Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_F}) {
            press(w.titleEditor(), key);
            const QString name = QKeySequence(key).toString();
            QVERIFY2(w.inEditMode(), qPrintable(name));
            // A new note would start with an empty title, so the kept text shows that Ctrl+N did
            // not begin another one.
            QCOMPARE(w.titleEditor()->text(), QString("draft"));
            QVERIFY2(!opened, qPrintable(name));
        }
        // No file dialog rules out Ctrl+O and Ctrl+S; two titles rule out Ctrl+Shift+N, which
        // would leave 0.
        QVERIFY(dialogs.fileDialogs.isEmpty());
        QCOMPARE(w.titleCount(), 2);
        QVERIFY(!w.menuItem("New1")->isEnabled());
        QVERIFY(!w.menuItem("NewFile1")->isEnabled());

        press(w.titleEditor(), Qt::CTRL | Qt::Key_T);
        QVERIFY(w.button("ToolbarButton978")->isChecked());
        press(w.titleEditor(), QKeyCombination(Qt::Key_F1));
        QCOMPARE(opened, &w.aboutBox());

        dialogs.choices = {0}; // "Discard the note you are writing?" Yes
        w.cancelButton()->click();
        QVERIFY(w.menuItem("New1")->isEnabled());
        // Once the draft is discarded the key works again, and the empty title shows that nothing
        // of "draft" was carried over.
        press(w.titleList(), Qt::CTRL | Qt::Key_N);
        QVERIFY(w.inEditMode());
        QVERIFY(w.titleEditor()->text().isEmpty());
    }

    // Ctrl+Return saves and Escape cancels, from the title as well as from the body. The test goes
    // through a refused save, a real one, then a change that is first kept and then discarded.
    void editPageKeysSaveAndCancel() {
        TestWindow w = start();
        press(w.titleList(), Qt::CTRL | Qt::Key_N);
        // An empty note is refused by the save button's own warning.
        press(w.titleEditor(), Qt::CTRL | Qt::Key_Return);
        QVERIFY(w.inEditMode());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("You must fill the title and the body fields!!!"));

        QTest::keyClicks(w.titleEditor(), "charlie");
        w.bodyEditor()->setFocus();
        QTest::keyClicks(w.bodyEditor(), "third");
        press(w.bodyEditor(), Qt::CTRL | Qt::Key_Return);
        QVERIFY(!w.inEditMode());
        // The two notes of the file and the new one.
        QCOMPARE(w.titleCount(), 3);
        // The focus has to return to the list by itself, so that the next key works without a
        // click.
        QVERIFY(w.titleList()->hasFocus());

        press(w.titleList(), QKeyCombination(Qt::Key_F2));
        QVERIFY(w.inEditMode());
        QTest::keyClicks(w.bodyEditor(), " changed");
        press(w.bodyEditor(), QKeyCombination(Qt::Key_Escape));
        QVERIFY(w.inEditMode()); // asked, and No keeps the note
        QCOMPARE(dialogs.questions.last().text, QString("Discard the note you are writing?"));
        dialogs.choices = {0};
        press(w.bodyEditor(), QKeyCombination(Qt::Key_Escape));
        QVERIFY(!w.inEditMode());
        // The body of alpha as it was stored, without the typed " changed".
        QCOMPARE(w.viewer()->toPlainText(), QString("first"));
        // Still only the warning about empty fields: the discard question is recorded in
        // `questions`, not here.
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void aDoubleClickOnATitleModifiesIt() {
        TestWindow w = start();
        // Row 1 is Bravo. The place is taken before any click and used again for the second press.
        const QRect second = w.titleList()->visualRect(w.titleList()->model()->index(1, 0));
        // What the window system sends for a double click: a click, then a second press that is
        // a double click.
        w.clickTitle(1);
        // A single click only selects; otherwise the double click would prove nothing.
        QVERIFY(!w.inEditMode());
        // This local hides the method press() for the rest of the test. An item view takes its
        // mouse events through the viewport, so the position is relative to that and the event is
        // sent there.
        QMouseEvent press(QEvent::MouseButtonDblClick, second.center(),
                          w.titleList()->viewport()->mapToGlobal(second.center()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.titleList()->viewport(), &press);
        QVERIFY(w.inEditMode());
        QCOMPARE(w.saveNoteButton()->toolTip(), QString("Modify Note"));
        QCOMPARE(w.titleEditor()->text(), QString("Bravo"));
    }

    // The menu shows the keys of its items; the hints keep their texts.
    void theNewMenuShowsItsKeys() {
        TestWindow w = start();
        QCOMPARE(w.menuItem("New1")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(w.menuItem("NewFile1")->shortcut(), QKeySequence("Ctrl+Shift+N"));
        QCOMPARE(w.button("ToolbarButton975")->toolTip(), QString("Open a database"));
        QCOMPARE(w.button("ToolbarButton978")->toolTip(), QString("Allways on top"));
    }

    // Ctrl+F, the text, Return: the search runs as the Search button runs it.
    void searchFromTheKeyboard() {
        TestWindow w = start();
        // Queued before Ctrl+F, because that key press returns only when the search dialog has
        // closed. The typing runs inside the dialog's own loop, and Return ends it.
        QTimer::singleShot(0, &w.searchDialog(), [&] {
            QTest::keyClicks(w.in<QLineEdit>(w.searchDialog(), "Edit1"), "second");
            QTest::keyClick(w.in<QLineEdit>(w.searchDialog(), "Edit1"), Qt::Key_Return);
        });
        QTest::keyClick(w.titleList(), Qt::Key_F, Qt::ControlModifier);
        // "second" stands only in the body of Bravo, so the selection must move from row 0 to row
        // 1.
        QCOMPARE(w.viewer()->toPlainText(), QString("second"));
        QCOMPARE(w.selectedRow(), 1);
        QVERIFY(dialogs.messages.isEmpty());
    }
};

// Supplies main() with a QApplication. The include after it brings in the meta-object code, needed
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
