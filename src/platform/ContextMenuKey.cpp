// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenuKey.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

class ContextMenuKey : public QObject {
public:
    explicit ContextMenuKey(QAbstractItemView& view) : QObject(&view), view_(view) {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        const QRect item = view_.visualRect(view_.currentIndex());
        const QPoint at = view_.viewport()->mapTo(
            &view_, item.isValid() ? item.center() : view_.viewport()->rect().center());
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, view_.mapToGlobal(at));
        QCoreApplication::sendEvent(&view_, &menu);
        return true;
    }

private:
    QAbstractItemView& view_;
};

} // namespace

void AddContextMenuKey(QAbstractItemView& view) {
    new ContextMenuKey(view);
}
