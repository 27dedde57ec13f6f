// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Presses what `press` stands for when one of the keys is pressed in the widget; `press` says
// whether it could.
class KeyPresser : public QObject {
public:
    KeyPresser(std::function<bool()> press, QWidget& widget, std::initializer_list<Qt::Key> keys)
        : QObject(&widget), press_(std::move(press)), keys_(keys) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            std::find(keys_.begin(), keys_.end(), key->key()) == keys_.end())
            return false;
        return press_();
    }

private:
    std::function<bool()> press_;
    std::vector<Qt::Key> keys_;
};

// Keys that press target (a button or an action) while it is enabled.
template <class Target, class Press>
void AddKeys(Target& target, Press press, QWidget& widget, std::initializer_list<Qt::Key> keys) {
    new KeyPresser(
        [&target, press] {
            if (!target.isEnabled())
                return false;
            (target.*press)();
            return true;
        },
        widget, keys);
}

} // namespace

void AddButtonKeys(QAbstractButton& button, QWidget& widget, std::initializer_list<Qt::Key> keys) {
    AddKeys(button, &QAbstractButton::click, widget, keys);
}

void AddActionKeys(QAction& action, QWidget& widget, std::initializer_list<Qt::Key> keys) {
    AddKeys(action, &QAction::trigger, widget, keys);
}
