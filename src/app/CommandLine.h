// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for: `jotwell [FOLDER]`, `jotwell --data-home`, a new note on the
// edit page (--new-note), a note added (--add TITLE [--body TEXT]) or searched for
// (--search TEXT), the help or the version.
struct CommandLine {
    enum class Request { Run, NewNote, Add, Search, Help, Version, Mistake };
    Request request = Request::Run;
    // The help or version text, what is wrong with the arguments, or the text searched for.
    QString text;
    // The base folder to work in; empty for the current folder.
    QString folder;
    // The note added: its title, and its body when given (none: from the standard input).
    QString title;
    std::optional<QString> body;
};

// Reads the program's arguments (the program's name first). Help and version win over
// mistakes, so they answer whatever else is given.
CommandLine
ReadCommandLine(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
