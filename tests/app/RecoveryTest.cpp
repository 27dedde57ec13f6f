// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveWindow.h"
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

namespace {

const QByteArray TwoNotes = "alpha~01/01/2001 - 01:01:01~first~\r\n"
                            "bravo~02/02/2002 - 02:02:02~second~\r\n";

} // namespace

// What the journal gives back after the program was killed, through the window.
class RecoveryTest : public WindowTestCase {
    Q_OBJECT

private:
    enum { Recover, Discard };

    std::unique_ptr<TestWindow> start() {
        TestWindow::Options options;
        options.show = TestWindow::Options::Show::Shown;
        return std::make_unique<TestWindow>(dialogs, shell, std::move(options));
    }

private slots:
    void init() {
        freshStart();
        base->write("default.jw", TwoNotes);
    }
    void cleanup() {
        QVERIFY(dialogs.errors.isEmpty());
        base.reset();
    }

    // Notes added and a note half written come back after a kill, when the user says so.
    void theWorkAndTheDraftComeBack() {
        {
            auto killed = start();
            killed->menuItem("New1")->trigger();
            QTest::keyClicks(killed->titleEditor(), "charlie");
            QTest::keyClicks(killed->bodyEditor(), "third");
            killed->saveNoteButton()->click();
            killed->menuItem("New1")->trigger();
            QTest::keyClicks(killed->titleEditor(), "delta");
            QTest::keyClicks(killed->bodyEditor(), "half");
            QTest::qWait(2300); // two seconds after the last key
        }                       // gone without closing, as a kill leaves it

        dialogs.choices = {Discard};
        {
            auto discarded = start();
            QCOMPARE(dialogs.questions.size(), 1);
            QCOMPARE(dialogs.questions[0].text,
                     QString("Jotwell was closed without saving changes to default.jw. Recover "
                             "them?"));
            QCOMPARE(dialogs.questions[0].detail, QString("1 note added; a note being written"));
            QCOMPARE(dialogs.questions[0].buttons, QStringList({"Recover", "Discard"}));
            QCOMPARE(discarded->titles(), QStringList({"alpha", "bravo"}));
            QVERIFY(!discarded->inEditMode());
        }
        // Discarded: the next start has nothing to offer.
        dialogs = FakeDialogs{};
        auto next = start();
        QVERIFY(dialogs.questions.isEmpty());
    }

    void recoverPutsTheDraftBackOnTheEditPage() {
        {
            auto killed = start();
            ShowActive(killed->window()); // the keys go where the focus is, as a user's do
            killed->menuItem("New1")->trigger();
            QTest::keyClicks(killed->titleEditor(), "charlie");
            QTest::keyClicks(killed->bodyEditor(), "third");
            killed->saveNoteButton()->click();
            killed->titleList()->setFocus();
            killed->button("ToolbarButton976")->click(); // modify alpha
            killed->bodyEditor()->setFocus();
            killed->bodyEditor()->moveCursor(QTextCursor::End);
            QTest::keyClicks(killed->bodyEditor(), " and more");
            for (int left = 0; left < 5; ++left)
                killed->bodyEditor()->moveCursor(QTextCursor::Left);
            QTest::qWait(2300);
        }
        dialogs.choices = {Recover};
        auto recovered = start();
        QCOMPARE(recovered->titles(), QStringList({"alpha", "bravo", "charlie"}));
        QVERIFY(recovered->inEditMode());
        QCOMPARE(recovered->titleEditor()->text(), QString("alpha"));
        QCOMPARE(recovered->bodyEditor()->toPlainText(), QString("first and more"));
        QCOMPARE(recovered->saveNoteButton()->accessibleName(), QString("Modify Note"));
        // The next key goes where the last one went: in the body, before " more".
        QCOMPARE(recovered->editPage().focusWidget(), recovered->bodyEditor());
        QCOMPARE(recovered->bodyEditor()->textCursor().position(), 9);
        recovered->saveNoteButton()->click();
        const RecordList& records = recovered->store().records();
        QCOMPARE(records.count(), 3);
        QVERIFY(records[0].starts_with("alpha~") && records[0].ends_with("~first and more~"));
        QCOMPARE(base->read("default.jw"), TwoNotes); // recovered, not saved
    }

    // A second window on the same database takes no journal and says so; one that can't be
    // written says why.
    void withoutAJournalTheStatusBarSaysSo() {
        auto first = start();
        auto second = start();
        QCOMPARE(StatusMessage::of(second->window()).text(),
                 QString("Changes are not kept safe until you save: default.jw is open in "
                         "another Jotwell."));
        QVERIFY(StatusMessage::of(first->window()).text().isEmpty());
        second.reset();
        first.reset();

        qputenv("XDG_STATE_HOME", QFile::encodeName(base->path("default.jw")));
        auto unwritable = start();
        QVERIFY(StatusMessage::of(unwritable->window())
                    .text()
                    .startsWith("Changes are not kept safe until you save: "));
        QVERIFY(dialogs.questions.isEmpty());
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
