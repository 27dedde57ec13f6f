// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>
#include <vector>

namespace {

class EnabledFollower : public QObject {
public:
    EnabledFollower(QAbstractButton& button, QObject& follower)
        : QObject(&follower), button_(button), follower_(follower) {
        button.installEventFilter(this);
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &button_ && event->type() == QEvent::EnabledChange)
            update();
        return false;
    }

private:
    void update() { follower_.setProperty("enabled", button_.isEnabled()); }

    QAbstractButton& button_;
    QObject& follower_;
};

class KeyPresser : public QObject {
public:
    KeyPresser(QAbstractButton& button, QWidget& widget, std::initializer_list<Qt::Key> keys)
        : QObject(&widget), button_(button), keys_(keys) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !button_.isEnabled())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            std::find(keys_.begin(), keys_.end(), key->key()) == keys_.end())
            return false;
        button_.click();
        return true;
    }

private:
    QAbstractButton& button_;
    std::vector<Qt::Key> keys_;
};

} // namespace

void AddButtonKey(QAbstractButton& button, const QKeySequence& key, QWidget& scope) {
    auto* shortcut = new QShortcut(key, &scope);
    QObject::connect(shortcut, &QShortcut::activated, &button, &QAbstractButton::click);
    FollowEnabled(button, *shortcut);
}

void AddButtonKeys(QAbstractButton& button, QWidget& widget, std::initializer_list<Qt::Key> keys) {
    new KeyPresser(button, widget, keys);
}

void FollowEnabled(QAbstractButton& button, QObject& follower) {
    new EnabledFollower(button, follower);
}
