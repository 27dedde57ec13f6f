// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurrentItemTelling.h"

#include <QAbstractItemView>
#include <QAccessible>

// Finds the accessible cell of the current item through the view's table interface and sends a
// focus event that names it as a child of the view. Without focus, a current item or a cell it
// sends nothing. FocusTeller calls it later, from the event loop, so the focus is checked here at
// the time of telling.
void TellCurrentItem(QAbstractItemView& view) {
    const QModelIndex current = view.currentIndex();
    if (!view.hasFocus() || !current.isValid())
        return;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* table = reader ? reader->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(&view, QAccessible::Focus);
    focus.setChild(reader->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

namespace {

class FocusTeller : public QObject {
public:
    explicit FocusTeller(QAbstractItemView& view) : QObject(&view), view_(view) {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { TellCurrentItem(view_); }, Qt::QueuedConnection);
        // The event is only watched, so the view still handles its own focus.
        return false;
    }

private:
    QAbstractItemView& view_;
};

} // namespace

void TellCurrentItemOnFocus(QAbstractItemView& view) {
    // The view owns the filter as its parent, and it goes with the view.
    new FocusTeller(view);
}
