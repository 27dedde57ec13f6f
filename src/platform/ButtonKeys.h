// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <Qt>

#include <initializer_list>

class QAbstractButton;
class QAction;
class QWidget;

// Keys pressed in `widget` itself, without Ctrl, Alt or Shift, that press `button` while it is
// enabled.
void AddButtonKeys(QAbstractButton& button, QWidget& widget, std::initializer_list<Qt::Key> keys);

// Keys pressed in `widget` itself, without Ctrl, Alt or Shift, that trigger `action` while it is
// enabled.
void AddActionKeys(QAction& action, QWidget& widget, std::initializer_list<Qt::Key> keys);
