// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "RecordLine.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

// A line is title~time stamp~body~ with CR LF after it, and "^" is a line break in the body. Bravo
// comes first in the file but second in the sorted title list: store index 0 is Bravo, list row 0
// is alpha. The tests below count on that difference.
const QByteArray TwoNotes = "Bravo~02/02/2002 - 02:02:02~second~\r\n"
                            "alpha~01/01/2001 - 01:01:01~first^line~\r\n";

} // namespace

// The note and database commands, driven through the real buttons and menu items.
class CommandsTest : public WindowTestCase {
    Q_OBJECT

private:
    // The file has to be written before the window is made, since the window loads default.jw as
    // it starts.
    TestWindow start(const QByteArray& database) {
        base->write("default.jw", database);
        return TestWindow(dialogs, shell, {.show = TestWindow::Options::Show::Shown});
    }

private slots:
    // Each test gets a base folder of its own, which start() writes into. It is dropped in
    // cleanup(), after the test's window has gone out of scope.
    void init() { freshStart(); }
    void cleanup() { base.reset(); }

    void newNoteGoesToItsSortedPlaceAndTheViewerStays() {
        TestWindow w = start(TwoNotes);
        w.menuItem("New1")->trigger();
        QVERIFY(w.inEditMode());
        QCOMPARE(w.saveNoteButton()->toolTip(), QString("Save Note"));
        QVERIFY(w.titleEditor()->text().isEmpty() && w.bodyEditor()->toPlainText().isEmpty());
        // ToolbarButton975 opens a database, which is off while a note is being written and on
        // again once it is saved.
        QVERIFY(!w.button("ToolbarButton975")->isEnabled());
        w.write("  beta ", "one\ntwo");
        QVERIFY(!w.inEditMode());
        QVERIFY(w.button("ToolbarButton975")->isEnabled());
        // Blanks sort before letters; the selection stays with the title it was on.
        QCOMPARE(w.titles(), QStringList({"  beta ", "alpha", "Bravo"}));
        QCOMPARE(w.viewer()->toPlainText(), QString("first\nline"));
        // alpha was at row 0; the new title went in above it, so the same note is now at row 1.
        QCOMPARE(w.selectedRow(), 1);
        QCOMPARE(w.panelText(1), QString("Record: 1 / 2")); // the counter is left as it was
        // The store appends: after two loaded notes the new one has index 2, although it is first
        // in the list. Fields count from 1: title, time stamp, body. The title keeps its outer
        // blanks and the body's line break is stored as "^".
        const std::string_view line = w.store().records()[2];
        QCOMPARE(QString::fromStdString(ExtractField(line, 1)), QString("  beta "));
        QCOMPARE(QString::fromStdString(ExtractField(line, 3)), QString("one^two"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // A character the file can't hold is named, and the cursor waits before it in the field that
    // holds it ("title" or "body"; none: the cursor is not moved).
    void badNotesAreRefusedAndStayInEditMode_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("position");
        const QString fill = "You must fill the title and the body fields!!!";
        const QString exists = "This note allready exists!!!";
        const QString tilde = "\"~\": the file separates a note's fields with it.";
        const QString caret = "\"^\": the file keeps the body's line breaks as \"^\".";
        // Titles count as the same when they differ only in case or outer blanks. Positions are in
        // UTF-16 units: in "🙂\nx^2" the emoji takes two, the line break one and x one, so the
        // caret is at 4. The title is checked before the body, so the row with a bad character in
        // both names the title. In "x\x1ay" the escape ends before y, which is no hex digit.
        const struct {
            const char* tag;
            QString title;
            QString body;
            QString warning;
            QString field;
            int position;
        } rows[] = {
            {"duplicate by case", "ALPHA", "x", exists, {}, 0},
            {"duplicate by blanks", " \tBravo  ", "x", exists, {}, 0},
            {"empty title", "", "x", fill, {}, 0},
            {"blank title", "   ", "x", fill, {}, 0},
            {"blank body", "new", "  \n \n\t", fill, {}, 0},
            {"tilde in title", "é~b", "x", "The title can't hold " + tilde, "title", 1},
            {"tilde in body", "new", "x~y", "The body can't hold " + tilde, "body", 1},
            {"ctrl-z in body", "new", "x\x1ay",
             "The body can't hold Ctrl-Z: it ends the file for some programs.", "body", 1},
            {"caret in body", "x^2", "🙂\nx^2", "The body can't hold " + caret, "body", 4},
            {"tilde in title before a caret in body", "a~b", "x^2", "The title can't hold " + tilde,
             "title", 1},
        };
        // The rows are kept in an array first so that each can be a plain braced list; the loop
        // turns them into test data.
        for (const auto& row : rows)
            QTest::newRow(row.tag)
                << row.title << row.body << row.warning << row.field << row.position;
    }
    void badNotesAreRefusedAndStayInEditMode() {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, warning);
        QFETCH(QString, field);
        QFETCH(int, position);
        TestWindow w = start(TwoNotes);
        w.newNote(title, body);
        // Exactly one warning, also when both fields are bad.
        QCOMPARE(w.warnings(), QStringList{warning});
        QVERIFY(w.inEditMode());
        // Nothing typed may be lost or tidied by a refusal, and the store still holds the two
        // loaded notes.
        QCOMPARE(w.titleEditor()->text(), title);
        QCOMPARE(w.bodyEditor()->toPlainText(), body);
        QCOMPARE(w.store().records().count(), 2);
        // Rows without a field check no cursor. The edit page's own focusWidget() is asked, which
        // does not depend on the test window being the active one.
        if (field == "body") {
            QCOMPARE(w.editPage().focusWidget(), w.bodyEditor());
            QCOMPARE(w.bodyEditor()->textCursor().position(), position);
        } else if (field == "title") {
            QCOMPARE(w.editPage().focusWidget(), w.titleEditor());
            QCOMPARE(w.titleEditor()->cursorPosition(), position);
        }
    }

    void aTitleKeepsItsCaretsAsTyped() {
        TestWindow w = start(TwoNotes);
        w.newNote("x^2", "squared");
        QVERIFY(w.warnings().isEmpty());
        QVERIFY(w.inBrowseMode());
        // A caret is refused in a body, where it would read back as a line break, but a title
        // holds it unchanged. The new note is the third, so its line is at index 2.
        QCOMPARE(w.store().records()[2].substr(0, 4), std::string_view("x^2~"));
        QVERIFY(w.titles().contains("x^2"));
    }

    void modifyRenamesInPlaceAndMovesTheTimestamp() {
        // In the store the order is Bravo, alpha, charlie; in the list it is alpha, Bravo,
        // charlie.
        TestWindow w = start(TwoNotes + "charlie~03/03/2003 - 03:03:03~third~\r\n");
        w.clickTitle(0); // alpha
        w.button("ToolbarButton976")->click();
        QVERIFY(w.inEditMode());
        QCOMPARE(w.saveNoteButton()->toolTip(), QString("Modify Note"));
        QCOMPARE(w.titleEditor()->text(), QString("alpha"));
        QCOMPARE(w.bodyEditor()->toPlainText(), QString("first\nline"));
        w.write("zulu", "changed");
        QVERIFY(!w.inEditMode());
        // "zulu" would sort last, but a modified note keeps its row and its selection.
        QCOMPARE(w.titles(), QStringList({"zulu", "Bravo", "charlie"}));
        QCOMPARE(w.selectedRow(), 0);
        QCOMPARE(w.viewer()->toPlainText(), QString("changed"));
        // alpha's line was at index 1 and the changed note is still there: it is replaced in
        // place, not deleted and appended. The new time can't be foretold, so the stamp is only
        // checked to differ from the old one and to be the one shown.
        const std::string stamp = ExtractField(w.store().records()[1], 2);
        QVERIFY(stamp != "01/01/2001 - 01:01:01");
        QCOMPARE(w.panelText(2), QString::fromStdString("Created / Modified at: " + stamp));
        QCOMPARE(w.store().records()[0], std::string_view("Bravo~02/02/2002 - 02:02:02~second~"));

        // A modification may take another note's title.
        w.clickTitle(2);
        // charlie, at row 2, takes the title Bravo. A new note with that title would be refused,
        // as badNotesAreRefusedAndStayInEditMode() shows.
        w.button("ToolbarButton976")->click();
        w.write("Bravo", "now a twin");
        QCOMPARE(w.titles(), QStringList({"zulu", "Bravo", "Bravo"}));
        QVERIFY(w.warnings().isEmpty());
    }

    void commandsNeedingASelectionDoNothingWithout() {
        // An empty file gives no notes, so no title can be selected.
        TestWindow w = start("");
        w.button("ToolbarButton976")->click();
        w.button("ToolbarButton9711")->click();
        QVERIFY(!w.inEditMode());
        // Not even the question before a deletion may come up.
        QVERIFY(dialogs.messages.isEmpty());
    }

    // With no note at all the viewer tells how to begin, as a hint that is not its text.
    void anEmptyWindowTellsHowToBegin() {
        TestWindow w = start("");
        const QString hint = "No notes yet: Ctrl+N writes one.";
        QCOMPARE(w.viewer()->placeholderText(), hint);
        // What a screen reader hears of the viewer: its name, and the hint as its description.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w.viewer());
        QCOMPARE(heard->text(QAccessible::Name), QString("Note"));
        QCOMPARE(heard->text(QAccessible::Description), hint);
        // The hint is the placeholder only; as real text it could be taken for a note's body.
        QVERIFY(w.viewer()->toPlainText().isEmpty());
        w.newNote("first", "text");
        // The first note takes the hint away, both the one seen and the one a screen reader hears;
        // deleting the last note brings it back.
        QVERIFY(w.viewer()->placeholderText().isEmpty());
        QVERIFY(w.viewer()->accessibleDescription().isEmpty());
        // The delete button acts on the selected title, so the note is clicked first.
        w.clickTitle(0);
        w.button("ToolbarButton9711")->click(); // Yes
        QCOMPARE(w.viewer()->placeholderText(), hint);
    }

    void deleteShowsTheFollowerOrNothingAtTheEnd() {
        TestWindow w = start(TwoNotes + "charlie~03/03/2003 - 03:03:03~third~\r\n");
        w.clickTitle(0);
        // One queued answer, No, for the first question. Once the queue is empty the test dialogs
        // answer Yes, which the later deletions here rely on.
        dialogs.answers = {false};
        w.button("ToolbarButton9711")->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].kind, MessageKind::Confirmation);
        QCOMPARE(dialogs.messages[0].text, QString("Delete that note?"));
        QCOMPARE(dialogs.messages[0].detail, QString("alpha")); // which note, under it
        // After No all three notes are there and alpha is still shown.
        QCOMPARE(w.titles().size(), 3);
        QCOMPARE(w.viewer()->toPlainText(), QString("first\nline"));

