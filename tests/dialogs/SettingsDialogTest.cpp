// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDialog.h"
#include "BaseFolder.h"
#include "ColorOnScreen.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "NamedChild.h"
#include "SearchDialog.h"
#include "TestWindow.h"
#include "WidgetLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Drives the settings dialog through a main window and checks three places: the dialog's previews,
// the window's views and the file jotwell.dat in the base folder. A test calls start(), queues
// answers for the colour and font pickers in the inherited `dialogs`, and hands its steps to
// inSettings(), which clicks the Settings button and runs them while the dialog is modal. Save
// writes the file and passes the looks on; Abort does neither, but the dialog keeps the picks.
// init() and cleanup() give each test a new start. The last test needs no window, as it answers
// Qt's own pickers.
const QByteArray StartingFile = "-2147483643\r\n-2147483640\r\nMS Sans Serif\r\n8\r\n"
                                "-2147483643\r\n-2147483640\r\nMS Sans Serif\r\n8\r\n0\r\n0\r\n";

// A default QColor is invalid, so leaving out the colour makes an answer in which only the font
// was picked and the last member, colorPicked, is false.
FontDialog FontAnswer(const QString& family, int size, QColor color = {}) {
    return {QFont(family, size), color, color.isValid()};
}

// What a view shows of a look, and the look it holds.
struct Shown {
    // The first four members are read from the widget's palette and font, and `look` is the one it
    // holds. Comparing both catches a view that holds a new look but still paints the old one, or
    // the reverse.
    QColor base;
    QColor text;
    QString family;
    int size;
    Look look;
    // Compares member by member, which lets QCOMPARE set whole lists of views against each other.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const QWidget& view) {
    return {view.palette().color(QPalette::Base), view.palette().color(QPalette::Text),
            view.font().family(), view.font().pointSize(), LookOf(view)};
}

// The dialog's buttons and tick boxes by their names, and its two previews.
constexpr const char* ListColor = "SpeedButton1";
constexpr const char* ListFont = "SpeedButton2";
constexpr const char* EditorColor = "SpeedButton3";
constexpr const char* EditorFont = "SpeedButton4";
constexpr const char* Save = "SpeedButton5";
constexpr const char* Abort = "SpeedButton6";
constexpr const char* MinimizeOnStartup = "CheckBox1";
constexpr const char* SaveOnExit = "CheckBox2";

QToolButton* Button(const SettingsDialog& dialog, const char* name) {
    return NamedChild<QToolButton>(dialog, name);
}
QCheckBox* TickBox(const SettingsDialog& dialog, const char* name) {
    return NamedChild<QCheckBox>(dialog, name);
}
QListWidget* ListPreview(const SettingsDialog& dialog) {
    return NamedChild<QListWidget>(dialog, "ListBox1");
}
QPlainTextEdit* EditorPreview(const SettingsDialog& dialog) {
    return NamedChild<QPlainTextEdit>(dialog, "Memo1");
}

} // namespace

// The settings dialog, opened through the main window's Settings command.
class SettingsDialogTest : public WindowTestCase {
    Q_OBJECT

private:
    // Held by pointer so that start() can build the window inside a test and cleanup() can destroy
    // it again. form3 points into it and is valid only as long as this window lives.
    std::unique_ptr<TestWindow> form1;
    SettingsDialog* form3 = nullptr; // form1's own

    void start() {
        TestWindow::Options options;
        // The window is built hidden and shown below, once its dialog has been fetched, so that
        // start() itself can wait for it to become active.
        options.show = TestWindow::Options::Show::Hidden;
        // The window works with the same `dialogs` object as the tests, so answers queued after
        // start() still reach its pickers.
        form1 = std::make_unique<TestWindow>(dialogs, shell, std::move(options));
        form3 = &form1->settingsDialog();
        form1->window().show();
        form1->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form1->window()));
    }
    // The viewer, the two editors and the search field take the editor look.
    QList<QWidget*> editors() const {
        return {form1->viewer(), form1->titleEditor(), form1->bodyEditor(),
                form1->in<QLineEdit>(form1->searchDialog(), "Edit1")};
    }
    // The title list comes first, then the four editors, which makes five entries. Taken before
    // and after a step, the lists show whether any view changed.
    QList<Shown> mainWindowLook() const {
        QList<Shown> shown{ShownBy(*form1->titleList())};
        for (QWidget* editor : editors())
            shown << ShownBy(*editor);
        return shown;
    }

    // Opens the settings dialog with the Settings button and runs steps in it. Returns whether
    // the dialog was still open after them; it is then closed with Abort.
    bool inSettings(const std::function<void(SettingsDialog&)>& steps) {
        bool leftOpen = false;
        // Set up before the click below, which opens the dialog modally and returns only when it
        // has closed. The steps run from the timer in between.
        QTimer::singleShot(0, this, [&] {
            // The steps run only if the settings dialog is the modal window, so they can't work on
            // a dialog that didn't open.
            const bool shown = QApplication::activeModalWidget() == form3;
            if (shown)
                steps(*form3);
            // Noted before the click on Abort, which would hide the difference between a dialog
            // that closed itself and one left open.
            leftOpen = form3->isVisible();
            if (leftOpen)
                Button(*form3, Abort)->click();
            // Comes last because a failed QVERIFY leaves the callback at once; any earlier, it
            // could skip the close and leave the click below waiting. A failed check within the
            // steps leaves only the steps, so the dialog is still closed.
            QVERIFY(shown);
        });
        form1->button("ToolbarButton979")->click();
        return leftOpen;
    }

