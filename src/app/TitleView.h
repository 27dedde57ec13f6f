// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QListView>

// The title list's view: rows of one height, one below the other, so that where a row lies is
// worked out from its number. Nothing is laid out per row, however many rows there are, and a
// model that is reset shows again at once. A QListView still, which assistive tools read as a
// list; every part of its own layout is replaced.
class TitleView : public QListView {
    Q_OBJECT

public:
    explicit TitleView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void setModel(QAbstractItemModel* model) override;

    // The height of every row.
    int rowHeight() const;

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    QSize viewportSizeHint() const override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int rows() const;
    // The rows from first to last as a rectangle of the viewport.
    QRect rowsRect(int first, int last) const;
    void tellAssistiveTools(QAccessible::Event event, const QModelIndex& index);

    mutable int rowHeight_ = 0; // 0 until measured again
    int focusTold_ = -1;        // the row told as the focus before the current row changed
};
