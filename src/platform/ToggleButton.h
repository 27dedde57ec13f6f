// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A tool button that stays down while it is on. Assistive tools see a button that reads as
// pressed while it is on, whose Press and Toggle actions flip it as a click does; Qt on its own
// shows a checkable tool button as a check box. Act on toggled(bool): the Toggle action does not
// emit clicked().
class ToggleButton : public QToolButton {
    Q_OBJECT

public:
    explicit ToggleButton(QWidget* parent = nullptr);
};
