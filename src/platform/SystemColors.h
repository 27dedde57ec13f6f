// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colour the desktop's colour scheme gives an entry of the table of interface colours
// (0 scroll bar, 5 window background, 8 window text, 15 button face, ... 24 tooltip
// background), taken from the application palette now. An index past the table gives black.
QColor SystemColor(int index);
