// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleView.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

// Every row has the same height, so its top in the viewport is its number times that height minus
// the scroll bar's value, which counts pixels; hit tests, selection and painting divide to get
// back from pixels to rows. The height is measured when first needed and forgotten on a new layout
// or a font or style change. The scroll range depends on the row count and the viewport, so
// updateGeometries has to run after either changes. Several overrides call QAbstractItemView
// directly to pass over QListView's own layout. The selection and current-row handlers share
// focusTold_, so that one move is told once.
TitleView::TitleView(QWidget* parent) : QListView(parent) {
    setVerticalScrollMode(ScrollPerPixel);
    // Titles too wide for the list are cut short with "…": their widths are never measured.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
}

// Without a model the count is 0, which lets painting, selection and cursor moves return before
// they use the model.
int TitleView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int TitleView::rowHeight() const {
    if (rowHeight_ == 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = model() ? model()->index(0, 0, rootIndex()) : QModelIndex();
        // The first row speaks for all the others. An empty list has none to ask, so the font's
        // height stands in.
        rowHeight_ = first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first).height()
                                     : option.fontMetrics.height();
        // At least 1, since callers divide by the height and 0 means not yet measured.
        rowHeight_ = std::max(rowHeight_, 1);
    }
    return rowHeight_;
}

// With rows 20 high and the view scrolled by 50, rows 3 to 4 start at 3 * 20 - 50 = 10 and are 40
// high. The result may lie outside the viewport.
QRect TitleView::rowsRect(int first, int last) const {
    const int height = rowHeight();
    return {0, first * height - verticalOffset(), viewport()->width(), (last - first + 1) * height};
}

QRect TitleView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    return rowsRect(index.row(), index.row());
}

void TitleView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    const int height = rowHeight();
    const int top = index.row() * height;
    const int room = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    int value = bar->value();
    switch (hint) {
    // A row already in full view leaves the value alone; otherwise the view moves just far enough.
    // With rows of 20, room for 100 and value 0, row 7 ends at 160, so the value becomes 60.
    case EnsureVisible:
        if (top < value)
            value = top;
        else if (top + height > value + room)
            value = top + height - room;
        break;
    case PositionAtTop:
        value = top;
        break;
    case PositionAtBottom:
        value = top + height - room;
        break;
    case PositionAtCenter:
        value = top - (room - height) / 2;
        break;
    }
    // The scroll bar keeps the value within its range, so a target before the first row or past
    // the end needs no check above.
    bar->setValue(value);
}

QModelIndex TitleView::indexAt(const QPoint& point) const {
    // A negative y has to be turned away before the division, which rounds towards zero: -5 / 20
    // would give row 0.
    if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0)
        return {};
    const int row = (point.y() + verticalOffset()) / rowHeight();
    return row < rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void TitleView::doItemsLayout() {
    rowHeight_ = 0;
    // Not the list view's own layout, which places every row.
    QAbstractItemView::doItemsLayout();
}

void TitleView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    // The range can only be worked out once the rows are gone; rowsAboutToBeRemoved runs while
    // rows() still counts them.
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TitleView::updateGeometries);
}

int TitleView::horizontalOffset() const {
    return 0;
}

int TitleView::verticalOffset() const {
    return verticalScrollBar()->value();
}

QModelIndex TitleView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current row, End starts at the last row and any other key at the first.
    if (!current.isValid())
        return model()->index(action == MoveEnd ? count - 1 : 0, 0, rootIndex());
    // Only whole rows count: room for 100 at 30 a row makes a page of 3. In a view lower than one
    // row, a page is still one row, so the key moves.
    const int page = std::max(1, viewport()->height() / rowHeight());
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Moves past either end stop there: in a list of 10, a page of 3 down from row 8 gives 11,
    // held to 9.
    return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

