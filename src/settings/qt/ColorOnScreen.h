// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColorValue.h"

#include <QColor>

// The colour a value draws in: a system colour as the desktop's scheme has it now, any other
// value as the red, green and blue of its three low bytes.
QColor ColorOf(TColor color);

// A colour picked on screen as an explicit colour value, 0x00BBGGRR.
TColor ExplicitColor(const QColor& color);
