// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commander.h"
#include "FakeShellOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// Drives a TCommander first against a FakeShellOpener that lists its requests, then against a
// QtShellOpener that starts a small shell script in place of the desktop's opener. A test sets
// Command and WindowState, assigns handlers and calls Open; the handlers note their calls in
// `events`, and the order expected is OnOpen, the window state's event, then the request. `shell`
// and `events` are shared by the slots, and init empties them before each test and each data row.
// The script tests leave them alone and watch files that the script writes in a temporary folder.
class CommanderTest : public QObject {
    Q_OBJECT

private:
    FakeShellOpener shell;
    QStringList events;

    // The handlers hold the commander by reference, so it must outlive them. A failed QCOMPARE
    // inside a handler leaves just that handler: the event is then missing from `events`, and the
    // test goes on. OnFailed is not set here.
    void record(TCommander& commander) {
        commander.OnOpen = [&](QObject* sender) {
            QCOMPARE(sender, &commander);
            events << "OnOpen";
        };
        commander.OnShowNormal = [&](QObject*) { events << "OnShowNormal"; };
        commander.OnShowMaximized = [&](QObject*) { events << "OnShowMaximized"; };
        commander.OnShowMinimized = [&](QObject*) { events << "OnShowMinimized"; };
    }

private slots:
    void init() {
        shell.requests.clear();
        events.clear();
    }

    void startsNormalAndEmpty() {
        TCommander commander(shell, nullptr);
        QCOMPARE(commander.WindowState, opNormal);
        QVERIFY(commander.Command.isEmpty());
        QVERIFY(!commander.OnOpen && !commander.OnShowNormal);
    }

