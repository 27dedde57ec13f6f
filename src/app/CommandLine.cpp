// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// The user's data folder for Jotwell: $XDG_DATA_HOME/jotwell, by default
// ~/.local/share/jotwell; empty when neither variable names a folder.
QString DataHome(const QProcessEnvironment& environment) {
    // Relative values are not meant for anyone: the base directory rules say to ignore them.
    const QString xdgDataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (QDir::isAbsolutePath(xdgDataHome))
        return QDir(xdgDataHome).filePath(QStringLiteral("jotwell"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".local/share/jotwell"));
    return {};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QProcessEnvironment& environment) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Jotwell keeps short titled notes in a database file (default.jw), its "
                       "settings (jotwell.dat) and its last export (notes.txt) in one base "
                       "folder: FOLDER, the data folder with --data-home, or else the current "
                       "folder."));
    // Not Qt's help option: its --help-all would list Qt's own options and end the program.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataHome(
        QStringLiteral("data-home"),
        QStringLiteral("Keep the notes in the user's data folder, $XDG_DATA_HOME/jotwell "
                       "(by default ~/.local/share/jotwell)."));
    parser.addOption(dataHome);
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"),
        QStringLiteral("The folder to keep the notes in; created when missing."),
        QStringLiteral("[FOLDER]"));

    const bool understood = parser.parse(arguments);
    if (parser.isSet(help))
        return {CommandLine::Request::Help, parser.helpText(), {}};
    if (parser.isSet(version))
        return {CommandLine::Request::Version,
                QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), AppVersion()),
                {}};

    const auto mistake = [](const QString& what) {
        return CommandLine{CommandLine::Request::Mistake,
                           what + QStringLiteral("\nTry 'jotwell --help' for more.\n"),
                           {}};
    };
    if (!understood)
        return mistake(parser.errorText());
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return mistake(QStringLiteral("Give one FOLDER, not %1.").arg(folders.size()));
    if (folders.size() == 1 && folders.front().isEmpty())
        return mistake(QStringLiteral("FOLDER is empty."));
    if (parser.isSet(dataHome)) {
        if (!folders.isEmpty())
            return mistake(QStringLiteral("Give FOLDER or --data-home, not both."));
        const QString folder = DataHome(environment);
        if (folder.isEmpty())
            return mistake(QStringLiteral("Neither XDG_DATA_HOME nor HOME names a folder."));
        return {CommandLine::Request::Run, {}, folder};
    }
    return {CommandLine::Request::Run, {}, folders.value(0)};
}
