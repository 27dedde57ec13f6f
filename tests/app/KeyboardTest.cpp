// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveWindow.h"
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "ItemViews.h"
#include "MainWindow.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "AboutBox.h"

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

const QByteArray TwoNotes = "Bravo~02/02/2002 - 02:02:02~second~\r\n"
                            "alpha~01/01/2001 - 01:01:01~first~\r\n";

} // namespace

// Every command of the main window from the keyboard, through its real keys.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;
    // The modal window a key opened, closed again at once.
    QWidget* opened = nullptr;

    std::unique_ptr<MainWindow> start() {
        base->write("default.jw", TwoNotes);
        auto form = std::make_unique<MainWindow>(dialogs, MakeLocaleCollator(), shell, SystemFileOps());
        ShowActive(*form);
        return form;
    }

    // Presses the key in `target`; a modal window it opens is noted and closed.
    void press(QWidget* target, QKeyCombination key) {
        // As the window manager does after a modal window or a new native window; offscreen
        // nobody does.
        QApplication::setActiveWindow(target->window());
        opened = nullptr;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, this, [this] {
            opened = QApplication::activeModalWidget();
            if (opened)
                opened->close();
        });
        closer.start(0);
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        closer.stop();
    }

    static int titleCount(MainWindow& form) { return form.ListBox2->model()->rowCount(); }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
        shell.requests.clear();
    }
    void cleanup() {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        base.reset();
    }

    void eachKeyRunsItsCommand() {
        using Check = std::function<bool(MainWindow&)>;
        const struct {
            QKeyCombination key;
            bool onTitleList; // the key belongs to the title list; else the whole window
            Check done;
        } keys[] = {
            {Qt::CTRL | Qt::Key_N, false,
             [](MainWindow& f) { return f.inEditMode() && f.SpeedButton1->toolTip() == "Save Note"; }},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_N, false,
             [](MainWindow& f) { return titleCount(f) == 0 && f.StatusPanel[0]->text() == "N/A"; }},
            {Qt::CTRL | Qt::Key_O, false,
             [this](MainWindow&) {
                 return dialogs.fileDialogs.size() == 1 &&
                        dialogs.fileDialogs[0].mode == FileDialog::Open;
             }},
            {QKeyCombination(Qt::Key_F2), false,
             [](MainWindow& f) {
                 return f.inEditMode() && f.SpeedButton1->toolTip() == "Modify Note" &&
                        f.Edit1->text() == "alpha";
             }},
            {QKeyCombination(Qt::Key_Return), true,
             [](MainWindow& f) { return f.inEditMode() && f.Edit1->text() == "alpha"; }},
            {QKeyCombination(Qt::Key_Enter), true,
             [](MainWindow& f) { return f.inEditMode() && f.Edit1->text() == "alpha"; }},
            {Qt::CTRL | Qt::Key_S, false,
             [this](MainWindow&) {
                 return dialogs.fileDialogs.size() == 1 &&
                        dialogs.fileDialogs[0].mode == FileDialog::Save;
             }},
            {QKeyCombination(Qt::Key_Delete), true,
             [this](MainWindow& f) {
                 return dialogs.messages.size() == 1 &&
                        dialogs.messages[0].text == "Delete that note?" && titleCount(f) == 1;
             }},
            {Qt::CTRL | Qt::Key_F, false, [this](MainWindow& f) { return opened == &f.searchDialog(); }},
            {Qt::CTRL | Qt::Key_Comma, false, [this](MainWindow& f) { return opened == &f.settingsDialog(); }},
            {Qt::CTRL | Qt::Key_T, false,
             [](MainWindow& f) {
                 return f.ToolbarButton978->isChecked() &&
                        f.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
             }},
            {Qt::CTRL | Qt::Key_E, false,
             [this](MainWindow& f) {
                 return shell.requests.size() == 1 &&
                        shell.requests[0].target == QString::fromStdString(f.BaseDir) + "notes.txt";
             }},
            {Qt::CTRL | Qt::Key_P, false, [this](MainWindow&) { return dialogs.printDialogs == 1; }},
            {QKeyCombination(Qt::Key_F1), false,
             [this](MainWindow& f) { return opened == &f.aboutBox(); }},
            {Qt::CTRL | Qt::Key_Q, false, [](MainWindow& f) { return !f.isVisible(); }},
        };
        for (const auto& row : keys) {
            cleanup();
            init();
            const QString name = QKeySequence(row.key).toString();
            auto form = start();
            QVERIFY2(!row.done(*form), qPrintable(name));
            QTRY_VERIFY(form->ListBox2->hasFocus());
            press(form->ListBox2, row.key);
            QVERIFY2(row.done(*form), qPrintable(name));
            QVERIFY2(dialogs.errors.isEmpty(), qPrintable(name));
            // Keys of the title list belong to it alone.
            if (row.onTitleList) {
                form.reset();
                cleanup();
                init();
                auto other = start();
                other->Memo1->setFocus();
                press(other->Memo1, row.key);
                QVERIFY2(!row.done(*other), qPrintable(name));
            }
        }
    }

    // In edit mode the six browse-only commands are off, keys and all; the others still work.
    void browseKeysAreOffInEditMode() {
        auto form = start();
        form->New1->trigger();
        QTest::keyClicks(form->Edit1, "draft");
        for (QKeyCombination key :
             {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::SHIFT | Qt::Key_N, Qt::CTRL | Qt::Key_O,
              QKeyCombination(Qt::Key_F2), Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_F}) {
            press(form->Edit1, key);
            const QString name = QKeySequence(key).toString();
            QVERIFY2(form->inEditMode(), qPrintable(name));
            QCOMPARE(form->Edit1->text(), QString("draft"));
            QVERIFY2(!opened, qPrintable(name));
        }
        QVERIFY(dialogs.fileDialogs.isEmpty());
        QCOMPARE(titleCount(*form), 2);
        QVERIFY(!form->New1->isEnabled());
        QVERIFY(!form->NewFile1->isEnabled());

        press(form->Edit1, Qt::CTRL | Qt::Key_T);
        QVERIFY(form->ToolbarButton978->isChecked());
        press(form->Edit1, QKeyCombination(Qt::Key_F1));
        QCOMPARE(opened, &form->aboutBox());

        dialogs.choices = {0}; // "Discard the note you are writing?" Yes
        form->SpeedButton2->click();
        QVERIFY(form->New1->isEnabled());
        press(form->ListBox2, Qt::CTRL | Qt::Key_N);
        QVERIFY(form->inEditMode());
        QVERIFY(form->Edit1->text().isEmpty());
    }

    void editPageKeysSaveAndCancel() {
        auto form = start();
        press(form->ListBox2, Qt::CTRL | Qt::Key_N);
        // An empty note is refused by the save button's own warning.
        press(form->Edit1, Qt::CTRL | Qt::Key_Return);
        QVERIFY(form->inEditMode());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("You must fill the title and the body fields!!!"));

        QTest::keyClicks(form->Edit1, "charlie");
        form->Memo2->setFocus();
        QTest::keyClicks(form->Memo2, "third");
        press(form->Memo2, Qt::CTRL | Qt::Key_Return);
        QVERIFY(!form->inEditMode());
        QCOMPARE(titleCount(*form), 3);
        QVERIFY(form->ListBox2->hasFocus());

        press(form->ListBox2, QKeyCombination(Qt::Key_F2));
        QVERIFY(form->inEditMode());
        QTest::keyClicks(form->Memo2, " changed");
        press(form->Memo2, QKeyCombination(Qt::Key_Escape));
        QVERIFY(form->inEditMode()); // asked, and No keeps the note
        QCOMPARE(dialogs.questions.last().text, QString("Discard the note you are writing?"));
        dialogs.choices = {0};
        press(form->Memo2, QKeyCombination(Qt::Key_Escape));
        QVERIFY(!form->inEditMode());
        QCOMPARE(form->Memo1->toPlainText(), QString("first"));
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void aDoubleClickOnATitleModifiesIt() {
        auto form = start();
        const QRect second = form->ListBox2->visualRect(form->ListBox2->model()->index(1, 0));
        // What the window system sends for a double click: a click, then a second press that is
        // a double click.
        ClickRow(*form->ListBox2, 1);
        QVERIFY(!form->inEditMode());
        QMouseEvent press(QEvent::MouseButtonDblClick, second.center(),
                          form->ListBox2->viewport()->mapToGlobal(second.center()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->ListBox2->viewport(), &press);
        QVERIFY(form->inEditMode());
        QCOMPARE(form->SpeedButton1->toolTip(), QString("Modify Note"));
        QCOMPARE(form->Edit1->text(), QString("Bravo"));
    }

    // The menu shows the keys of its items; the hints keep their texts.
    void theNewMenuShowsItsKeys() {
        auto form = start();
        QCOMPARE(form->New1->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(form->NewFile1->shortcut(), QKeySequence("Ctrl+Shift+N"));
        QCOMPARE(form->ToolbarButton975->toolTip(), QString("Open a database"));
        QCOMPARE(form->ToolbarButton978->toolTip(), QString("Allways on top"));
    }

    // Ctrl+F, the text, Return: the search runs as the Search button runs it.
    void searchFromTheKeyboard() {
        auto form = start();
        QTimer::singleShot(0, &form->searchDialog(), [&] {
            QTest::keyClicks(form->searchDialog().Edit1, "second");
            QTest::keyClick(form->searchDialog().Edit1, Qt::Key_Return);
        });
        QTest::keyClick(form->ListBox2, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(form->Memo1->toPlainText(), QString("second"));
        QCOMPARE(SelectedRow(*form->ListBox2), 1);
        QVERIFY(dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
