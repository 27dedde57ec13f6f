// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "ItemViews.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fcntl.h>

#include <cerrno>
#include <functional>
#include <string_view>

namespace {

// The titles are in alphabetical order, so rows and records agree. The caret in the last body is a
// line break, which the list of deleted notes shows as a space.
const QByteArray Pastries = DatabaseBytes({
    "Apple pie~01/01/2001 - 01:01:01~flour and butter~",
    "Banana bread~02/02/2002 - 02:02:02~ripe bananas~",
    "Cherry tart~03/03/2003 - 03:03:03~sour cherries^and sugar~",
});

// The texts of a list's column, row by row.
QStringList Column(const QTableView& list, int column) {
    // Reads the model the view shows, so rows hidden by the dialog's filter are not in the result.
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        texts << list.model()->index(row, column).data().toString();
    return texts;
}

QStringList Headers(const QTableView& list) {
    QStringList texts;
    for (int column = 0; column < list.model()->columnCount(); ++column)
        texts << list.model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QPushButton* Button(const QDialog& dialog, const char* name) {
    return NamedChild<QPushButton>(dialog, name);
}

// Opens a modal dialog with open, acts on it once it shows, and closes it if act left it open.
// Whether a dialog showed.
bool WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
    bool shown = false;
    // Queued before open is called, because open does not return while a modal dialog runs; the
    // timer fires in that dialog's event loop.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        act(*dialog);
        // Some commands close the dialog themselves, as restoring an earlier version does.
        // Otherwise it must be rejected here, or open would never return.
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    // When open showed no dialog, the timer has not fired yet. It has to fire now, while shown and
    // act, which it holds by reference, still exist.
    QTest::qWait(0);
    return shown && !QApplication::activeModalWidget();
}

// Reading the history fails with an error that the error box names.
struct UnreadableHistory : FileOps {
    int open(const char* path, int flags, mode_t mode) override {
        // O_ACCMODE masks out flags such as O_CREAT and leaves the access mode. Opening the
        // history for writing therefore still works, and just a read-only open fails.
        if (std::string_view(path).ends_with(".history") && (flags & O_ACCMODE) == O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return FileOps::open(path, flags, mode);
    }
};

} // namespace

// The history's two dialogs, opened by their keys as a user does.
class HistoryTest : public WindowTestCase {
    Q_OBJECT

private:
    TestWindow start(const QByteArray& database, FileOps* files = nullptr) {
        base->write("default.jw", database);
        return TestWindow(dialogs, shell, {.files = files});
    }
    // Deletes the notes of these titles and saves.
    static void deleteAndSave(TestWindow& w, const QStringList& titles) {
        // The row is looked up anew for each title, since each deletion moves up the rows below
        // it. With "Banana bread" gone, "Cherry tart" is at row 1 and not 2.
        for (const QString& title : titles) {
            w.clickTitle(w.titles().indexOf(title));
            w.button("ToolbarButton9711")->click();
        }
        w.button("ToolbarButton974")->click();
    }
    // Presses the key of a dialog's command in target (none: the title list), acting on the
    // dialog as above.
    static bool openWith(TestWindow& w, QKeyCombination key,
                         const std::function<void(QDialog&)>& act, QWidget* target = nullptr) {
        return WhileOpen([&] { PressKey(target ? target : w.titleList(), key); }, act);
    }
    static bool openDeletedNotes(TestWindow& w, const std::function<void(QDialog&)>& act) {
        return openWith(w, Qt::CTRL | Qt::SHIFT | Qt::Key_T, act);
    }
    static bool openHistory(TestWindow& w, const std::function<void(QDialog&)>& act) {
        return openWith(w, Qt::CTRL | Qt::Key_H, act);
    }
    // "Plan~01/02/2003 - 04:05:06~one~" and more, then "Plan" modified to "two", then renamed
    // "Plan B" with "three".
    TestWindow startWithPlan(const QByteArray& more = {}) {
        // Plan is written first, so it is record 0 whatever more holds.
        return start(DatabaseBytes({"Plan~01/02/2003 - 04:05:06~one~"}) + more);
    }
    static void writePlanTwice(TestWindow& w) {
        // The first element names its type because a bare pair of braces gives the compiler
        // nothing to deduce from; the second takes the same type.
        for (const auto& [title, body] : {std::pair("Plan", "two"), {"Plan B", "three"}}) {
            // Both rounds find the note as "Plan", since the first keeps the title and the second
            // changes it. Afterwards no note has that title, so this can run once per window.
            w.clickTitle(w.titles().indexOf("Plan"));
            w.button("ToolbarButton976")->click();
            w.write(title, body);
        }
    }

private slots:
    void init() { freshStart(); }
    // Recorded errors are not checked here, because one of the tests provokes an error on purpose.
    void cleanup() { base.reset(); }