void TitleView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int count = rows();
    if (count == 0)
        return;
    // A drag upwards or to the left gives a rectangle with negative sizes; normalized, its top is
    // above its bottom.
    const QRect area = rect.normalized();
    const int height = rowHeight();
    const int first = std::clamp((area.top() + verticalOffset()) / height, 0, count - 1);
    // QRect's bottom is its last pixel, so an area of height 20 from 0 ends at 19 and stays in row
    // 0. An area below the last row takes the last row.
    const int last = std::clamp((area.bottom() + verticalOffset()) / height, 0, count - 1);
    const QItemSelection selection(model()->index(first, 0, rootIndex()),
                                   model()->index(last, 0, rootIndex()));
    selectionModel()->select(selection, command);
}

// Each range becomes one rectangle cut to the viewport, so a selection of very many rows costs no
// more than a short one.
QRegion TitleView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid() && range.parent() == rootIndex())
            region += rowsRect(range.top(), range.bottom()) & viewport()->rect();
    }
    return region;
}

void TitleView::updateGeometries() {
    const int height = rowHeight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(height);
    bar->setPageStep(std::max(height, viewport()->height() - height));
    // 100 rows of 20 in a viewport of 300 scroll from 0 to 1700; when all rows fit, the range is 0
    // to 0.
    bar->setRange(0, std::max(0, rows() * height - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

void TitleView::scrollContentsBy(int dx, int dy) {
    // Moves the pixels already painted, so that only the strip uncovered needs painting.
    viewport()->scroll(dx, dy);
}

void TitleView::paintEvent(QPaintEvent* event) {
    const int count = rows();
    if (count == 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const int height = rowHeight();
    const QRect area = event->rect();
    const int first = std::max(0, (area.top() + verticalOffset()) / height);
    // Scrolled by 50 with rows of 20, an area from 0 to 99 paints rows 2 to 7. Below the last row,
    // first exceeds last and the loop paints nothing.
    const int last = std::min(count - 1, (area.bottom() + verticalOffset()) / height);
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    const QModelIndex hovered = viewport()->underMouse()
                                    ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                    : QModelIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = rowsRect(row, row);
        // Starts again from the view's own state, since the delegate gets the same option for each
        // row.
        option.state = state;
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        option.state.setFlag(QStyle::State_MouseOver, index == hovered);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void TitleView::resizeEvent(QResizeEvent* event) {
    // The base's handling runs updateGeometries, so the scroll range follows the new height.
    QAbstractItemView::resizeEvent(event);
}

void TitleView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        rowHeight_ = 0;
    QListView::changeEvent(event);
}

QSize TitleView::viewportSizeHint() const {
    return QAbstractItemView::viewportSizeHint();
}

void TitleView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void TitleView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // The rows are already in the model here, unlike with a removal, so the new range can be set
    // at once.
    updateGeometries();
    viewport()->update();
}

void TitleView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    viewport()->update();
}

// Assistive tools learn which row took the focus or the selection by its number.
void TitleView::tellAssistiveTools(QAccessible::Event type, const QModelIndex& index) {
    // Callers may pass an invalid index, such as the first of an empty selection; nothing is told
    // then.
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
}

void TitleView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // When a key moves to row 5, selectionChanged has told row 5 and noted it, so it isn't told
    // twice. The note is then cleared, so that a later return to row 5 is told again.
    if (hasFocus() && current.row() != focusTold_)
        tellAssistiveTools(QAccessible::Focus, current);
    focusTold_ = -1;
    QAbstractItemView::currentChanged(current, previous);
}

void TitleView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // A key that moves the row selects before the row is current, and the window shows the note
    // on the selection: the row is told first, so that a reader speaks it before all that the
    // note's showing tells it.
    const QModelIndex current = currentIndex();
    focusTold_ = -1;
    if (hasFocus() && selected.contains(current)) {
        tellAssistiveTools(QAccessible::Focus, current);
        focusTold_ = current.row();
    }
    // Only the first row of each change is told; an empty change gives an invalid index, which
    // tells nothing.
    tellAssistiveTools(QAccessible::SelectionAdd, selected.indexes().value(0));
    tellAssistiveTools(QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}
