#pragma once

#include <QKeySequence>
#include <Qt>

class QAbstractButton;
class QObject;
class QShortcut;
class QWidget;

// A key that presses `button` while `scope` is shown (`context` says where the focus may be),
// live only while the button is enabled, so the key does exactly what a click does.
QShortcut* AddButtonKey(QAbstractButton& button, const QKeySequence& key, QWidget& scope,
                        Qt::ShortcutContext context = Qt::WindowShortcut);

// Keeps `follower` (an action or a shortcut) enabled exactly while `button` is.
void FollowEnabled(QAbstractButton& button, QObject& follower);
