// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Gives a window the program's window font: the toolkit's face at 8 points. Its views and
// editors show it until the settings give them another.
void UseWindowFont(QWidget& window);
