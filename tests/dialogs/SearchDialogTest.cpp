// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchDialog.h"
#include "NamedChild.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The search dialog on its own: its shape, its focus and keys, and what its buttons leave.
class SearchDialogTest : public QObject {
    Q_OBJECT

private:
    // The dialog's controls, by the names it gives them.
    static QFrame* panel(const SearchDialog& dialog) {
        return NamedChild<QFrame>(dialog, "Panel1");
    }
    static QLineEdit* field(const SearchDialog& dialog) {
        return NamedChild<QLineEdit>(dialog, "Edit1");
    }
    static QToolButton* searchButton(const SearchDialog& dialog) {
        return NamedChild<QToolButton>(dialog, "SpeedButton1");
    }
    static QToolButton* abortButton(const SearchDialog& dialog) {
        return NamedChild<QToolButton>(dialog, "SpeedButton2");
    }

    // What the dialog showed while it was open.
    struct Opened {
        bool modal = false;
        QString text;
        // Stays null when the dialog doesn't become the active window.
        QWidget* focus = nullptr;
        bool closedByAct = false;
        // QDialog itself uses 0 and 1 for rejected and accepted, so -1 stands apart from both
        // until exec() returns.
        int result = -1;
    };

    // Runs the dialog modally and lets `act` work on it; closes it should `act` leave it open.
    static Opened open(SearchDialog& dialog, const std::function<void()>& act) {
        Opened opened;
        // Has to be queued before exec(), which doesn't return until the dialog is closed; the
        // callback then runs in the modal loop.
        QTimer::singleShot(0, &dialog, [&] {
            opened.modal = QApplication::activeModalWidget() == &dialog;
            // Qt reports a focus widget only for an active window, so the focus is read after the
            // window has become active.
            if (QTest::qWaitForWindowActive(&dialog))
                opened.focus = QApplication::focusWidget();
            // Taken before `act` types or clicks, so it is what the field held on opening,
            // including text left by an earlier run.
            opened.text = field(dialog)->text();
            act();
            // Must come before the close() below, which would otherwise count as the work of
            // `act`.
            opened.closedByAct = !dialog.isVisible();
            if (dialog.isVisible())
                dialog.close();
        });
        opened.result = dialog.exec();
        return opened;
    }

private slots:
    void frameAndSize() {
        SearchDialog dialog;
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(383, 55));
        QCOMPARE(dialog.frameGeometry().size(), QSize(383, 55));
        QCOMPARE(panel(dialog)->geometry(), dialog.rect());
        QCOMPARE(panel(dialog)->frameShadow(), QFrame::Raised);
        QCOMPARE(searchButton(dialog)->text(), QString("Search"));
        QCOMPARE(abortButton(dialog)->text(), QString("Abort"));
        QVERIFY(!searchButton(dialog)->icon().pixmap(16).isNull());
        QVERIFY(!abortButton(dialog)->icon().pixmap(16).isNull());
        // The text field is the one child that may take the focus. The panel and the buttons
        // refuse it, from both Tab and mouse.
        for (QWidget* child : dialog.findChildren<QWidget*>()) {
            QVERIFY(dialog.rect().contains(child->geometry()));
            if (child != field(dialog))
                QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        }
    }

    void centredOnTheScreenAndKeepsItsPlace() {
        QWidget mainWindow;
        // A small window near the corner, so that centring on the parent and centring on the
        // screen give clearly different places.
        mainWindow.setGeometry(10, 10, 200, 100);
        mainWindow.show();
        SearchDialog dialog(&mainWindow);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        open(dialog, [] {});
        // Halving whole numbers can leave one coordinate a pixel off, so a total distance of 1 is
        // let through.
        QVERIFY((dialog.geometry().center() - centre).manhattanLength() <= 1);
        const QPoint place = dialog.pos();
        mainWindow.move(300, 300);
        // The parent has moved by now, and the second opening must neither follow it nor shift the
        // dialog in any other way.
        open(dialog, [] {});
        QCOMPARE(dialog.pos(), place);
    }

    void onlyTheFieldTakesTheFocus() {
        SearchDialog dialog;
        // The values are collected here and checked after the dialog has closed, since a failed
        // check inside the callback would only leave the callback.
        bool openAfterTabs = false;
        QWidget* focusAfterTabs = nullptr;
        QWidget* focusAfterPress = nullptr;
        const Opened opened = open(dialog, [&] {
            // With no other widget to go to, both Tab and Shift+Tab must come back to the field.
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
                QTest::keyClick(field(dialog), key);
            openAfterTabs = dialog.isVisible();
            focusAfterTabs = QApplication::focusWidget();
            // Press and release are sent apart because the release completes the click and closes
            // the dialog; the focus has to be looked at in between.
            QTest::mousePress(searchButton(dialog), Qt::LeftButton);
            focusAfterPress = QApplication::focusWidget();
            QTest::mouseRelease(searchButton(dialog), Qt::LeftButton);
        });
        QVERIFY(opened.modal);
        QCOMPARE(opened.focus, field(dialog));
        QVERIFY(openAfterTabs);
        QCOMPARE(focusAfterTabs, field(dialog));
        QCOMPARE(focusAfterPress, field(dialog)); // pressing a button leaves the focus alone
        QVERIFY(opened.closedByAct);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // Return does what Search does, Escape what Abort does.
    void returnSearchesEscapeAborts() {
        // Key_Enter is the one on the numeric keypad. The blanks around the word show that the
        // text is handed over untrimmed.
        const struct {
            Qt::Key key;
            QString left;
        } cases[] = {
            {Qt::Key_Return, " milk "},
            {Qt::Key_Enter, " milk "},
            {Qt::Key_Escape, ""},
        };
        for (const auto& c : cases) {
            // A new dialog for each key, so that text kept by one case can't turn up in the next.
            SearchDialog dialog;
            const Opened opened = open(dialog, [&] {
                QTest::keyClicks(field(dialog), " milk ");
                QTest::keyClick(field(dialog), c.key);
            });
            QVERIFY2(opened.closedByAct, qPrintable(QKeySequence(c.key).toString()));
            // Closing only hides the dialog, so its field can still be read.
            QCOMPARE(field(dialog)->text(), c.left);
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void searchKeepsTheTextAbortEmptiesIt() {
        // One dialog is used for both openings: the second must start with the text that the first
        // search left, and Abort must then empty it.
        SearchDialog dialog;
        const Opened first = open(dialog, [&] {
            QTest::keyClicks(field(dialog), " milk ");
            searchButton(dialog)->click();
        });
        QVERIFY(first.closedByAct);
        QVERIFY(first.text.isEmpty());
        QCOMPARE(field(dialog)->text(), QString(" milk "));

        const Opened second = open(dialog, [&] { abortButton(dialog)->click(); });
        QVERIFY(second.closedByAct);
        QCOMPARE(second.text, QString(" milk "));
        QVERIFY(field(dialog)->text().isEmpty());
        // Both buttons close the dialog the same way; the caller reads only the field.
        QCOMPARE(second.result, first.result);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

// Runs the slots in the order of their declaration. Each builds its own dialogs, so none depends
// on what another left behind.
QTEST_MAIN(SearchDialogTest)
#include "SearchDialogTest.moc"
