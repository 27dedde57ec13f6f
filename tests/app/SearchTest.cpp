// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "SearchDialog.h"
#include "TestWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

namespace {

// Record order Bravo, alpha, charlie; the title list shows alpha, Bravo, charlie.
const QByteArray ThreeNotes = "Bravo~02/02/2002 - 02:02:02~common one~\r\n"
                              "alpha~01/01/2001 - 01:01:01~common^two~\r\n"
                              "charlie~03/03/2003 - 03:03:03~third~\r\n";

} // namespace

// The search command, through the toolbar button and the real search dialog.
class SearchTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init() for each test function and each data row, so no note or file carries
    // over from one run to the next.
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;

    // default.jw has to be written before the window is built, so that the window starts with the
    // three notes. `seam` is what the window gets as its dialogs: the recording fake in two of the
    // tests, the real QtDialogs in the third.
    std::unique_ptr<TestWindow> start(Dialogs& seam) {
        base->write("default.jw", ThreeNotes);
        TestWindow::Options options;
        options.dialogs = &seam;
        options.show = TestWindow::Options::Show::Shown;
        return std::make_unique<TestWindow>(dialogs, shell, std::move(options));
    }

    // Presses the Search button of the main window. In the dialog, types `typed` over the field
    // (leaves it as it is without), then presses Search or Abort. Returns the field's text as
    // the dialog opened.
    static QString search(TestWindow& form, std::optional<QString> typed, bool abort = false) {
        // This text comes back unless the search dialog turns out to be the active modal widget,
        // so a dialog that is not modal fails the callers that compare the result.
        QString shown = QStringLiteral("(no modal search dialog)");
        // Queued before the button is clicked, because the click returns only after the modal
        // dialog has closed. The zero timer fires inside the dialog's own event loop. The lambda
        // captures locals by reference, so it must run before search() returns.
        QTimer::singleShot(0, &form.searchDialog(), [&] {
            SearchDialog& dialog = form.searchDialog();
            QLineEdit* field = form.in<QLineEdit>(dialog, "Edit1");
            if (QApplication::activeModalWidget() == &dialog)
                shown = field->text();
            if (typed)
                field->setText(*typed);
            // Either button closes the dialog, which lets the toolbar click below return.
            form.in<QToolButton>(dialog, abort ? "SpeedButton2" : "SpeedButton1")->click();
        });
        form.button("ToolbarButton9710")->click();
        return shown;
    }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        // Drops the messages and errors recorded by the test before; the checks on their number
        // count from zero.
        dialogs = FakeDialogs{};
    }
    // The window is a local of each test, so it is already gone when the folder goes.
    void cleanup() { base.reset(); }

    // Each run starts with row 2 (charlie) selected. An expected row of 2 therefore means that the
    // search moved nothing, and "third" is the text that was already in the viewer.
    void searchFromTheDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("abort");
        QTest::addColumn<int>("row"); // the title selected afterwards
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<bool>("notFound");
        QTest::addColumn<QString>("nextTime"); // the field when the dialog opens again
        const QString third = "third";
        QTest::newRow("any case") << "bRAVO" << false << 1 << "common one" << false << "bRAVO";
        // The match is made on "bravo" without the blanks, yet the next opening shows the text
        // exactly as typed.
        QTest::newRow("trimmed, the field keeps its blanks")
            << " \t bravo  " << false << 1 << "common one" << false << " \t bravo  ";
        // "common" is in Bravo and in alpha. Alpha comes later in the records, so it wins,
        // although it stands first in the sorted list: row 0. Its stored "common^two" shows as two
        // lines.
        QTest::newRow("several: the last in record order")
            << "common" << false << 0 << "common\ntwo" << false << "common";
        // The text is compared with the stored form, where a caret stands for the line break:
        // "ON^T" is found across the break in "common^two", whatever the case.
        QTest::newRow("line breaks as carets")
            << "ON^T" << false << 0 << "common\ntwo" << false << "ON^T";
        // Found in Bravo's stamp "02/02/2002 - 02:02:02"; the other two stamps have the years 2001
        // and 2003.
        QTest::newRow("time stamp")
            << "2002 - 02" << false << 1 << "common one" << false << "2002 - 02";
        QTest::newRow("no match") << "zzz" << false << 2 << third << true << "zzz";
        // Blanks count as no search at all: unlike "zzz", they bring no message, but the field
        // still keeps them.
        QTest::newRow("blanks only") << "  \t " << false << 2 << third << false << "  \t ";
        QTest::newRow("empty") << "" << false << 2 << third << false << "";
        // The text would match Bravo, but aborting neither moves the selection nor keeps what was
        // typed: the next opening shows an empty field.
        QTest::newRow("abort") << "bravo" << true << 2 << third << false << "";
    }
    void searchFromTheDialog() {
        QFETCH(QString, typed);
        QFETCH(bool, abort);
        QFETCH(int, row);
        QFETCH(QString, viewer);
        QFETCH(bool, notFound);
        QFETCH(QString, nextTime);
        auto form = start(dialogs);
        form->clickTitle(2);
        const QString counter = form->panelText(1);
        const QString stamp = form->panelText(2);

        // In a new window the field starts empty.
        QCOMPARE(search(*form, typed, abort), QString(""));
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(form->selectedRow(), row);
        QCOMPARE(form->viewer()->toPlainText(), viewer);
        if (row == 2) { // nothing was shown: the counter and the time stamp stay as well
            QCOMPARE(form->panelText(1), counter);
            QCOMPARE(form->panelText(2), stamp);
        } else {
            // The counter follows the place in the sorted list, not the record order: Bravo is the
            // first record but sits in row 1, giving "Record: 2 / 3".
            QCOMPARE(form->panelText(1), QString("Record: %1 / 3").arg(row + 1));
        }
        if (notFound) {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].kind, MessageKind::Information);
            QCOMPARE(dialogs.messages[0].text, QString("Not found..."));
        } else {
            QVERIFY(dialogs.messages.isEmpty());
        }

        // Opens the dialog a second time just to read the field. Aborting keeps this from starting
        // another search, so the number of messages below must not have grown.
        QCOMPARE(search(*form, std::nullopt, true), nextTime);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(dialogs.messages.size(), notFound ? 1 : 0);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void searchingAgainKeepsTheText() {
        auto form = start(dialogs);
        search(*form, "bravo");
        // Moves away from Bravo; otherwise the second search could do nothing and row 1 would
        // still be selected.
        form->clickTitle(2);
        QCOMPARE(search(*form, std::nullopt), QString("bravo"));
        QCOMPARE(form->selectedRow(), 1);
        QCOMPARE(form->viewer()->toPlainText(), QString("common one"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void notFoundInTheRealInformationBox() {
        // Declared before the window, so it outlives the window that uses it.
        QtDialogs real;
        auto form = start(real);
        QString caption, text;
        bool wideEnough = false;
        QMessageBox::StandardButtons buttons;
        // Two nested timers for two modal loops: the outer one fills in the search dialog, and
        // queues the inner one before pressing Search, so that it fires while the message box is
        // up.
        QTimer::singleShot(0, &form->searchDialog(), [&] {
            // The box comes up once the search dialog has closed.
            QTimer::singleShot(0, &form->window(), [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // A failed check here leaves only the lambda; the caption then stays empty and the
                // comparison after the click fails the test.
                QVERIFY(box);
                caption = box->windowTitle();
                // Measured in bold. The allowance adds 3 * 24 + 48 = 120 pixels, so a caption 80
                // pixels wide needs a box of at least 200.
                QFont bold = box->font();
                bold.setBold(true);
                // The caption and the title bar's icon and buttons beside it.
                wideEnough =
                    box->width() >= QFontMetrics(bold).horizontalAdvance(caption) + 3 * 24 + 48;
                text = box->text();
                buttons = box->standardButtons();
                // Ends the box's event loop; without it the toolbar click would not return.
                box->button(QMessageBox::Ok)->click();
            });
            form->in<QLineEdit>(form->searchDialog(), "Edit1")->setText("nowhere");
            form->in<QToolButton>(form->searchDialog(), "SpeedButton1")->click();
        });
        form->button("ToolbarButton9710")->click();
        // The values were copied out of the box while it was open, so they can be compared here,
        // where a failure ends the test itself.
        QCOMPARE(caption, QString("Information"));
        QVERIFY(wideEnough);
        QCOMPARE(text, QString("Not found..."));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(SearchTest)
#include "SearchTest.moc"
