// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// Makes `folder` the process's current directory, creating it (and its parents) when missing,
// so that the main window takes it as its base folder. Returns what went wrong, or an empty
// text when it is entered.
QString EnterStartFolder(const QString& folder);

// The folder the main window takes as its base when it starts (the current folder, with "/"),
// and the database it opens there.
std::string StartBaseDir();
inline std::string StartDatabase() {
    return StartBaseDir() + "default.jw";
}
