// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenuKey.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

class ContextMenuKey : public QObject {
public:
    explicit ContextMenuKey(QAbstractItemView& view)
        : QObject(&view), view_(view), menu_(new QMenu(&view)) {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
                return false;
            // With a screen reader listening, the toolkit also makes a context menu event of the
            // key that already opened the menu, once that menu is closed.
            if (!std::exchange(keyOpenedMenu_, false))
                showMenu();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        keyOpenedMenu_ = false;
        // The Menu key too: the toolkit makes a context menu of it only from the key event it
        // was given first, and with a screen reader listening, the key comes back later.
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!(key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) &&
            !(key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
            return false;
        keyOpenedMenu_ = true;
        showMenu();
        return true;
    }

private:
    // At the current item, with its first command active once it shows: a menu opened from the
    // keyboard with nothing active gives screen readers nothing to say. One menu, kept: Orca
    // stays silent on a second menu made where the first one was.
    void showMenu() {
        const QRect item = view_.visualRect(view_.currentIndex());
        const QPoint at = view_.viewport()->mapToGlobal(
            item.isValid() ? item.center() : view_.viewport()->rect().center());
        menu_->clear();
        menu_->addActions(view_.actions());
        for (QAction* action : view_.actions()) {
            if (action->isSeparator() || !action->isEnabled())
                continue;
            QTimer::singleShot(0, menu_, [this, action] { menu_->setActiveAction(action); });
            break;
        }
        menu_->exec(at);
    }

    QAbstractItemView& view_;
    QMenu* menu_;
    bool keyOpenedMenu_ = false;
};

} // namespace

void AddContextMenuKey(QAbstractItemView& view) {
    new ContextMenuKey(view);
}