    void deletedNotesAreFilteredAndRestored() {
        TestWindow w = start(Pastries);
        deleteAndSave(w, {"Banana bread", "Cherry tart"});
        QVERIFY(openDeletedNotes(w, [&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Deleted notes"));
            auto* list = NamedChild<QTableView>(d, "DeletedList");
            auto* filter = NamedChild<QLineEdit>(d, "FilterEdit");
            QCOMPARE(d.focusWidget(), filter);
            QCOMPARE(Headers(*list), QStringList({"Title", "Deleted", "Text"}));
            // The latest deletion comes first: Cherry tart was deleted after Banana bread.
            QCOMPARE(Column(*list, 0), QStringList({"Cherry tart", "Banana bread"}));
            QCOMPARE(Column(*list, 2), QStringList({"sour cherries and sugar", "ripe bananas"}));
            // This filter works within the key press, so the next check needs no wait. It finds
            // the note by its body and ignores case.
            QTest::keyClicks(filter, "RIPE");
            QCOMPARE(Column(*list, 0), QStringList({"Banana bread"}));
            // No row was clicked, so the button acts on the row the dialog selected by itself. The
            // main window shows the restored note while the dialog stays open.
            Button(d, "RestoreButton")->click();
            QCOMPARE(w.selectedTitle(), QString("Banana bread"));
            QCOMPARE(w.viewer()->toPlainText(), QString("ripe bananas"));
            QCOMPARE(w.statusMessage().text(), QString("Note \"Banana bread\" restored."));
            // The filter still says "RIPE" and its one match has been restored. Cherry tart is
            // still deleted but hidden until the filter is cleared.
            QCOMPARE(list->model()->rowCount(), 0);
            QVERIFY(!Button(d, "RestoreButton")->isEnabled());
            QVERIFY(NamedChild<QLabel>(d, "EmptyLabel")->isVisibleTo(&d));
            filter->clear();
            QCOMPARE(Column(*list, 0), QStringList({"Cherry tart"}));
        }));
        QCOMPARE(w.titles(), QStringList({"Apple pie", "Banana bread"}));
        QVERIFY(w.warnings().isEmpty());
    }

    void aTakenTitleIsNotRestored() {
        TestWindow w = start(Pastries);
        deleteAndSave(w, {"Banana bread"});
        // Differs from the deleted title in case alone, which is enough for the title to count as
        // taken.
        w.newNote("banana BREAD", "another");
        QVERIFY(openDeletedNotes(w, [&](QDialog& d) {
            Button(d, "RestoreButton")->click();
            // A refused restore leaves the note in the list, so it can be tried again after a
            // rename.
            QCOMPARE(NamedChild<QTableView>(d, "DeletedList")->model()->rowCount(), 1);
        }));
        QCOMPARE(w.warnings(), QStringList({"There is a note titled \"Banana bread\" already: "
                                            "rename it, then restore this one."}));
        // Apple pie, Cherry tart and the new note.
        QCOMPARE(w.titleCount(), 3);
    }

