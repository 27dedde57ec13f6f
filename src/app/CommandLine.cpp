// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "ProgramIdentity.h"
#include "RecordLine.h"
#include "TextCodec.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// The user's data folder for Jotwell: $XDG_DATA_HOME/jotwell, by default
// ~/.local/share/jotwell; empty when neither variable names a folder.
QString DataHome(const QProcessEnvironment& environment) {
    // Relative values are not meant for anyone: the base directory rules say to ignore them.
    const QString xdgDataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // An unset variable reads as an empty text, which is no absolute path either, so unset, empty
    // and relative values all go on to HOME.
    if (QDir::isAbsolutePath(xdgDataHome))
        return QDir(xdgDataHome).filePath(QStringLiteral("jotwell"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".local/share/jotwell"));
    return {};
}

} // namespace

// Declares the options, parses, then answers in a fixed order: help, version, mistakes, and last
// the request itself. It prints nothing and ends nothing; even a mistake comes back as a
// CommandLine with its text, and the first mistake found is the one told.
CommandLine ReadCommandLine(const QStringList& arguments, const QProcessEnvironment& environment) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Jotwell keeps short titled notes in a database file (default.jw), its "
                       "settings (jotwell.dat) and its last export (notes.txt) in one base "
                       "folder: FOLDER, the data folder with --data-home, or else the current "
                       "folder."));
    // Not Qt's help option: its --help-all would list Qt's own options and end the program.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataHome(
        QStringLiteral("data-home"),
        QCoreApplication::translate(
            "CommandLine", "Keep the notes in the user's data folder, $XDG_DATA_HOME/jotwell "
                           "(by default ~/.local/share/jotwell)."));
    parser.addOption(dataHome);
    const QCommandLineOption newNote(
        QStringLiteral("new-note"),
        QCoreApplication::translate(
            "CommandLine", "Open the window on a new note's edit page: the running Jotwell's "
                           "window when the folder has one."));
    const QCommandLineOption add(
        QStringLiteral("add"),
        QCoreApplication::translate(
            "CommandLine", "Add a note of title TITLE, its body from --body or the standard input: "
                           "to the running Jotwell's notes (unsaved, kept by its journal) or else "
                           "saved to default.jw. A refused note is named on the standard error "
                           "(status 1)."),
        QStringLiteral("TITLE"));
    const QCommandLineOption body(
        QStringLiteral("body"),
        QCoreApplication::translate("CommandLine", "The body of the note that --add adds."),
        QStringLiteral("TEXT"));
    const QCommandLineOption search(
        QStringLiteral("search"),
        QCoreApplication::translate(
            "CommandLine", "Print the titles of the notes that hold TEXT, as the search finds "
                           "them (the running Jotwell's notes, unsaved ones too, or else "
                           "default.jw's), one a line; status 0 when any, 1 when none."),
        QStringLiteral("TEXT"));
    parser.addOptions({newNote, add, body, search});
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"),
        QCoreApplication::translate("CommandLine",
                                    "The folder to keep the notes in; created when missing."),
        QStringLiteral("[FOLDER]"));

    // An answer of a kind and a text alone: folder, title and body keep their defaults, even when
    // the arguments gave them.
    const auto told = [](CommandLine::Request request, const QString& text) {
        CommandLine read;
        read.request = request;
        read.text = text;
        return read;
    };
    // parse, unlike process, neither prints nor exits. Its result is held back until help and
    // version are looked at, so --help beside an unknown option still gives the help.
    const bool understood = parser.parse(arguments);
    if (parser.isSet(help))
        return told(CommandLine::Request::Help, parser.helpText());
    if (parser.isSet(version))
        return told(
            CommandLine::Request::Version,
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), AppVersion()));

    const auto mistake = [&](const QString& what) {
        return told(CommandLine::Request::Mistake,
                    what + QCoreApplication::translate("CommandLine",
                                                       "\nTry 'jotwell --help' for more.\n"));
    };
    // parse found an unknown option or a missing value, such as --add at the end with no TITLE.
    if (!understood)
        return mistake(parser.errorText());
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return mistake(QCoreApplication::translate("CommandLine", "Give one FOLDER, not %1.")
                           .arg(folders.size()));
    // An empty folder would mean the current one further on, so an argument that came out empty,
    // such as an unset shell variable in quotes, is refused.
    if (folders.size() == 1 && folders.front().isEmpty())
        return mistake(QCoreApplication::translate("CommandLine", "FOLDER is empty."));
    CommandLine read;
    // value(0) gives an empty text when no FOLDER was given: the current folder.
    read.folder = folders.value(0);
    if (parser.isSet(dataHome)) {
        if (!folders.isEmpty())
            return mistake(QCoreApplication::translate("CommandLine",
                                                       "Give FOLDER or --data-home, not both."));
        read.folder = DataHome(environment);
        // Without this check the empty path would pass for the current folder, and the notes would
        // be kept there.
        if (read.folder.isEmpty())
            return mistake(QCoreApplication::translate(
                "CommandLine", "Neither XDG_DATA_HOME nor HOME names a folder."));
    }
    // Each isSet counts as 0 or 1: --add A --search B makes 2 and is refused, none makes 0 and the
    // request stays Run. --body is left out, as it only goes along with --add.
    const int commands = parser.isSet(newNote) + parser.isSet(add) + parser.isSet(search);
    if (commands > 1)
        return mistake(QCoreApplication::translate("CommandLine",
                                                   "Give one of --new-note, --add and --search."));
    if (parser.isSet(body) && !parser.isSet(add))
        return mistake(QCoreApplication::translate("CommandLine", "--body goes with --add."));
    // values lists each time an option was given, where value takes just the last: --add A --add B
    // would lose A. --new-note holds no value, so giving it twice changes nothing.
    if (parser.values(add).size() > 1 || parser.values(body).size() > 1 ||
        parser.values(search).size() > 1)
        return mistake(QCoreApplication::translate("CommandLine", "Give each option once."));
    if (parser.isSet(newNote))
        read.request = CommandLine::Request::NewNote;
    if (parser.isSet(add)) {
        read.request = CommandLine::Request::Add;
        read.title = parser.value(add);
        // An empty --body still fills the optional, so the body is given as empty; with no --body
        // it stays unset, which stands for the standard input.
        if (parser.isSet(body))
            read.body = parser.value(body);
    }
    if (parser.isSet(search)) {
        read.request = CommandLine::Request::Search;
        read.text = parser.value(search);
        // Trimmed just for the test: the text goes on as typed, blanks at its ends included.
        if (TrimBlanks(FromQt(read.text)).empty())
            return mistake(
                QCoreApplication::translate("CommandLine", "The text to search for is blank."));
    }
    return read;
}
