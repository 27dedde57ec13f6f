// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// How the desktop knows this program: the name of its desktop entry (and of its icon in the
// icon theme) and its version, both set by the build.
QString AppId();
QString AppVersion();

// The program's icon from the desktop's icon theme, or the bundled one where the theme has none.
QIcon AppIcon();
