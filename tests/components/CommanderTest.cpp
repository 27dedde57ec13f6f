#include "Commander.h"
#include "FakeShellOpener.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Receives what the desktop would open, in place of the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class CommanderTest : public QObject {
    Q_OBJECT

private:
    FakeShellOpener shell;
    QStringList events;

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
        TCommander silent(shell, nullptr);
        silent.Open(); // no handlers assigned
        QVERIFY(shell.requests.isEmpty());
    }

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

    // The real opener hands the desktop a file as a file URL and a link as it is written.
    void theDesktopReceivesFilesAndLinks_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QUrl>("url");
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
        UrlCatcher catcher;
        for (const char* scheme : {"file", "mailto", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        QtShellOpener opener;
        TCommander commander(opener, nullptr);
        commander.Command = command;
        commander.Open();
        for (const char* scheme : {"file", "mailto", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls, QList<QUrl>{url});
        if (url.isLocalFile())
            QCOMPARE(catcher.urls[0].toLocalFile(), command);
    }
};

QTEST_MAIN(CommanderTest)
#include "CommanderTest.moc"
