// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guard.h"
#include "FakeDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Notes the faults instead of failing the test, for the tests of the fault route itself.
class FaultRecorder : public FakeDialogs {
public:
    // Stands in for the base class's answer to a fault, which is to fail the running test. The
    // texts are kept in the order they come, so a case can compare the whole list.
    void showFault(QWidget*, const QString& text) override { faults << text; }

    // Starts empty with each new recorder, and stays empty when a failure went to the error box
    // instead.
    QStringList faults;
};

// Works on its own copy and returns it, so that a single throw expression can build an error and
// attach the detail to it.
PlatformError WithDetail(PlatformError error, const std::string& detail) {
    error.setDetail(detail);
    return error;
}

} // namespace

// Which box a failure inside an event handler reaches.
class GuardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs one throwing handler per case through Guard and checks both boxes, the one that must
    // get the text and the one that must stay silent. The expected texts end in a full stop that
    // the thrown ones lack: "no such row: 7" is shown as "no such row: 7."
    void eachFailureReachesItsBox() {
        const struct {
            const char* name;
            std::function<void()> handler;
            QStringList errors;
            // Holds one entry for each error box, so a failure without a detail is expected as one
            // empty string, not as an empty list.
            QStringList details;
            QStringList faults;
        } cases[] = {
            {"a platform failure, with its detail",
             [] { throw WithDetail(PlatformError("'big' is not a valid integer value"), "x.dat"); },
             {"'big' is not a valid integer value."},
             {"x.dat"},
             {}},
            {"a file failure", [] { throw InOutError(EACCES); }, {"File access denied."}, {""}, {}},
            {"out of memory", [] { throw std::bad_alloc(); }, {"Out of memory."}, {""}, {}},
            {"a mistake in the program",
             [] { throw std::logic_error("no such row: 7"); },
             {},
             {},
             {"no such row: 7."}},
            {"something that is no exception",
             [] { throw 7; },
             {},
             {},
             {"An unexpected error occurred."}},
        };
        for (const auto& c : cases) {
            FaultRecorder dialogs;
            bool before = false;
            bool after = false;
            // The two flags stand on either side of the throwing call: the first proves that the
            // handler was entered, the second that nothing after the throw ran. Guard reports the
            // failure by returning false.
            const bool ran = Guard(dialogs, nullptr, [&] {
                before = true;
                c.handler();
                after = true;
            });
            QVERIFY2(!ran && before && !after, c.name);
            // The inner parentheses make a QString first. Without them the two C strings would be
            // added to each other, which doesn't compile.
            QVERIFY2(dialogs.errors == c.errors,
                     qPrintable(c.name + (": " + dialogs.errors.join('|'))));
            QVERIFY2(dialogs.errorDetails == c.details, c.name);
            QVERIFY2(dialogs.faults == c.faults,
                     qPrintable(c.name + (": " + dialogs.faults.join('|'))));
        }
    }

    void aHandlerThatEndsWellShowsNothing() {
        FaultRecorder dialogs;
        int calls = 0;
        // The counter shows that the handler ran exactly once, which the return value alone would
        // not tell.
        QVERIFY(Guard(dialogs, nullptr, [&] { ++calls; }));
        QCOMPARE(calls, 1);
        QVERIFY(dialogs.errors.isEmpty());
        QVERIFY(dialogs.faults.isEmpty());
    }

    // For the user a mistake in the program is an error like any other: the error box, with the
    // program's name as caption, a stop icon and OK.
    void theRealFaultBoxIsTheErrorBox() {
        QtDialogs real;
        QString caption, text, detail;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Has to be queued before Guard is called. The box runs its own event loop and holds up
        // the test until it is closed, so only a timer that fires inside that loop can look at it
        // and press OK.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Everything is copied out while the box is open, since the checks run after it has
            // closed.
            caption = box->windowTitle();
            text = box->text();
            detail = box->informativeText();
            icon = box->icon();
            buttons = box->standardButtons();
            box->accept();
        });
        QVERIFY(!Guard(real, nullptr, [] { throw std::logic_error("no such row: 7"); }));
        QCOMPARE(caption, QApplication::applicationName());
        QCOMPARE(text, QString("no such row: 7."));
        QVERIFY(detail.isEmpty());
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The test dialogs let no mistake in the program pass unseen.
    void aFaultFailsTheRunningTest() {
        FakeDialogs dialogs;
        // Applies to the next check that runs, which is to be the failing one inside showFault.
        // Were that one missing, the check below would pass against the expectation, and that too
        // fails the test.
        QEXPECT_FAIL("", "the fault box fails the test", Continue);
        Guard(dialogs, nullptr, [] { throw std::out_of_range("vector::at"); });
        QVERIFY(dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(GuardTest)
#include "GuardTest.moc"
