// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps window above ordinary windows, or lets it go back among them, in its place and size.
void SetWindowOnTop(QWidget* window, bool onTop);
