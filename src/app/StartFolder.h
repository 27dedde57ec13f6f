// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Makes `folder` the process's current directory, creating it (and its parents) when missing,
// so that the main window takes it as its base folder. Returns what went wrong, or an empty
// text when it is entered.
QString EnterStartFolder(const QString& folder);
