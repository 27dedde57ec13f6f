// SPDX-License-Identifier: GPL-3.0-or-later
#include "BorderlessBox.h"
#include "CentreOnScreen.h"
#include "WindowFont.h"

#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QToolButton>

QFrame* SetUpBorderlessBox(QDialog& box, const QString& title, QSize size) {
    box.setWindowTitle(title);
    box.setBackgroundRole(QPalette::Button);
    // A window paints the palette's window colour unless it fills its own background.
    box.setAutoFillBackground(true);
    box.setFixedSize(size);
    UseWindowFont(box);

    auto* panel = new QFrame(&box);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // What is painted "in the parent's colour" on it takes the box's colour, in any palette.
    panel->setBackgroundRole(QPalette::Button);
    panel->setGeometry(box.rect());

    CentreOnScreen(box);
    return panel;
}

QToolButton* FlatButton(QWidget* parent, const QString& picture, const QString& name,
                        const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setGeometry(place);
    button->setIcon(QIcon(picture));
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
