// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the command line asks for: `jotwell [FOLDER]`, `jotwell --data-home`, the help or the
// version.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };
    Request request = Request::Run;
    // The help or version text, or what is wrong with the arguments.
    QString text;
    // The base folder to work in; empty for the current folder.
    QString folder;
};

// Reads the program's arguments (the program's name first). Help and version win over
// mistakes, so they answer whatever else is given.
CommandLine
ReadCommandLine(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
