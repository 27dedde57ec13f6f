// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <Qt>

#include <initializer_list>

class QAbstractButton;
class QObject;
class QWidget;

// A key that presses `button` while `scope` is shown in the active window, live only while the
// button is enabled, so the key does exactly what a click does.
void AddButtonKey(QAbstractButton& button, const QKeySequence& key, QWidget& scope);

// Keys pressed in `widget` itself, without Ctrl, Alt or Shift, that press `button` while it is
// enabled.
void AddButtonKeys(QAbstractButton& button, QWidget& widget, std::initializer_list<Qt::Key> keys);

// Keeps `follower` (an action or a shortcut) enabled exactly while `button` is.
void FollowEnabled(QAbstractButton& button, QObject& follower);
