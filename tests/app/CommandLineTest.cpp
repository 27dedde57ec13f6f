// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "DisplayPlatform.h"
#include "ProgramIdentity.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using Request = CommandLine::Request;

// "NAME=value" pairs as an environment of their own, nothing inherited.
QProcessEnvironment Environment(const QStringList& pairs) {
    QProcessEnvironment environment;
    // Only the first '=' splits a pair: section 0 is the name and everything from section 1 on is
    // the value, so a value may hold '=' itself. "HOME=" inserts a variable that is set but empty,
    // which some rows below need.
    for (const QString& pair : pairs)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return environment;
}

} // namespace

// What the program makes of its arguments and environment before any window exists.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Without this the application name would be that of the test executable. It is set once,
    // before the first test runs.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Jotwell")); }

    // Each row streams its values in the order of these columns, and the test below fetches them
    // by the same names and types. A mistake leaves the folder empty, even when one was given.
    void theBaseFolderFollowsTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("folder");

        // The rows see just this environment, so a data folder below /home/ann can come from
        // nowhere but HOME.
        const QStringList home = {"HOME=/home/ann"};
        QTest::newRow("nothing: the current folder")
            << QStringList{} << home << Request::Run << QString();
        QTest::newRow("a folder") << QStringList{"my notes"} << home << Request::Run << "my notes";
        // After "--" a leading dash no longer makes an option, so "-odd" arrives as a folder name.
        QTest::newRow("a folder named like an option, after --")
            << QStringList{"--", "-odd"} << home << Request::Run << "-odd";
        QTest::newRow("data home by default") << QStringList{"--data-home"} << home << Request::Run
                                              << "/home/ann/.local/share/jotwell";
        // XDG_DATA_HOME goes before HOME, which is set too. Its trailing slash must not be
        // doubled: "/data/" gives "/data/jotwell".
        QTest::newRow("data home from XDG_DATA_HOME")
            << QStringList{"--data-home"} << QStringList{"HOME=/home/ann", "XDG_DATA_HOME=/data/"}
            << Request::Run << "/data/jotwell";
        // A relative value counts as none at all, so the folder is built from HOME as in the
        // default row.
        QTest::newRow("a relative XDG_DATA_HOME is ignored")
            << QStringList{"--data-home"} << QStringList{"HOME=/home/ann", "XDG_DATA_HOME=data"}
            << Request::Run << "/home/ann/.local/share/jotwell";
        // HOME is set but empty here, which counts the same as no HOME: there is nothing to build
        // a data folder from.
        QTest::newRow("data home without HOME or XDG_DATA_HOME")
            << QStringList{"--data-home"} << QStringList{"HOME="} << Request::Mistake << QString();
        QTest::newRow("two folders")
            << QStringList{"a", "b"} << home << Request::Mistake << QString();
        QTest::newRow("a folder and data home")
            << QStringList{"a", "--data-home"} << home << Request::Mistake << QString();
        // An empty name given is a mistake, unlike no name at all, which means the current folder.
        QTest::newRow("an empty folder name")
            << QStringList{""} << home << Request::Mistake << QString();
        QTest::newRow("an unknown option")
            << QStringList{"--colour"} << home << Request::Mistake << QString();
        QTest::newRow("help") << QStringList{"--help"} << home << Request::Help << QString();
        QTest::newRow("help, short") << QStringList{"-h"} << home << Request::Help << QString();
        // QCommandLineParser's own help option would accept --help-all as well; here it has to be
        // as unknown as --colour.
        QTest::newRow("no help with Qt's options")
            << QStringList{"--help-all"} << home << Request::Mistake << QString();
        QTest::newRow("version") << QStringList{"--version"} << home << Request::Version
                                 << QString();
        // The arguments hold two mistakes, a second folder and an unknown option, and -v still
        // decides the request.
        QTest::newRow("version wins over a mistake")
            << QStringList{"a", "b", "--colour", "-v"} << home << Request::Version << QString();
    }
    void theBaseFolderFollowsTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(Request, request);
        QFETCH(QString, folder);
        // The program's name goes first, as in a real argument list, where the user's arguments
        // start at index 1.
        const CommandLine read =
            ReadCommandLine(QStringList{"jotwell"} + arguments, Environment(environment));
        QCOMPARE(read.request, request);
        QCOMPARE(read.folder, folder);
        // For a mistake the text is the message to print. Only its closing hint is compared here;
        // the first lines are checked in mistakesSayWhatIsWrong().
        if (request == Request::Mistake)
            QVERIFY2(read.text.endsWith("Try 'jotwell --help' for more.\n"), qPrintable(read.text));
    }

    void theCommandsTakeTheirTexts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("title");
        // An optional, since a body that was not given and a body given as empty are different
        // requests.
        QTest::addColumn<std::optional<QString>>("body");
        QTest::addColumn<QString>("text");

        QTest::newRow("a new note") << QStringList{"--new-note"} << Request::NewNote << QString()
                                    << QString() << std::optional<QString>() << QString();
        // There is no environment column: the test below sets HOME to /home/ann for each row, and
        // this folder follows from it.
        QTest::newRow("a new note in the data folder, as the menu's action")
            << QStringList{"--data-home", "--new-note"} << Request::NewNote
            << "/home/ann/.local/share/jotwell" << QString() << std::optional<QString>()
            << QString();
        // --body takes one argument only, so "kitchen" after it is the folder.
        QTest::newRow("a note with its body")
            << QStringList{"--add", "Rice", "--body", "basmati", "kitchen"} << Request::Add
            << "kitchen"
            << "Rice" << std::optional<QString>("basmati") << QString();
        // A missing body is no mistake: the request stays Add and the body stays unset, which
        // tells the caller to read it elsewhere.
        QTest::newRow("a note whose body comes from the standard input")
            << QStringList{"--add=Rice"} << Request::Add << QString() << "Rice"
            << std::optional<QString>() << QString();
        QTest::newRow("an empty body given is a body")
            << QStringList{"--add", "Rice", "--body", ""} << Request::Add << QString() << "Rice"
            << std::optional<QString>("") << QString();
        // What is searched for lands in text, not in title. "olive oil" is one argument, so its
        // blank stays.
        QTest::newRow("a search") << QStringList{"--search", "olive oil", "kitchen"}
                                  << Request::Search << "kitchen" << QString()
                                  << std::optional<QString>() << "olive oil";
        // Adds a row that expects a mistake with folder, title and body all left empty.
        const auto mistake = [](const char* name, const QStringList& arguments) {
            QTest::newRow(name) << arguments << Request::Mistake << QString() << QString()
                                << std::optional<QString>() << QString();
        };
        mistake("two commands", {"--add", "a", "--search", "b"});
        mistake("a new note and a search", {"--new-note", "--search", "b"});
        mistake("a body without a note", {"--body", "b"});
        mistake("a search for blanks", {"--search", " \t "});
        // The second title does not silently replace the first.
        mistake("a title given twice", {"--add", "a", "--add", "b"});
        mistake("a search without its text", {"--search"});
    }
    void theCommandsTakeTheirTexts() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, folder);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, body);
        QFETCH(QString, text);
        const CommandLine read =
            ReadCommandLine(QStringList{"jotwell"} + arguments, Environment({"HOME=/home/ann"}));
        QCOMPARE(read.request, request);
        QCOMPARE(read.folder, folder);
        QCOMPARE(read.title, title);
        QCOMPARE(read.body, body);
        // A mistake puts its message in text, so the row's empty text column is not compared for
        // it.
        if (request != Request::Mistake)
            QCOMPARE(read.text, text);
        else
            QVERIFY2(read.text.endsWith("Try 'jotwell --help' for more.\n"), qPrintable(read.text));
    }

    void mistakesSayWhatIsWrong() {
        const auto text = [](const QStringList& arguments) {
            return ReadCommandLine(QStringList{"jotwell"} + arguments,
                                   Environment({"HOME=/home/ann"}))
                .text;
        };
        // The number in the message is the count of folders given, here "a" and "b".
        QVERIFY(text({"a", "b"}).startsWith("Give one FOLDER, not 2.\n"));
        QVERIFY(text({"a", "--data-home"}).startsWith("Give FOLDER or --data-home, not both.\n"));
        // The option is named without its dashes.
        QVERIFY(text({"--colour"}).startsWith("Unknown option 'colour'.\n"));
    }

    void helpAndVersionTellWhatTheyShould() {
        const QString help = ReadCommandLine({"jotwell", "--help"}).text;
        // Each part doubles as the failure message, so a failed check names what the help lacks.
        for (const char* part : {"[FOLDER]", "--data-home", "--new-note", "--add <TITLE>",
                                 "--body <TEXT>", "--search <TEXT>", "--version", "default.jw",
                                 "jotwell.dat", "notes.txt", "~/.local/share/jotwell"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
        QCOMPARE(ReadCommandLine({"jotwell", "--version"}).text,
                 QStringLiteral("Jotwell %1\n").arg(AppVersion()));
        // Two or three groups of digits: "1.2" and "1.2.3" match, "1" and "1.2-beta" don't.
        QVERIFY(QRegularExpression(R"(^\d+\.\d+(\.\d+)?$)").match(AppVersion()).hasMatch());
    }

    // An empty platform in a row means that no choice is made for the user.
    void aWaylandSessionRunsThroughXWaylandWhereItCan_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("platform");
        QTest::newRow("X11 session")
            << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << QString();
        // WAYLAND_DISPLAY alone shows a Wayland session, and DISPLAY shows an X server to connect
        // to. "xcb" is Qt's platform plugin for X11.
        QTest::newRow("Wayland with XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << "xcb";
        QTest::newRow("Wayland by session type, with XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << "xcb";
        // Without DISPLAY there is no X server for xcb, so it must not be chosen.
        QTest::newRow("Wayland without XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"} << QString();
        QTest::newRow("the user's own choice stands")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}
            << QString();
        QTest::newRow("an empty WAYLAND_DISPLAY is no Wayland")
            << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << QString();
        QTest::newRow("no display at all") << QStringList{} << QString();
    }
    void aWaylandSessionRunsThroughXWaylandWhereItCan() {
        QFETCH(QStringList, environment);
        QFETCH(QString, platform);
        QCOMPARE(ChooseDisplayPlatform(Environment(environment)), platform);
    }
};

// The guiless main makes a QCoreApplication, so these tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