private slots:
    void init() { freshStart(); }
    void cleanup() {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The window is destroyed before the base folder it works in is let go.
        form1.reset();
        base.reset();
    }

    void opensOnTheStartingSettingsWithNoteOneSelected() {
        start();
        QCOMPARE(form3->windowTitle(), QString("Settings"));
        QCOMPARE(form3->size(), QSize(264, 301));
        QCOMPARE(NamedChild<QGroupBox>(*form3, "GroupBox1")->title(), QString("Display settings"));
        QCOMPARE(NamedChild<QGroupBox>(*form3, "GroupBox2")->title(),
                 QString("Startup / Shutdown events"));
        QStringList buttons;
        for (const char* name : {ListColor, ListFont, EditorColor, EditorFont, Save, Abort}) {
            const QToolButton* b = Button(*form3, name);
            buttons << b->text();
            QCOMPARE(b->focusPolicy(), Qt::TabFocus);
        }
        QCOMPARE(buttons, QStringList({"List Color", "List Text attributes", "Editor Color",
                                       "Editor text attributes", "Save", "Abort"}));
        QCOMPARE(TickBox(*form3, MinimizeOnStartup)->text(), QString("Minimize on startup"));
        QCOMPARE(TickBox(*form3, SaveOnExit)->text(), QString("Save database on exit"));
        // Six sample notes; rows count from 0, so row 5 is note #6.
        QCOMPARE(ListPreview(*form3)->count(), 6);
        QCOMPARE(ListPreview(*form3)->item(5)->text(), QString("note #6"));
        QCOMPARE(EditorPreview(*form3)->toPlainText(), QString("This is a sample note"));

        inSettings([](SettingsDialog& dialog) {
            // Asks the dialog, not the application, for its focus widget, which gives an answer
            // even when the window isn't active.
            QCOMPARE(dialog.focusWidget(), EditorPreview(dialog));
            Button(dialog, Abort)->click();
        });
        // Each round leaves row 3, note #4, selected. The second round then shows that opening the
        // dialog selects note #1 again.
        for (int opening = 0; opening < 2; ++opening) {
            inSettings([](SettingsDialog& dialog) {
                QCOMPARE(ListPreview(dialog)->currentItem()->text(), QString("note #1"));
                // Nothing has been picked or read from a file, so the settings are the default
                // ones.
                QCOMPARE(dialog.settings(), Settings{});
                QCOMPARE(ShownBy(*EditorPreview(dialog)).base, ColorOf(clWindow));
                QCOMPARE(ShownBy(*ListPreview(dialog)).text, ColorOf(clWindowText));
                QCOMPARE(ListPreview(dialog)->font().pointSize(), 8);
                QVERIFY(!TickBox(dialog, MinimizeOnStartup)->isChecked() &&
                        !TickBox(dialog, SaveOnExit)->isChecked());
                ListPreview(dialog)->setCurrentRow(3);
            });
        }
        // Three openings that each ended with Abort have left no file.
        QVERIFY(!base->exists("jotwell.dat"));
    }

    void saveWritesTheFileAndGivesTheLookToTheMainWindow() {
        start();
        dialogs.colors = {QColor(255, 0, 0), QColor(0, 0, 128)};
        // Answers are used up in the order of the clicks. The editor's font button is clicked
        // before the list's, so the serif font is for the editor and the monospaced one for the
        // list.
        dialogs.fonts = {FontAnswer("DejaVu Serif", 14, QColor(0, 0, 255)),
                         FontAnswer("DejaVu Sans Mono", 10)};
        const bool leftOpen = inSettings([](SettingsDialog& dialog) {
            Button(dialog, ListColor)->click();   // list colour: red
            Button(dialog, EditorColor)->click(); // editor colour: navy
            Button(dialog, EditorFont)->click();  // editor font, blue text
            Button(dialog, ListFont)->click();    // list font; the picker still has blue
            TickBox(dialog, SaveOnExit)->setChecked(true);
            Button(dialog, Save)->click();
        });
        QVERIFY(!leftOpen);
        QCOMPARE(QString::fromStdString(form3->folder()), base->path() + "/");
        // The lines are colour, text colour, face and size for the list, the same four for the
        // editor, then the two tick boxes as 0 or 1. A TColor has red in its lowest byte: red is
        // 255, blue 0xFF0000 or 16711680, and navy 0x800000 or 8388608.
        QCOMPARE(base->read("jotwell.dat"),
                 QByteArray("255\r\n16711680\r\nDejaVu Sans Mono\r\n10\r\n"
                            "8388608\r\n16711680\r\nDejaVu Serif\r\n14\r\n"
                            "0\r\n1\r\n"));
        // The list's text is blue too, although its own font answer held no colour: the picker
        // carried over the blue confirmed for the editor.
        const Look list{0x0000FF, 0xFF0000, "DejaVu Sans Mono", 10};
        const Look editor{0x800000, 0xFF0000, "DejaVu Serif", 14};
        QCOMPARE(LookOf(*form1->titleList()), list);
        QCOMPARE(form1->titleList()->palette().color(QPalette::Base), QColor(255, 0, 0));
        for (QWidget* view : editors()) {
            QCOMPARE(LookOf(*view), editor);
            QCOMPARE(ShownBy(*view).base, QColor(0, 0, 128));
            QCOMPARE(ShownBy(*view).text, QColor(0, 0, 255));
            QCOMPARE(ShownBy(*view).family, QString("DejaVu Serif"));
            QCOMPARE(ShownBy(*view).size, 14);
        }
        QVERIFY(dialogs.errors.isEmpty());
    }

    void tabReachesEveryControlAndSpacePressesSave() {
        start();
        QList<QWidget*> visited;
        QWidget* focusAfterClick = nullptr;
        QWidget* backFromMemo = nullptr;
        const bool leftOpen = inSettings([&](SettingsDialog& dialog) {
            // Keys reach the focus widget only in an active window, so the test waits for the
            // dialog to become active before it sends any.
            dialog.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            // The buttons take the focus from Tab only, so this click must leave it in the memo.
            // No colour answer is queued, and the file compared at the end shows that the click
            // changed no setting.
            QTest::mouseClick(Button(dialog, EditorColor), Qt::LeftButton);
            focusAfterClick = QApplication::focusWidget();
            // Notes where the focus is and then presses Tab, ten times. The entry added after the
            // loop is the memo again, which closes the circle and shows that Tab leaves the memo
            // instead of typing a tab into it.
            for (int n = 0; n < 10; ++n) {
                visited << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            visited << QApplication::focusWidget();
            // Shift+Tab from the first stop has to wrap round to the last one, the editor's font
            // button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backFromMemo = QApplication::focusWidget();
            // From the editor's font button five Tabs pass the memo, the list and the two tick
            // boxes, and end on Save.
            for (int n = 0; n < 5; ++n)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Button(dialog, Save));
            QTest::keyClick(Button(dialog, Save), Qt::Key_Space);
        });
        QCOMPARE(focusAfterClick, EditorPreview(*form3));
        QList<QWidget*> tabOrder;
        // The memo stands at both ends because the recorded path comes back to where it began.
        for (const char* name : {"Memo1", "ListBox1", MinimizeOnStartup, SaveOnExit, Save, Abort,
                                 ListColor, ListFont, EditorColor, EditorFont, "Memo1"})
            tabOrder << NamedChild<QWidget>(*form3, name);
        QCOMPARE(visited, tabOrder);
        QCOMPARE(backFromMemo, Button(*form3, EditorFont));
        QVERIFY(!leftOpen);
        QCOMPARE(base->read("jotwell.dat"), StartingFile);
    }

    void saveWithoutChangesWritesTheStartingValues() {
        start();
        QVERIFY(!inSettings([](SettingsDialog& dialog) { Button(dialog, Save)->click(); }));
        // The untouched colours are written as the system colours clWindow, -2147483643, and
        // clWindowText, -2147483640, and not as the shades they have on screen.
        QCOMPARE(base->read("jotwell.dat"), StartingFile);
    }

    void abortKeepsThePicksInThePreviewButAppliesNothing() {
        start();
        // Taken before any pick, to show afterwards that Abort changed no view.
        const QList<Shown> before = mainWindowLook();
        dialogs.colors = {QColor(0, 128, 0)};
        dialogs.fonts = {FontAnswer("DejaVu Serif", 20)};
        inSettings([](SettingsDialog& dialog) {
            Button(dialog, ListColor)->click();
            Button(dialog, EditorFont)->click();
            TickBox(dialog, MinimizeOnStartup)->setChecked(true);
            Button(dialog, Abort)->click();
        });
        QVERIFY(!base->exists("jotwell.dat"));
        QCOMPARE(mainWindowLook(), before);
        // The picks stay in the dialog's own settings. Only green is set, so the value is 0x008000
        // whichever end red is at; it is the 32768 that the file starts with further down.
        QCOMPARE(form3->settings().list.color, TColor{0x008000});
        QCOMPARE(form3->settings().editor.fontName, std::string("DejaVu Serif"));
        QVERIFY(TickBox(*form3, MinimizeOnStartup)->isChecked());

        // They are what the dialog shows next time, and what a Save then writes.
        inSettings([](SettingsDialog& dialog) {
            QCOMPARE(ShownBy(*ListPreview(dialog)).base, QColor(0, 128, 0));
            Button(dialog, Save)->click();
        });
        QVERIFY(base->read("jotwell.dat").startsWith("32768\r\n"));
        // This Save had no new picks, so the font can only come from the visit that was aborted.
        QCOMPARE(LookOf(*form1->bodyEditor()).fontName, std::string("DejaVu Serif"));
    }

    void aBoldUnderlinedPickChangesOnlyColourFaceAndSize() {
        start();
        FontDialog styled = FontAnswer("DejaVu Serif", 16);
        // A look has fields for colours, face and size but none for styles, so these three must be
        // lost on the way to both the preview and the main window.
        styled.font.setBold(true);
        styled.font.setUnderline(true);
        styled.font.setStrikeOut(true);
        dialogs.fonts = {styled};
        inSettings([](SettingsDialog& dialog) {
            Button(dialog, ListFont)->click();
            Button(dialog, Save)->click();
        });
        // The casts give the two lists one common pointer type, which a braced list in a range-for
        // needs.
        for (QWidget* view : {static_cast<QWidget*>(ListPreview(*form3)),
                              static_cast<QWidget*>(form1->titleList())}) {
            QCOMPARE(view->font().family(), QString("DejaVu Serif"));
            QCOMPARE(view->font().pointSize(), 16);
            QVERIFY(!view->font().bold());
            QVERIFY(!view->font().underline());
            QVERIFY(!view->font().strikeOut());
        }
        // No colour was picked: the picker's colour, the window text, goes on.
        QCOMPARE(LookOf(*form1->titleList()).fontColor, clWindowText);
        QVERIFY(base->read("jotwell.dat")
                    .startsWith("-2147483643\r\n-2147483640\r\nDejaVu Serif\r\n16\r\n"));
    }

    void pickersOpenOnWhatWasLastConfirmedInThem() {
        start();
        FontDialog styled = FontAnswer("DejaVu Serif", 12, QColor(0, 128, 0));
        // Italic has no place in a look, but the picker should still remember it; that sets the
        // picker's own memory apart from the settings.
        styled.font.setItalic(true);
        // An invalid colour, or nullopt for a font, stands for a picker that was cancelled.
        dialogs.colors = {QColor(1, 2, 3), QColor()};
        dialogs.fonts = {styled, std::nullopt};
        inSettings([](SettingsDialog& dialog) {
            Button(dialog, ListColor)->click();   // confirmed
            Button(dialog, EditorColor)->click(); // cancelled
            Button(dialog, EditorFont)->click();  // confirmed
            Button(dialog, ListFont)->click();    // cancelled
            Button(dialog, Abort)->click();
        });
        // The second colour picker was opened for the editor, yet starts on the colour just
        // confirmed for the list. The pickers go by their last confirmed value, not by the setting
        // they are about to change.
        QCOMPARE(dialogs.colorDialogs, QList<QColor>({Qt::black, QColor(1, 2, 3)}));
        QCOMPARE(dialogs.fontDialogs.size(), 2);
        QCOMPARE(dialogs.fontDialogs[0].font, QFont("MS Sans Serif", 8));
        QCOMPARE(dialogs.fontDialogs[0].color, ColorOf(clWindowText));
        // The remembered font is the whole answer, italic included, though the look took only its
        // face and size.
        QCOMPARE(dialogs.fontDialogs[1].font, styled.font);
        QCOMPARE(dialogs.fontDialogs[1].color, QColor(0, 128, 0));
        // The cancelled pickers changed nothing.
        QCOMPARE(form3->settings().editor.color, clWindow);
        // The colour picked as red 1, green 2, blue 3 reads 0x030201 because red is in the lowest
        // byte. The list's font picker was cancelled, so the remembered green text colour doesn't
        // reach the list.
        QCOMPARE(form3->settings().list, (Look{0x030201, clWindowText, "MS Sans Serif", 8}));
        QCOMPARE(form3->settings().editor, (Look{clWindow, 0x008000, "DejaVu Serif", 12}));
    }

    void aSaveThatFailsShowsTheErrorAndKeepsTheDialogOpen() {
        // The window's base folder becomes a plain file once the window has taken it.
        QVERIFY(QDir(base->path()).mkdir("plain"));
        // The window takes the working directory as its base folder, so the directory must be
        // changed before start() builds the window.
        QDir::setCurrent(base->path("plain"));
        start();
        // Leaves the folder before it is removed and replaced, so that the process isn't working
        // in a folder that is gone.
        QDir::setCurrent(base->path());
        QVERIFY(QDir(base->path("plain")).removeRecursively());
        // A plain file now has the folder's name, so the path exists but nothing can be saved
        // inside it.
        base->write("plain", "x");
        const QList<Shown> before = mainWindowLook();
        dialogs.colors = {QColor(255, 255, 0)};
        const bool leftOpen = inSettings([this](SettingsDialog& dialog) {
            Button(dialog, ListColor)->click();
            Button(dialog, Save)->click();
            QCOMPARE(dialogs.errors, QStringList{"A file where a folder was expected."});
            // The pick is still in the preview after the failed save, so the user can try again or
            // abort.
            QCOMPARE(ShownBy(*ListPreview(dialog)).base, QColor(255, 255, 0));
        });
        QVERIFY(leftOpen);
        // The views are unchanged, so the new look reaches the main window only after the file has
        // been written.
        QCOMPARE(mainWindowLook(), before);
    }

    void realPickersAreAnsweredByTheirOwnButtons() {
        QtDialogs real;
        QColor color = Qt::black;
        // Queued before the call below, which blocks while the colour dialog is open. The callback
        // finds the dialog as the active modal window, sets a colour and accepts it.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->setCurrentColor(QColor(10, 20, 30));
            box->accept();
        });
        QVERIFY(real.runColorDialog(nullptr, color));
        QCOMPARE(color, QColor(10, 20, 30));

        FontDialog font{QFont("DejaVu Sans", 8), QColor(Qt::black), false};
        QTimer::singleShot(0, [] {
            // The modal window is a dialog that has the QFontDialog as a child, so the font part
            // has to be looked up inside it.
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            box->findChild<QFontDialog*>()->setCurrentFont(QFont("DejaVu Serif", 15));
            // A second timer for the colour dialog that the click below opens. It must be queued
            // before that click, which doesn't return until the colour dialog has closed.
            QTimer::singleShot(0, [] {
                auto* colors = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(colors);
                colors->setCurrentColor(QColor(200, 0, 0));
                colors->accept();
            });
            // Searching direct children only passes over buttons that lie deeper, within the font
            // dialog, and takes the outer dialog's own button. OK is clicked after the colour has
            // been accepted, so the result holds both picks.
            box->findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
            box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(real.runFontDialog(nullptr, font));
        QCOMPARE(font.font.family(), QString("DejaVu Serif"));
        QCOMPARE(font.font.pointSize(), 15);
        QVERIFY(font.colorPicked);
        QCOMPARE(font.color, QColor(200, 0, 0));

        // Escape in Qt's part of the font dialog cancels the whole dialog.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            // The key goes to the inner QFontDialog, not to the outer window; the call must still
            // return false, and no modal window may stay behind.
            QTest::keyClick(box->findChild<QFontDialog*>(), Qt::Key_Escape);
        });
        QVERIFY(!real.runFontDialog(nullptr, font));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
