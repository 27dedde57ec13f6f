// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFont.h"

#include <QFont>
#include <QWidget>

// Works on a copy of the window's font, changing only its size.
void UseWindowFont(QWidget& window) {
    QFont font = window.font();
    font.setPointSize(8);
    window.setFont(font);
}
