// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowOnTop.h"

#include <QWidget>

void SetWindowOnTop(QWidget* window, bool onTop) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // A changed flag gives the window a new native window, hidden: show it where it was.
    const QRect frame = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(frame);
    if (visible)
        window->show();
}
