// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "ActiveWindow.h"
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "StatusBarPanel.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "AboutBox.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;

    std::unique_ptr<MainWindow> start(std::unique_ptr<ReadAhead> startRead = {}) {
        auto form = std::make_unique<MainWindow>(dialogs, MakeLocaleCollator(), shell, SystemFileOps(),
                                             std::move(startRead));
        ShowActive(*form);
        return form;
    }
    static QString panel(MainWindow& form, int n) { return form.StatusPanel[n]->text(); }
    static QString selectedTitle(MainWindow& form) {
        const QModelIndexList rows = form.ListBox2->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }
    static void clickTitle(MainWindow& form, int row) {
        const QRect rect = form.ListBox2->visualRect(form.ListBox2->model()->index(row, 0));
        QTest::mouseClick(form.ListBox2->viewport(), Qt::LeftButton, {}, rect.center());
    }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
        shell.requests.clear();
    }
    void cleanup() {
        QVERIFY(dialogs.errors.isEmpty());
        base.reset();
    }

    // The start database may have been read ahead while the window was made; a read of another
    // file is not taken for it.
    void startsOnTheFirstSortedTitle_data() {
        QTest::addColumn<QString>("readAhead");
        QTest::newRow("read at the start") << QString();
        QTest::newRow("read ahead") << "default.jw";
        QTest::newRow("another file read ahead") << "other.jw";
    }
    void startsOnTheFirstSortedTitle() {
        QFETCH(QString, readAhead);
        base->write("default.jw", "Bravo~02/02/2002 - 02:02:02~second^note~\r\n"
                                  "alpha~01/01/2001 - 01:01:01~first~\r\n");
        base->write("other.jw", "other~01/01/2001 - 01:01:01~not this one~\r\n");
        auto form = start(readAhead.isEmpty()
                              ? nullptr
                              : std::make_unique<ReadAhead>(base->path(readAhead).toStdString(),
                                                            MakeLocaleCollator()));
        QCOMPARE(form->ListBox2->model()->rowCount(), 2);
        QCOMPARE(form->ListBox2->model()->index(0, 0).data().toString(), QString("alpha"));
        QCOMPARE(selectedTitle(*form), QString("alpha"));
        QCOMPARE(form->Memo1->toPlainText(), QString("first"));
        QCOMPARE(panel(*form, 0), QString("default.jw"));
        QCOMPARE(panel(*form, 1), QString("Record: 1 / 2"));
        QCOMPARE(panel(*form, 2), QString("Created / Modified at: 01/01/2001 - 01:01:01"));
        QCOMPARE(QString::fromStdString(form->BaseDir), base->path() + "/");
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("default.jw"));
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        QTRY_VERIFY(form->ListBox2->hasFocus());
    }

    // A long list is laid out whole before the window takes keys: End reaches its last title
    // straight after the start (a list laid out in parts between events would select nothing).
    void aLongListReachesItsLastTitleAtOnce() {
        constexpr int Notes = 250000;
        QByteArray bytes;
        for (int i = 0; i < Notes; ++i)
            bytes += QByteArray::number(i).rightJustified(6, '0') + "~1~body " +
                     QByteArray::number(i) + "~\r\n";
        base->write("default.jw", bytes);
        auto form = start();
        QTest::keyClick(form->ListBox2, Qt::Key_End);
        QCOMPARE(selectedTitle(*form), QString("249999"));
        QCOMPARE(form->Memo1->toPlainText(), QString("body 249999"));
        QCOMPARE(panel(*form, 1), QString("Record: 250000 / 250000"));
        QTest::keyClick(form->ListBox2, Qt::Key_Home);
        QCOMPARE(selectedTitle(*form), QString("000000"));
        QCOMPARE(form->Memo1->toPlainText(), QString("body 0"));
    }

    void followsTheUsersSelectionHoweverItIsMade() {
        base->write("default.jw", "a~1~first~\r\nb~2~second^line~\r\nc~3~third~\r\n");
        auto form = start();

        clickTitle(*form, 1);
        QCOMPARE(form->Memo1->toPlainText(), QString("second\nline"));
        QCOMPARE(panel(*form, 1), QString("Record: 2 / 3"));
        QCOMPARE(panel(*form, 2), QString("Created / Modified at: 2"));

        QTest::keyClick(form->ListBox2, Qt::Key_Down);
        QCOMPARE(form->Memo1->toPlainText(), QString("third"));
        QCOMPARE(panel(*form, 1), QString("Record: 3 / 3"));

        // An assistive tool selects through the selection model and leaves the current index.
        const QModelIndex first = form->ListBox2->model()->index(0, 0);
        form->ListBox2->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(form->Memo1->toPlainText(), QString("first"));
        QCOMPARE(panel(*form, 1), QString("Record: 1 / 3"));
        QCOMPARE(form->store().titles().selected(), 0);
    }

    void startsEmptyWithoutADatabase() {
        auto form = start();
        QCOMPARE(form->ListBox2->model()->rowCount(), 0);
        QVERIFY(form->Memo1->toPlainText().isEmpty());
        for (int n = 0; n < 3; ++n)
            QVERIFY(panel(*form, n).isEmpty());
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("default.jw"));
        QTest::mouseClick(form->ListBox2->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(panel(*form, 1).isEmpty());
    }

    void startsWithAnEmptyDatabase() {
        base->write("default.jw", "");
        auto form = start();
        QCOMPARE(form->ListBox2->model()->rowCount(), 0);
        QCOMPARE(panel(*form, 0), QString("default.jw"));
        QCOMPARE(panel(*form, 1), QString("Record: 0 / 0"));
        QVERIFY(panel(*form, 2).isEmpty());
    }

    void showsTheToolbarInOrder() {
        auto form = start();
        QStringList hints;
        int separators = 0;
        for (QAction* action : form->Toolbar971->actions()) {
            if (action->isSeparator()) {
                hints << "|";
                ++separators;
                continue;
            }
            auto* button = qobject_cast<QToolButton*>(form->Toolbar971->widgetForAction(action));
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
        QVERIFY(form->ToolbarButton978->isCheckable());
        QCOMPARE(form->ToolbarButton973->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(form->ToolbarButton973->menu()->actions().size(), 3);
        QCOMPARE(form->New1->text(), QString("New note"));
        QCOMPARE(form->NewFile1->text(), QString("New database"));
        QCOMPARE(form->MergeFile1->text(), QString("Merge a database..."));
        QCOMPARE(form->minimumSize(), QSize(543, 259));
        QCOMPARE(form->windowTitle(), QString("Jotwell ( Tamsel Edition )"));
        QCOMPARE(form->ListBox2->width(), 185);
        QVERIFY(form->Memo1->isReadOnly());
        QVERIFY(!form->ListBox2->accessibleName().isEmpty());
        QVERIFY(!form->Memo1->accessibleName().isEmpty());
    }

    // The counter of a million notes, the time stamp and a long file name at the smallest size;
    // the name whole once there is room.
    void thePanelsFitTheirTexts() {
        const QString name = QString(57, 'n') + ".jw";
        base->write(name, "alpha~01/01/2001 - 01:01:01~first~\r\n");
        auto form = start();
        dialogs.fileNames << base->path(name);
        form->ToolbarButton975->click();
        form->StatusPanel[1]->setText("Record: 1000000 / 1000000");
        auto* file = qobject_cast<StatusBarPanel*>(form->StatusPanel[0]);
        QVERIFY(file);
        auto whole = [&](int n) {
            const QLabel* panel = form->StatusPanel[n];
            return panel->contentsRect().width() >=
                   panel->fontMetrics().horizontalAdvance(panel->text());
        };
        QCOMPARE(form->size(), QSize(543, 259));
        QTRY_VERIFY(whole(1));
        QVERIFY(whole(2));
        QCOMPARE(panel(*form, 2), QString("Created / Modified at: 01/01/2001 - 01:01:01"));
        QVERIFY(!whole(0));
        QVERIFY(form->StatusPanel[0]->width() >= 90);
        QVERIFY(file->shownText().contains(QChar(0x2026)));
        QVERIFY(file->shownText().startsWith("nnn"));
        QVERIFY(file->shownText().endsWith("n.jw"));
        QCOMPARE(file->text(), name);
        QCOMPARE(file->toolTip(), base->path(name));

        form->resize(1200, 700);
        QTRY_VERIFY(whole(0));
        QCOMPARE(file->shownText(), name);
        QVERIFY(whole(1) && whole(2));
        // The viewer takes the room; the list keeps its width until the splitter moves.
        QCOMPARE(form->ListBox2->width(), 185);
        QVERIFY(form->Memo1->width() > 900);
        QVERIFY(!form->Splitter1->handle(1)->isHidden());

        // Short texts keep the least widths.
        form->NewFile1->trigger();
        form->StatusPanel[1]->setText("Record: 1 / 1");
        form->resize(543, 259);
        QTRY_COMPARE(form->StatusPanel[0]->width(), 90);
        QCOMPARE(form->StatusPanel[1]->width(), 100);
        QVERIFY(form->StatusPanel[0]->toolTip().isEmpty());
    }

    // Without a settings file the views show the window's own font, the toolkit's face at 8
    // points.
    void theViewsStartInTheWindowFont() {
        auto form = start();
        for (QWidget* view : QList<QWidget*>{form->ListBox2, form->Memo1, form->Edit1, form->Memo2,
                                             form->searchDialog().Edit1}) {
            QCOMPARE(view->font().pointSize(), 8);
            QCOMPARE(view->font().family(), QApplication::font().family());
        }
    }

    void editModeDisablesTheSixBrowseButtons() {
        auto form = start();
        const QList<QToolButton*> browseOnly = {form->ToolbarButton973,  form->ToolbarButton975,
                                                form->ToolbarButton976,  form->ToolbarButton974,
                                                form->ToolbarButton9711, form->ToolbarButton9710};
        const QList<QToolButton*> always = {form->ToolbarButton979,  form->ToolbarButton978,
                                            form->ToolbarButton9712, form->ToolbarButton971,
                                            form->ToolbarButton977,  form->ToolbarButton972};
        form->EnterEditMode(true);
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
        for (QToolButton* b : browseOnly)
            QVERIFY2(!b->isEnabled(), qPrintable(b->toolTip()));
        for (QToolButton* b : always)
            QVERIFY2(b->isEnabled(), qPrintable(b->toolTip()));
        form->LeaveEditMode();
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        for (QToolButton* b : browseOnly)
            QVERIFY(b->isEnabled());
    }

    // The search box, the settings dialog and the about box are the window's own, separate
    // windows, hidden until a command shows them.
    void theDialogsComeWithTheWindowHidden() {
        auto form = start();
        for (QDialog* dialog : QList<QDialog*>{&form->searchDialog(), &form->settingsDialog(), &form->aboutBox()}) {
            QCOMPARE(dialog->parentWidget(), form.get());
            QVERIFY(dialog->isWindow());
            QVERIFY(!dialog->isVisible());
        }
        // The about box reaches the desktop through the window's shell opener.
        form->aboutBox().SpeedButton2->click();
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(shell.requests[0].target, AboutBox::MakerWebPage());
    }

    void aboutShowsTheBoxModallyAlsoInEditMode() {
        auto form = start();
        form->New1->trigger();
        QWidget* shown = nullptr;
        QTimer::singleShot(0, &form->aboutBox(), [&] {
            shown = QApplication::activeModalWidget();
            form->aboutBox().SpeedButton3->click();
        });
        form->ToolbarButton977->click();
        QCOMPARE(shown, &form->aboutBox());
        QVERIFY(!form->aboutBox().isVisible());
        QVERIFY(form->inEditMode());
        QTRY_VERIFY(!qApp->activeModalWidget());
    }

    void theTitleViewGoesBeforeTheNotesItShows() {
        base->write("default.jw", "b~1~first~\r\na~2~second~\r\n");
        auto form = start();
        MainWindow* gone = form.get();
        QStringList titlesAtTheEnd;
        connect(form->ListBox2->model(), &QObject::destroyed, [&] {
            const TitleList& titles = gone->store().titles();
            for (int i = 0; i < titles.count(); ++i)
                titlesAtTheEnd << QString::fromStdString(std::string(titles[i]));
        });
        form.reset();
        QCOMPARE(titlesAtTheEnd, (QStringList{"a", "b"}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
