// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QToolButton;
class QWidget;

// Makes `box` a borderless box of the given client size in the button-face colour and the window
// font, centred on the screen (it opens there again later), and returns the panel that fills it,
// whose raised one-pixel edge is the only frame the box shows.
QFrame* SetUpBorderlessBox(QDialog& box, const QString& title, QSize size);

// A flat button that shows its face only under the mouse, with the hand cursor, that never
// takes the focus. `name` is what screen readers say.
QToolButton* FlatButton(QWidget* parent, const QString& picture, const QString& name,
                        const QRect& place);
