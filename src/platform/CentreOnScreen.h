// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Places a window, at its present size, in the middle of the screen (not of its parent).
void CentreOnScreen(QWidget& window);
