// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveWindow.h"
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "ItemViews.h"
#include "StatusMessage.h"
#include "MainWindow.h"
#include "SearchDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Record order Bravo, alpha, charlie, delta; the title list shows alpha, Bravo, charlie, delta.
// "common" is in Bravo, alpha and delta.
const QByteArray FourNotes = "Bravo~02/02/2002 - 02:02:02~common one~\r\n"
                             "alpha~01/01/2001 - 01:01:01~common^two~\r\n"
                             "charlie~03/03/2003 - 03:03:03~third~\r\n"
                             "delta~04/04/2004 - 04:04:04~Common four, COMMON five~\r\n";

QStringList Shown(MainWindow& form) {
    QStringList titles;
    const QAbstractItemModel* model = form.ListBox2->model();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}

} // namespace

// Finding notes: stepping through a search's matches, the marks in the viewer, and the filter
// above the title list.
class FindTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;

    std::unique_ptr<MainWindow> start(const QByteArray& notes = FourNotes) {
        base->write("default.jw", notes);
        auto form = std::make_unique<MainWindow>(dialogs, MakeLocaleCollator(), shell, SystemFileOps());
        ShowActive(*form);
        return form;
    }
    static void key(QWidget* target, QKeyCombination key) {
        QApplication::setActiveWindow(target->window());
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    static void search(MainWindow& form, const QString& text) {
        QTimer::singleShot(0, &form.searchDialog(), [&] {
            form.searchDialog().Edit1->setText(text);
            form.searchDialog().SpeedButton1->click();
        });
        form.ToolbarButton9710->click();
    }
    static QString message(MainWindow& form) {
        StatusMessage& label = StatusMessage::of(form);
        return label.isVisible() ? label.text() : QString();
    }
    static QString selected(MainWindow& form) {
        const int row = SelectedRow(*form.ListBox2);
        return row < 0 ? QString() : form.ListBox2->model()->index(row, 0).data().toString();
    }
    static void typeFilter(MainWindow& form, const QString& text) {
        QTest::keyClicks(form.FilterEdit, text);
    }
    // Letters that no key of the test's keyboard has, each typed as a key that gives it.
    static void typeAnyText(MainWindow& form, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, form.FilterEdit, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
    }
    void cleanup() {
        QVERIFY(dialogs.errors.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        base.reset();
    }

    void beforeAnySearchF3OpensTheSearch() {
        auto form = start();
        bool opened = false;
        QTimer::singleShot(0, &form->searchDialog(), [&] {
            opened = QApplication::activeModalWidget() == &form->searchDialog();
            form->searchDialog().SpeedButton2->click();
        });
        key(form->ListBox2, Qt::Key_F3);
        QVERIFY(opened);
        QCOMPARE(selected(*form), QString("alpha"));
    }

    // From the last match the search shows, on through the record order and round again.
    void f3AndShiftF3StepInRecordOrderAndWrap() {
        auto form = start();
        search(*form, "common");
        QCOMPARE(selected(*form), QString("delta"));
        const struct {
            QKeyCombination key;
            QString title;
            QString message;
        } steps[] = {
            {Qt::Key_F3, "Bravo", "Match 1 of 3"},
            {Qt::CTRL | Qt::Key_G, "alpha", "Match 2 of 3"},
            {Qt::Key_F3, "delta", "Match 3 of 3"},
            {Qt::Key_F3, "Bravo", "Match 1 of 3"},
            {Qt::SHIFT | Qt::Key_F3, "delta", "Match 3 of 3"},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_G, "alpha", "Match 2 of 3"},
        };
        for (const auto& step : steps) {
            key(form->ListBox2, step.key);
            QCOMPARE(selected(*form), step.title);
            QCOMPARE(message(*form), step.message);
            QVERIFY2(!form->StatusPanel[1]->isVisible(), "the message takes the panels' place");
            QCOMPARE(QAccessible::queryAccessibleInterface(&StatusMessage::of(*form))
                         ->text(QAccessible::Name),
                     step.message);
        }
        // A title chosen by the user ends the message; the next step goes on from there.
        ClickRow(*form->ListBox2, 2);
        QCOMPARE(message(*form), QString());
        QVERIFY(form->StatusPanel[1]->isVisible());
        key(form->ListBox2, Qt::Key_F3);
        QCOMPARE(selected(*form), QString("delta"));
        QCOMPARE(message(*form), QString("Match 3 of 3"));
        ClickRow(*form->ListBox2, 2);
        key(form->ListBox2, Qt::SHIFT | Qt::Key_F3);
        QCOMPARE(selected(*form), QString("alpha"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void theViewerMarksEveryMatchOfTheSearch() {
        auto form = start();
        search(*form, "common");
        const QList<QTextEdit::ExtraSelection> marks = form->Memo1->extraSelections();
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks[0].cursor.selectedText(), QString("Common"));
        QCOMPARE(marks[1].cursor.selectedText(), QString("COMMON"));
        key(form->ListBox2, Qt::Key_F3);
        QCOMPARE(form->Memo1->extraSelections().size(), 1);
        search(*form, "n^t");
        QCOMPARE(selected(*form), QString("alpha"));
        QCOMPARE(form->Memo1->extraSelections().size(), 1); // a caret is a line break
    }

    void theFilterNarrowsTheListAsItIsTyped() {
        auto form = start();
        QVERIFY(!form->FilterEdit->isVisible());
        QCOMPARE(form->FilterEdit->accessibleName(), QString("Filter"));
        key(form->ListBox2, Qt::CTRL | Qt::Key_L);
        QVERIFY(form->FilterEdit->isVisible());
        QVERIFY(form->FilterEdit->hasFocus());
        typeFilter(*form, "Com");
        QTRY_COMPARE(Shown(*form), (QStringList{"alpha", "Bravo", "delta"}));
        QCOMPARE(form->StatusPanel[1]->text(), QString("Record: 1 / 3 of 4"));
        typeFilter(*form, "mon f");
        QTRY_COMPARE(Shown(*form), (QStringList{"delta"}));
        QCOMPARE(form->StatusPanel[1]->text(), QString("Record: 0 / 1 of 4"));
        QCOMPARE(form->Memo1->toPlainText(), QString("common\ntwo")); // the note stays on view

        key(form->FilterEdit, Qt::Key_Down);
        QVERIFY(form->ListBox2->hasFocus());
        QCOMPARE(selected(*form), QString("delta"));
        QCOMPARE(form->Memo1->toPlainText(), QString("Common four, COMMON five"));
        QCOMPARE(form->Memo1->extraSelections().size(), 2); // the filter's text is marked
        QCOMPARE(form->StatusPanel[1]->text(), QString("Record: 1 / 1 of 4"));

        key(form->ListBox2, Qt::CTRL | Qt::Key_L);
        key(form->FilterEdit, Qt::Key_Escape);
        QVERIFY(!form->FilterEdit->isVisible());
        QCOMPARE(form->FilterEdit->text(), QString());
        QCOMPARE(Shown(*form).size(), 4);
        QCOMPARE(selected(*form), QString("delta"));
        QCOMPARE(form->StatusPanel[1]->text(), QString("Record: 4 / 4"));
        QVERIFY(form->Memo1->extraSelections().isEmpty());
    }

    // The commands act on the note chosen in the filtered list, and the filter is applied again.
    void modifyAndDeleteFromAFilteredList() {
        auto form = start();
        key(form->ListBox2, Qt::CTRL | Qt::Key_L);
        typeFilter(*form, "common");
        QTRY_COMPARE(Shown(*form), (QStringList{"alpha", "Bravo", "delta"}));
        ClickRow(*form->ListBox2, 1);
        form->ToolbarButton976->click();
        QCOMPARE(form->Edit1->text(), QString("Bravo"));
        form->Memo2->setPlainText("no longer");
        form->SpeedButton1->click();
        QTRY_COMPARE(Shown(*form), (QStringList{"alpha", "delta"}));
        QCOMPARE(form->store().records()[0].substr(0, 5), std::string_view("Bravo"));
        QCOMPARE(form->store().records()[0].substr(28), std::string_view("no longer~"));

        ClickRow(*form->ListBox2, 1);
        form->ToolbarButton9711->click(); // answered Yes
        QCOMPARE(form->store().records().count(), 3);
        QCOMPARE(form->store().records().last("delta"), -1);
        QTRY_COMPARE(Shown(*form), (QStringList{"alpha"}));
        QCOMPARE(selected(*form), QString());

        form->New1->trigger();
        form->Edit1->setText("echo");
        form->Memo2->setPlainText("common again");
        form->SpeedButton1->click();
        QTRY_COMPARE(Shown(*form), (QStringList{"alpha", "echo"}));
    }

    // Another database replaces the lists under the filter: it filters the new notes.
    void theFilterFollowsTheDatabaseOpened() {
        auto form = start();
        key(form->ListBox2, Qt::CTRL | Qt::Key_L);
        typeFilter(*form, "common");
        QTRY_COMPARE(Shown(*form), (QStringList{"alpha", "Bravo", "delta"}));
        base->write("other.jw", "x~01/01/2001 - 01:01:01~common~\r\n"
                                "y~01/01/2001 - 01:01:01~rare~\r\n");
        dialogs.fileNames << base->path("other.jw");
        form->ToolbarButton975->click();
        QTRY_COMPARE(Shown(*form), (QStringList{"x"}));
        QCOMPARE(form->StatusPanel[1]->text(), QString("Record: 1 / 1 of 2"));
    }

    // A database in Windows-1252 is filtered in its own bytes.
    void theFilterTakesTheTextInTheNotesEncoding() {
        auto form = start("caf\xe9~01/01/2001 - 01:01:01~cr\xe8me~\r\n"
                          "plain~01/01/2001 - 01:01:01~water~\r\n");
        key(form->ListBox2, Qt::CTRL | Qt::Key_L);
        typeAnyText(*form, QString::fromUtf8("CR\xc3\xa8"));
        QTRY_COMPARE(Shown(*form), (QStringList{QString::fromUtf8("caf\xc3\xa9")}));
        typeAnyText(*form, QString::fromUtf8("\xc5\x91")); // not in the encoding
        QTRY_COMPARE(Shown(*form), QStringList());
    }

    // Typed faster than it is searched, the list ends as the filter of the whole text.
    void fastTypingEndsWithTheFilterOfTheFinalText() {
        QByteArray notes;
        for (int i = 0; i < 30000; ++i)
            notes += "note " + QByteArray::number(i) + "~01/01/2001 - 00:00:00~" +
                     (i % 7 == 0   ? "milk and bread"
                      : i % 3 == 0 ? "mild cheese"
                                   : "water") +
                     "~\r\n";
        auto form = start(notes);
        key(form->ListBox2, Qt::CTRL | Qt::Key_L);
        for (const QChar c : QString("mil"))
            QTest::keyClick(form->FilterEdit, c.toLatin1());
        QTest::keyClick(form->FilterEdit, Qt::Key_Backspace);
        for (const QChar c : QString("lk and b"))
            QTest::keyClick(form->FilterEdit, c.toLatin1());
        QTRY_COMPARE(form->ListBox2->model()->rowCount(), (30000 + 6) / 7);
        QTRY_COMPARE(form->StatusPanel[1]->text(), QString("Record: 1 / 4286 of 30000"));
        for (int row : {0, 1000, 4285})
            QVERIFY(form->ListBox2->model()->index(row, 0).data().toString().startsWith("note "));
    }
};

QTEST_MAIN(FindTest)
#include "FindTest.moc"