    void forgettingTheHistoryAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        // The answer is the place of the chosen button, 0 for yes and 1 for no; left is the number
        // of deleted notes listed afterwards.
        QTest::newRow("yes") << 0 << 0;
        QTest::newRow("no") << 1 << 1;
    }
    void forgettingTheHistoryAsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, left);
        TestWindow w = start(Pastries);
        deleteAndSave(w, {"Banana bread"});
        // Must be set before the dialog opens, as the question is asked while the click on the
        // button is still running.
        dialogs.choices = {answer};
        QVERIFY(openDeletedNotes(w, [&](QDialog& d) {
            Button(d, "ForgetButton")->click();
            QCOMPARE(NamedChild<QTableView>(d, "DeletedList")->model()->rowCount(), left);
        }));
        QCOMPARE(w.questions(),
                 QStringList({"Forget the history of default.jw? Deleted notes and earlier "
                              "versions can't be restored afterwards."}));
        // Opened a second time to see that the answer holds beyond the dialog that asked, and that
        // the list was not just emptied on screen.
        QVERIFY(openDeletedNotes(w, [&](QDialog& d) {
            QCOMPARE(NamedChild<QTableView>(d, "DeletedList")->model()->rowCount(), left);
            QCOMPARE(NamedChild<QLabel>(d, "EmptyLabel")->isVisibleTo(&d), left == 0);
        }));
    }

    void theHistoryOfANoteListsItsVersionsOldestFirst() {
        TestWindow w = startWithPlan();
        writePlanTwice(w);
        QVERIFY(openHistory(w, [&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("History of Plan B"));
            auto* list = NamedChild<QTableView>(d, "VersionList");
            QCOMPARE(d.focusWidget(), list);
            QCOMPARE(Headers(*list), QStringList({"When", "Text"}));
            // The note is followed through its change of title: the version as loaded, the new
            // text, then the new title and text.
            QCOMPARE(Column(*list, 1), QStringList({"Plan: one", "Plan: two", "Plan B: three"}));
            // The version as loaded is dated by its own time stamp.
            QCOMPARE(Column(*list, 0).first(),
                     QLocale().toString(QDateTime({2003, 2, 1}, {4, 5, 6}), QLocale::ShortFormat));
            // The version before the present one is selected at first. Row 2 is the note as it
            // stands, so there is nothing to restore from it and the button is disabled.
            QCOMPARE(SelectedRow(*list), 1);
            ClickRow(*list, 2);
            QVERIFY(!Button(d, "RestoreButton")->isEnabled());
            ClickRow(*list, 0);
            QCOMPARE(NamedChild<QPlainTextEdit>(d, "VersionText")->toPlainText(),
                     QString("Plan\n\none"));
            // Unlike the dialog of deleted notes, this one closes once it has restored.
            Button(d, "RestoreButton")->click();
            QVERIFY(!d.isVisible());
        }));
        // The whole record comes back, with its old title and its old time stamp, not the time of
        // restoring.
        QCOMPARE(w.store().records()[0], std::string_view("Plan~01/02/2003 - 04:05:06~one~"));
        QCOMPARE(w.titles(), QStringList({"Plan"}));
        QCOMPARE(w.selectedTitle(), QString("Plan"));
        QCOMPARE(w.statusMessage().text(), QString("Note \"Plan\" restored."));
    }

    void aCopyTakesTheVersionsDateInItsTitle_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("free") << false;
        QTest::newRow("taken") << true;
    }
    void aCopyTakesTheVersionsDateInItsTitle() {
        QFETCH(bool, taken);
        // The stamp 01/02/2003 has the day first, so the date is 1 February. It is written in the
        // locale's short form, as the program is expected to do.
        const QString proposed =
            "Plan (" + QLocale().toString(QDate(2003, 2, 1), QLocale::ShortFormat) + ")";
        // When another note has the proposed title already, the copy gets a number after it,
        // starting at 2.
        const QString title = taken ? proposed + " 2" : proposed;
        TestWindow w =
            startWithPlan(taken ? DatabaseBytes({proposed.toUtf8() + "~01/01/2001 - 01:01:01~x~"})
                                : QByteArray());
        writePlanTwice(w);
        QVERIFY(openHistory(w, [&](QDialog& d) {
            ClickRow(*NamedChild<QTableView>(d, "VersionList"), 0);
            Button(d, "CopyButton")->click();
        }));
        // A copy is a note of its own, so the present version stays beside it under its later
        // title.
        QVERIFY(w.titles().contains("Plan B"));
        QCOMPARE(w.selectedTitle(), title);
        QCOMPARE(w.viewer()->toPlainText(), QString("one"));
        QCOMPARE(w.statusMessage().text(), "Note \"" + title + "\" restored as a copy.");
    }

    void theKeysOpenTheDialogsOnlyOnTheBrowsePage() {
        TestWindow w = start(Pastries);
        w.clickTitle(0);
        // Collects the titles of both dialogs in one string, so a single comparison shows which
        // opened and in what order.
        QString titles;
        QVERIFY(openDeletedNotes(w, [&](QDialog& d) { titles += d.windowTitle(); }));
        QVERIFY(openHistory(w, [&](QDialog& d) { titles += " | " + d.windowTitle(); }));
        QCOMPARE(titles, QString("Deleted notes | History of Apple pie"));
        // Leaves the browse page for the editor. The keys are then pressed in the title field,
        // where a user would be typing.
        w.menuItem("New1")->trigger();
        for (const auto& [name, key] :
             {std::pair("DeletedNotes1", Qt::CTRL | Qt::SHIFT | Qt::Key_T),
              {"History1", Qt::CTRL | Qt::Key_H}}) {
            QVERIFY(!NamedChild<QAction>(w.window(), name)->isEnabled());
            QVERIFY(!openWith(
                w, key, [](QDialog&) {}, w.titleEditor()));
        }
    }

    void theTitleListsMenuHoldsTheNoteCommands() {
        TestWindow w = start(Pastries);
        QStringList texts;
        for (const QAction* action : w.titleList()->actions())
            texts << action->text();
        // The empty texts are separators.
        QCOMPARE(texts, QStringList({"Modify the selected note", "Delete the selected note", "",
                                     "Undo the last note command", "Redo the note command undone",
                                     "", "History of this note...", "Deleted notes..."}));
        QCOMPARE(w.titleList()->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Shift+F10 opens it, and the Menu key, which the desktop hands to the focused control
        // as a context menu event; its first command is active, for a screen reader to say.
        const std::function<void()> presses[] = {
            [&] {
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {5, 5}, {5, 5});
                QApplication::sendEvent(w.titleList(), &menuKey);
            },
            [&] { PressKey(w.titleList(), Qt::SHIFT | Qt::Key_F10); },
            [&] { PressKey(w.titleList(), Qt::Key_Menu); },
        };
        for (const auto& press : presses) {
            // Stays -1 until the timer has run, 0 means that it found no menu, and a larger value
            // is the number of entries. This keeps a menu that failed to open apart from a check
            // made too early.
            qsizetype shown = -1;
            QString active;
            // Set up before the press, since an open context menu holds the press until it closes.
            QTimer::singleShot(0, qApp, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                shown = menu ? menu->actions().size() : 0;
                if (!menu)
                    return;
                // Looks at the active entry one turn of the event loop later, when the menu has
                // had time to choose it. Closing the menu is what lets the press return.
                QTimer::singleShot(0, menu, [&, menu] {
                    if (menu->activeAction())
                        active = menu->activeAction()->text();
                    menu->close();
                });
            });
            press();
            QTRY_VERIFY(shown >= 0);
            QCOMPARE(shown, texts.size());
            QCOMPARE(active, texts.front());
        }
    }

    void aHistoryThatCantBeReadIsAnError() {
        // Declared before the window, which is given a pointer to it, so that it outlives the
        // window.
        UnreadableHistory files;
        TestWindow w = start(Pastries, &files);
        // Deleting and saving go through in spite of the unreadable history; the error comes when
        // the dialog is asked for, and the dialog does not open.
        deleteAndSave(w, {"Banana bread"});
        QVERIFY(!openDeletedNotes(w, [](QDialog&) {}));
        QCOMPARE(dialogs.errors.size(), 1);
    }
};

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
