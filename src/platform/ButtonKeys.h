#pragma once

#include <QKeySequence>
#include <Qt>

#include <initializer_list>
#include <vector>

class QAbstractButton;
class QObject;
class QShortcut;
class QWidget;

// A key that presses `button` while `scope` is shown (`context` says where the focus may be),
// live only while the button is enabled, so the key does exactly what a click does.
QShortcut* AddButtonKey(QAbstractButton& button, const QKeySequence& key, QWidget& scope,
                        Qt::ShortcutContext context = Qt::WindowShortcut);

// Keys pressed in `widget` itself, without Ctrl, Alt or Shift, that press `button` while it is
// enabled.
void AddButtonKeys(QAbstractButton& button, QWidget& widget, std::initializer_list<Qt::Key> keys);

// Keeps `follower` (an action or a shortcut) enabled exactly while `button` is.
void FollowEnabled(QAbstractButton& button, QObject& follower);