        w.button("ToolbarButton9711")->click(); // Yes
        QCOMPARE(w.titles(), QStringList({"Bravo", "charlie"}));
        QCOMPARE(w.store().records().count(), 2);
        // Bravo followed alpha, so it moves up to row 0 and is selected and shown, and the counter
        // is written anew for the two notes left.
        QCOMPARE(w.selectedRow(), 0);
        QCOMPARE(w.viewer()->toPlainText(), QString("second"));
        QCOMPARE(w.panelText(1), QString("Record: 1 / 2"));

        // charlie is now the last title, so nothing follows it: the selection and the viewer end
        // up empty, while the counter and the time stamp still tell of the deleted note.
        w.clickTitle(1);
        w.button("ToolbarButton9711")->click();
        QCOMPARE(w.titles(), QStringList({"Bravo"}));
        QCOMPARE(w.selectedRow(), -1);
        QVERIFY(w.viewer()->toPlainText().isEmpty());
        QCOMPARE(w.panelText(1), QString("Record: 2 / 2")); // the counter keeps its text
        QCOMPARE(w.panelText(2), QString("Created / Modified at: 03/03/2003 - 03:03:03"));
    }

    // Ctrl+Z brings a deleted note back at its place, selected and shown, and says so; Ctrl+Y
    // and Ctrl+Shift+Z delete it again. On the edit page the keys are the editors' own.
    void undoAndRedoADeletion() {
        // Not UTF-8: the notes are Windows-1252, and so is the title in the message.
        const QByteArray cafe = "caf\xe9~03/03/2003 - 03:03:03~third~";
        // The byte 0xE9 is é in Windows-1252, and alone it would be invalid UTF-8. The escape ends
        // at "~", which is no hex digit.
        TestWindow w = start(TwoNotes + cafe + "\r\n");
        auto* undo = w->findChild<QAction*>("Undo1");
        auto* redo = w->findChild<QAction*>("Redo1");
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        // Copies, because records() gives string views, and the store changes before these lines
        // are compared.
        const std::vector<std::string> loaded = {std::string(w.store().records()[0]),
                                                 std::string(w.store().records()[1]),
                                                 std::string(w.store().records()[2])};
        // Reads the lines afresh at each call, in store order, for comparing with loaded.
        const auto records = [&w] {
            std::vector<std::string> lines;
            for (int i = 0; i < w.store().records().count(); ++i)
                lines.emplace_back(w.store().records()[i]);
            return lines;
        };
        const auto message = [&w] { return w.statusMessage().text(); };

        // Row 2 is the café note, which is last in the list and in the store alike.
        w.clickTitle(2);
        w.button("ToolbarButton9711")->click(); // Yes
        QCOMPARE(w.titles(), QStringList({"alpha", "Bravo"}));
        QVERIFY(undo->isEnabled() && !redo->isEnabled());

        PressKey(w.titleList(), Qt::CTRL | Qt::Key_Z);
        // The whole line is back at its old index, with its old time stamp, not as a new note with
        // the time of now.
        QCOMPARE(records(), loaded);
        QCOMPARE(w.titles(), QStringList({"alpha", "Bravo", "caf\u00e9"}));
        QCOMPARE(w.selectedTitle(), QString("caf\u00e9"));
        QCOMPARE(w.viewer()->toPlainText(), QString("third"));
        QCOMPARE(message(), QString("Deleted note \"caf\u00e9\" restored."));
        // The deletion was the only change, so after one undo there is just a redo left.
        QVERIFY(!undo->isEnabled() && redo->isEnabled());

        PressKey(w.titleList(), Qt::CTRL | Qt::Key_Y);
        QCOMPARE(w.titles(), QStringList({"alpha", "Bravo"}));
        QCOMPARE(message(), QString("Note \"caf\u00e9\" deleted again."));
        // Undone once more, so that Ctrl+Shift+Z has something to redo; it must end as Ctrl+Y did.
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_Z);
        PressKey(w.titleList(), Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(w.titles(), QStringList({"alpha", "Bravo"}));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(records(), (std::vector<std::string>{loaded[0], loaded[1]}));

        w.menuItem("New1")->trigger();
        // Typed key by key, since QLineEdit::setText() would clear the field's undo history and
        // leave Ctrl+Z nothing to take back.
        QTest::keyClicks(w.titleEditor(), "draft");
        // The window's undo has to be off here, or the shortcut could bring back the note instead
        // of reaching the title field.
        QVERIFY(!undo->isEnabled());
        PressKey(w.titleEditor(), Qt::CTRL | Qt::Key_Z);
        QVERIFY(w.inEditMode());
        // The field's own undo took back the typing, and the deleted note stayed deleted.
        QCOMPARE(w.titleEditor()->text(), QString());
        QCOMPARE(w.titles(), QStringList({"alpha", "Bravo"}));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void cancelKeepsTheEditorsTexts() {
        TestWindow w = start(TwoNotes);
        w.menuItem("New1")->trigger();
        w.titleEditor()->setText("draft");
        w.bodyEditor()->setPlainText("unsaved");
        w.cancelButton()->click();
        QVERIFY(!w.inEditMode());
        // Cancelling leaves the edit page but clears neither field; the store is untouched.
        QCOMPARE(w.titleEditor()->text(), QString("draft"));
        QCOMPARE(w.bodyEditor()->toPlainText(), QString("unsaved"));
        QCOMPARE(w.store().records().count(), 2);
        // Leaving the edit page without saving has to turn the commands on again too.
        for (QToolButton* b : {w.button("ToolbarButton973"), w.button("ToolbarButton975"),
                               w.button("ToolbarButton976"), w.button("ToolbarButton974"),
                               w.button("ToolbarButton9711"), w.button("ToolbarButton9710")})
            QVERIFY(b->isEnabled());
    }

    void openMovesTheCurrentPath() {
        TestWindow w = start(TwoNotes);
        base->write("b.jw", "only~04/04/2004 - 04:04:04~b~\r\n");
        // The names queued here answer the file dialogs in turn; an empty name stands for a
        // cancelled dialog.
        dialogs.fileNames = {base->path("b.jw")};
        w.button("ToolbarButton975")->click();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Jotwell - Load database"));
        QCOMPARE(dialogs.fileDialogs[0].filter, QString("Jotwell database (*.jw)"));
        QCOMPARE(dialogs.fileDialogs[0].defaultSuffix, QString("jw"));
        QCOMPARE(w.titles(), QStringList{"only"});
        // The session keeps the full name, the panel shows only the file's own name.
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("b.jw"));
        QCOMPARE(w.panelText(0), QString("b.jw"));

        // A name with no file behind it loads nothing, reports nothing and becomes current.
        dialogs.fileNames = {base->path("none.jw")};
        w.button("ToolbarButton975")->click();
        // The notes on view are still those of b.jw although the path has moved on.
        QCOMPARE(w.titles(), QStringList{"only"});
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("none.jw"));
        QCOMPARE(dialogs.fileDialogs[1].fileName, base->path("b.jw")); // the last name chosen

        // Cancelling changes nothing: the current file remains the one chosen before.
        dialogs.fileNames = {QString()};
        w.button("ToolbarButton975")->click();
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("none.jw"));
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Return in the dialog saves over the database open, whichever dialog chose it.
    void theSaveDialogStartsOnTheCurrentDatabase() {
        TestWindow w = start(TwoNotes);
        base->write("b.jw", "only~04/04/2004 - 04:04:04~b~\r\n");
        // Answers for four dialogs in order: a save cancelled, a save to other.jw, an open of b.jw
        // and a save cancelled.
        dialogs.fileNames = {QString(), base->path("other.jw"), base->path("b.jw"), QString()};
        w.button("ToolbarButton974")->click();
        w.button("ToolbarButton974")->click();
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("other.jw"));
        w.button("ToolbarButton975")->click();
        w.button("ToolbarButton974")->click();
        QCOMPARE(dialogs.fileDialogs.size(), 4);
        // The first save was cancelled, so the second starts on default.jw again. Dialog 2 is the
        // open one. Dialog 3 starts on b.jw, not on other.jw, because opening a database moves the
        // current file just as saving does.
        QCOMPARE(dialogs.fileDialogs[0].fileName, base->path("default.jw"));
        QCOMPARE(dialogs.fileDialogs[1].fileName, base->path("default.jw"));
        QCOMPARE(dialogs.fileDialogs[3].mode, FileDialog::Save);
        QCOMPARE(dialogs.fileDialogs[3].fileName, base->path("b.jw"));
    }

    void saveKeepsABackupAndFailuresKeepThePath() {
        TestWindow w = start(TwoNotes);
        base->write("other.jw", "old content\r\n");
        // Another database is replaced only when the user says so; No writes nothing anywhere.
        dialogs.fileNames = {base->path("other.jw"), base->path("other.jw")};
        w.button("ToolbarButton974")->click();
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Jotwell - Save database"));
        QCOMPARE(dialogs.fileDialogs[0].mode, FileDialog::Save);
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions[0].text, QString("other.jw already exists. Replace it?"));
        // Buttons count from 0. The default is button 1, which keeps the file, so a quick Return
        // replaces nothing.
        QCOMPARE(dialogs.questions[0].defaultButton, 1);
        QCOMPARE(base->read("other.jw"), QByteArray("old content\r\n"));
        // A backup is made only when the file is really replaced, so a refusal leaves none.
        QVERIFY(!QFile::exists(base->path("other.jw.bak")));
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("default.jw"));
        // Button 0 replaces the file.
        dialogs.choices = {0};
        w.button("ToolbarButton974")->click();
        // The notes are written in store order with their CR LF, so the file equals the loaded
        // bytes exactly, and the old content is in the .bak file beside it.
        QCOMPARE(base->read("other.jw"), TwoNotes);
        QCOMPARE(base->read("other.jw.bak"), QByteArray("old content\r\n"));
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("other.jw"));

        dialogs.fileNames = {QString()};
        w.button("ToolbarButton974")->click();
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("other.jw"));

        // "plain" is a file, so no file can be made below it and the save has to fail.
        base->write("plain", "x");
        dialogs.fileNames = {base->path("plain/below.jw")};
        // A marker in the file name panel: had it kept its real text, a panel rewritten with the
        // same name would go unnoticed.
        w.panel(0)->setText("before");
        w.button("ToolbarButton974")->click();
        QCOMPARE(dialogs.errors, QStringList{"A file where a folder was expected."});
        QCOMPARE(QString::fromStdString(w.session().currentFile()), base->path("other.jw"));
        QCOMPARE(w.panelText(0), QString("before"));
    }

    void newDatabaseEmptiesTheListsOnly() {
        TestWindow w = start(TwoNotes);
        // Taken beforehand, because the counter and the time stamp must keep whatever they show
        // while the lists are emptied.
        const QString counter = w.panelText(1);
        const QString stamp = w.panelText(2);
        w.menuItem("NewFile1")->trigger();
        QVERIFY(w.titles().isEmpty());
        QCOMPARE(w.store().records().count(), 0);
        QVERIFY(w.viewer()->toPlainText().isEmpty());
        QCOMPARE(w.panelText(0), QString("N/A"));
        QCOMPARE(w.panelText(1), counter);
        QCOMPARE(w.panelText(2), stamp);
        // With no current file, a later save has to ask for a name instead of writing over
        // default.jw.
        QVERIFY(w.session().currentFile().empty());
        QCOMPARE(base->read("default.jw"), TwoNotes); // no file is touched
    }

    void endToEndTheSavedFileHoldsTheNotes() {
        TestWindow w = start("keep~01/01/2001 - 01:01:01~as it was~\r\n");
        w.newNote("new", "a\nb");
        w.newNote("gone", "soon");
        // Rows are looked up by title, since each new note can shift the sorted list.
        w.clickTitle(w.titles().indexOf("new"));
        w.button("ToolbarButton976")->click();
        w.write("renamed", "c");
        w.clickTitle(w.titles().indexOf("gone"));
        w.button("ToolbarButton9711")->click();
        dialogs.fileNames = {base->path("saved.jw")};
        w.button("ToolbarButton974")->click();

        const QList<QByteArray> lines = base->read("saved.jw").split('\n');
        // Splitting at the line feed leaves a carriage return on each line and an empty piece
        // after the last one: two notes give three pieces.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("keep~01/01/2001 - 01:01:01~as it was~\r"));
        QVERIFY(lines[1].startsWith("renamed~") && lines[1].endsWith("~c~\r"));
        // The time stamp takes 21 characters, 10 for the date, 3 for " - " and 8 for the time, and
        // "~c~" with the carriage return takes 4. With the 8 of "renamed~" that makes 33.
        QCOMPARE(lines[1].size(), QByteArray("renamed~").size() + 21 + 4);
        QVERIFY(lines[2].isEmpty());

        // Loading the saved file again shows that the program can read what it wrote.
        dialogs.fileNames = {base->path("saved.jw")};
        w.button("ToolbarButton975")->click();
        QCOMPARE(w.titles(), QStringList({"keep", "renamed"}));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void exitClosesTheWindow() {
        TestWindow w = start(TwoNotes);
        QVERIFY(w->isVisible());
        w.button("ToolbarButton972")->click();
        QVERIFY(!w->isVisible());
    }

    void realDialogsAreAnsweredByTheirOwnButtons() {
        QtDialogs real;
        // The timer is set before the call that shows the box, because that call blocks. It fires
        // in the box's own event loop, and the function in it presses the button that lets the
        // call return. The other dialogs below are answered the same way.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Confirm"));
            QCOMPARE(box->text(), QString("Delete that note?"));
            box->button(QMessageBox::No)->click();
        });
        // The No button has to come back as false.
        QVERIFY(!real.showMessage(nullptr, MessageKind::Confirmation, "Delete that note?"));
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->informativeText(), QString("alpha"));
            // A label of its own, which a screen reader reads by its name.
            auto* detail = box->findChild<QLabel*>("qt_msgbox_informativelabel");
            // Qt gives the informative text's label this object name.
            QVERIFY(detail && detail->isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(detail)->text(QAccessible::Name),
                     QString("alpha"));
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(real.showMessage(nullptr, MessageKind::Confirmation, "Delete that note?", "alpha"));

        FileDialog save{
            FileDialog::Save, "Jotwell - Save database", "Jotwell database (*.jw)", "jw", {}};
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Jotwell - Save database"));
            box->selectFile(base->path("typed"));
            // QFileDialog makes accept() protected, while QDialog has it public. The call through
            // the base class still runs the file dialog's own version, as accept() is virtual.
            static_cast<QDialog*>(box)->accept();
        });
        QVERIFY(real.runFileDialog(nullptr, save));
        // fileName carries the starting name in and the chosen name out. "typed" had no suffix, so
        // the default one was added.
        QCOMPARE(save.fileName, base->path("typed.jw"));

        // A name chosen elsewhere before does not move where a dialog without a name starts.
        QDir(base->path()).mkdir("elsewhere");
        FileDialog open{FileDialog::Open, "Jotwell - Load database", "Jotwell database (*.jw)",
                        "jw", base->path("elsewhere/x.jw")};
        // Closing the window counts as cancelling, so the call returns false.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!real.runFileDialog(nullptr, open));
        // Cleared, so that this dialog has no name to take its folder from. It must start in the
        // base folder and not in "elsewhere", where the open dialog was.
        save.fileName.clear();
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Canonical paths, so that a temporary folder reached through a symbolic link still
            // compares equal.
            QCOMPARE(box->directory().canonicalPath(), QDir(base->path()).canonicalPath());
            box->reject();
        });
        QVERIFY(!real.runFileDialog(nullptr, save));

        // On a database: in its folder, its name chosen, so that Return saves over it.
        base->write("current.jw", "x");
        save.fileName = base->path("current.jw");
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->directory().canonicalPath(), QDir(base->path()).canonicalPath());
            // The name field of Qt's own file dialog, found by its object name; a native dialog
            // would have no such child.
            auto* name = box->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            // The name may become selected only after the dialog has handled more events, so the
            // check is repeated for a while instead of made once.
            QTRY_COMPARE(name->selectedText(), QString("current.jw"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        // Return alone has to finish the dialog although current.jw exists: a question about
        // replacing it, asked by the dialog itself, would hold this call.
        QVERIFY(real.runFileDialog(nullptr, save));
        QCOMPARE(save.fileName, base->path("current.jw"));
        // Waits until no modal window is left, so that none outlives the test.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

// Widgets need a QApplication, which this main makes, unlike the guiless one. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