    void firesOnOpenThenTheWindowStateEvent_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("fired");
        QTest::addColumn<int>("show");
        // `show` is the number behind the show command in the request: 1 for normal, 3 for
        // maximized, 2 for minimized. A change to those enum values breaks these rows.
        QTest::newRow("normal") << int(opNormal) << QStringList{"OnOpen", "OnShowNormal"} << 1;
        QTest::newRow("maximized")
            << int(opMaximized) << QStringList{"OnOpen", "OnShowMaximized"} << 3;
        QTest::newRow("minimized")
            << int(opMinimized) << QStringList{"OnOpen", "OnShowMinimized"} << 2;
    }
    void firesOnOpenThenTheWindowStateEvent() {
        QFETCH(int, state);
        TCommander commander(shell, nullptr);
        record(commander);
        // Replaces the handler from record(), so it has to be assigned after that call. The
        // maximized and minimized rows never reach it and check the order of events alone.
        commander.OnShowNormal = [&](QObject*) {
            events << "OnShowNormal";
            QVERIFY(shell.requests.isEmpty()); // the events come before the request
        };
        commander.WindowState = TWindowStatement(state);
        commander.Command = "/tmp/notes.txt";
        commander.Open();
        QTEST(events, "fired");
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(shell.requests[0].target, QString("/tmp/notes.txt"));
        QTEST(int(shell.requests[0].show), "show");
    }

    void anEmptyCommandOnlyFiresOnOpen() {
        TCommander commander(shell, nullptr);
        record(commander);
        commander.Open();
        QCOMPARE(events, QStringList{"OnOpen"});
        QVERIFY(shell.requests.isEmpty());
        // A commander without handlers shows that Open skips the unset ones instead of calling
        // them.
        TCommander silent(shell, nullptr);
        silent.Open(); // no handlers assigned
        QVERIFY(shell.requests.isEmpty());
    }

    // Shows when Open reads Command: after OnOpen has returned and before the state event fires. A
    // change made in OnOpen is therefore in this request, and one made in OnShowNormal waits for
    // the next call.
    void onOpenChangesThisCallAndTheStateEventTheNext() {
        TCommander commander(shell, nullptr);
        commander.Command = "first";
        commander.OnOpen = [&](QObject*) {
            if (commander.Command == "first")
                commander.Command = "from OnOpen";
        };
        commander.Open();
        commander.OnOpen = nullptr;
        commander.Command = "old";
        // The second Open has already taken "old" when this handler writes "new", so request 1 is
        // "old". The third Open starts with "new", which becomes request 2.
        commander.OnShowNormal = [&](QObject*) { commander.Command = "new"; };
        commander.Open();
        commander.Open();
        QCOMPARE(shell.requests.size(), 3);
        QCOMPARE(shell.requests[0].target, QString("from OnOpen"));
        QCOMPARE(shell.requests[1].target, QString("old"));
        QCOMPARE(shell.requests[2].target, QString("new"));

        commander.OnOpen = [&](QObject*) { commander.Command.clear(); };
        commander.Open();
        QCOMPARE(shell.requests.size(), 3); // emptied by OnOpen: nothing is opened
    }

    void passesTheCommandUnchanged_data() {
        QTest::addColumn<QString>("command");
        // One slash and 254 letters make 255 characters; the next row is longer still, so a
        // command cut to a fixed length would no longer match.
        QTest::newRow("255 characters") << "/" + QString(254, 'a');
        QTest::newRow("300 characters") << "/" + QString(290, 'd') + "/notes.txt";
        QTest::newRow("mailto") << "mailto:maker@example.org?subject=Jotwell";
        QTest::newRow("web address") << "https://www.example.org/jotwell/?a=1&b=2#top";
        QTest::newRow("blanks kept") << " /tmp/with blank ";
    }
    void passesTheCommandUnchanged() {
        QFETCH(QString, command);
        TCommander commander(shell, nullptr);
        commander.Command = command;
        commander.Open();
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(shell.requests[0].target, command);
    }

    // The real opener hands the desktop's opener a file as a file URL and a link as it is
    // written, as its one argument.
    void theDesktopReceivesFilesAndLinks_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QUrl>("url");
        // Blank, "#", "%" and "?" are legal in a file name but have a meaning in a URL. Read as a
        // URL, this name would end at the "#"; as a file URL it carries them percent-encoded.
        const QString file = "/tmp/a folder/#1 100% notes?.txt";
        QTest::newRow("file") << file << QUrl::fromLocalFile(file);
        const QString deep = "/" + QString(300, 'd') + "/notes.txt";
        QTest::newRow("long path") << deep << QUrl::fromLocalFile(deep);
        QTest::newRow("mailto") << "mailto:maker@example.org" << QUrl("mailto:maker@example.org");
        QTest::newRow("https") << "https://www.example.org/a?b=c#d"
                               << QUrl("https://www.example.org/a?b=c#d");
        QTest::newRow("www") << "www.example.org" << QUrl("http://www.example.org");
    }
    void theDesktopReceivesFilesAndLinks() {
        QFETCH(QString, command);
        QFETCH(QUrl, url);
        QTemporaryDir folder;
        const QString opener = fakeOpener(folder, 0);
        // This local opener hides the member of the same name, so the command goes to the script
        // and not to the fake's list.
        QtShellOpener shell(opener);
        TCommander commander(shell, nullptr);
        bool failed = false;
        commander.OnFailed = [&](QObject*) { failed = true; };
        commander.Command = command;
        commander.Open();
        // The script creates "done" after it has written "argument", so once this file exists the
        // argument can be read whole.
        QTRY_VERIFY(QFile::exists(folder.filePath("done")));
        QFile argument(folder.filePath("argument"));
        QVERIFY(argument.open(QIODevice::ReadOnly));
        // Trimming takes off the line end that the script's printf adds, which would otherwise
        // become part of the URL.
        const QUrl handed = QUrl::fromEncoded(argument.readAll().trimmed());
        QCOMPARE(handed, url);
        if (url.isLocalFile())
            QCOMPARE(handed.toLocalFile(), command);
        // The script's exit status arrives after "done" exists, so a wrong failure report could
        // still come during this wait.
        QTest::qWait(100);
        QVERIFY(!failed);
    }

    // The desktop's opener says by its status whether it found a program; without an opener
    // at all, the toolkit's own way is tried, which has nothing to open with here.
    void noProgramIsReported_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reported");
        QTest::newRow("opened") << 0 << false;
        QTest::newRow("no program for it") << 3 << true;
        QTest::newRow("the program failed") << 4 << true;
        QTest::newRow("no opener") << -1 << true;
    }
    void noProgramIsReported() {
        QFETCH(int, status);
        QFETCH(bool, reported);
        QTemporaryDir folder;
        // A status of -1 never reaches a script: it selects a path in the empty folder where no
        // file exists, so the opener cannot be started.
        QtShellOpener shell(status < 0 ? folder.filePath("no-opener") : fakeOpener(folder, status));
        auto commander = std::make_unique<TCommander>(shell, nullptr);
        int failures = 0;
        commander->OnFailed = [&](QObject* sender) {
            QCOMPARE(sender, commander.get());
            ++failures;
        };
        commander->Command = folder.filePath("notes.txt");
        commander->Open();
        // Without a script nobody writes "done", and waiting for it would run into the time limit.
        if (status >= 0)
            QTRY_VERIFY(QFile::exists(folder.filePath("done")));
        QTRY_COMPARE(failures, reported ? 1 : 0);
        // The comparison above passes as soon as the count fits, which for status 0 is at once.
        // The wait gives a late or second report time to show up.
        QTest::qWait(100);
        QCOMPARE(failures, reported ? 1 : 0);

        // A commander gone before its opener gave up is not called.
        if (status > 0) {
            // The commander is destroyed before the test returns to the event loop, so the
            // script's status finds it gone. The count must stay at the 1 from the first Open.
            commander->Open();
            commander.reset();
            QTest::qWait(300);
            QCOMPARE(failures, 1);
        }
    }

private:
    // A stand-in for the desktop's opener in `folder`: it keeps its argument, marks that it has
    // run and ends with `status`.
    static QString fakeOpener(QTemporaryDir& folder, int status) {
        const QString path = folder.filePath("opener");
        QFile script(path);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // string; qFatal ends the run instead.
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // The two arg calls fill in the folder, in both places of %1, and the exit status for %2.
        // The "%s" has no digit after it, so it stays for the shell's printf. "argument" must be
        // written before "done", since the tests wait for the latter.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >'%1/argument'\n"
                                    ": >'%1/done'\nexit %2\n")
                         .arg(folder.path())
                         .arg(status)
                         .toUtf8());
        // Closing writes out the buffered text, which must be on disk before the script is
        // started.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

QTEST_MAIN(CommanderTest)
#include "CommanderTest.moc"
