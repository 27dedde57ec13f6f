// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleListView.h"

#include "CurrentItemTelling.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPointer>

#include <map>

namespace {

// Presents the title list to screen readers as a table of one column, and tells them the current
// row when the list takes the focus. The first view built installs a factory that makes the
// table's face; the table makes a row's face when it is first asked for and keeps its id under the
// row number. A row's face stores just the view and that number and reads text, place and state
// afresh at each call. Since a number may stand for another note once the model changes, the table
// then drops the faces it made.
class TitleListAccessible;

// One row, made when a reader asks for it and dropped when the rows change.
class TitleRowAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TitleRowAccessible(QListView* view, int row) : view_(view), row_(row) {}

    // The view pointer turns null when the view is destroyed, and the row may lie past the end
    // once the list shrinks. The other methods use the view untested, so they count on this being
    // true.
    bool isValid() const override { return view_ && row_ < view_->model()->rowCount(); }
    // A row is only data in the model, with no object of its own; readers reach it through the id
    // it is registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // This is the view's registered face, the same one that indexOfChild compares with to know its
    // own rows.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        // The title is the name; the other kinds of text, such as a description, stay empty.
        if (t != QAccessible::Name)
            return {};
        return index().data(Qt::AccessibleTextRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Cut to the part scrolled into sight: in a viewport 200 pixels high, a row 20 high that
        // starts at 190 gives a height of 10, and one wholly outside gives an empty rectangle.
        const QRect shown = view_->visualRect(index()) & view_->viewport()->rect();
        if (shown.isEmpty())
            return {};
        return {view_->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // The keyboard focus sits on the view, never on a row, so a row counts as focused when the
        // view has it and the row is the current one.
        state.focused = view_->hasFocus() && view_->currentIndex() == index();
        state.invisible = rect().isEmpty();
        state.offscreen = state.invisible;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result travels as an untyped pointer, so the cast must first pick the right one of
        // the two base classes.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return view_->selectionModel()->isSelected(index()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Built at each call, as a model index must not be kept across changes of the model.
    QModelIndex index() const { return view_->model()->index(row_, view_->modelColumn()); }

    QPointer<QListView> view_;
    int row_;
};

class TitleListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TitleListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    // The toolkit's registry owns the row faces, so they would outlive the table if they were not
    // deleted here.
    ~TitleListAccessible() override { dropRows(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // With a single column, child number and row number are the same.
    int childCount() const override { return rowCount(); }
    QAccessibleInterface* child(int index) const override { return cellAt(index, 0); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A face counts as a child only if it is a table cell whose table is this one; anything
        // else gives -1. The const_cast is there because the query is not a const method.
        if (auto* row = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
            row && row->table() == this)
            return row->rowIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Readers give screen coordinates, while indexAt expects those of the viewport.
        const QPoint inside = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(inside);
        return index.isValid() ? cellAt(index.row(), 0) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return current.isValid() ? cellAt(current.row(), 0) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (column != 0 || row < 0 || row >= rowCount())
            return nullptr;
        // The first request for row 7 makes a face and registers it; later ones find its id and
        // get the same face. A long list thus costs only the rows a reader has visited.
        auto made = rows_.find(row);
        if (made == rows_.end()) {
            auto* face = new TitleRowAccessible(view(), row);
            made = rows_.emplace(row, QAccessible::registerAccessibleInterface(face)).first;
        }
        return QAccessible::accessibleInterface(made->second);
    }
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            cells << cellAt(row, 0);
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    // Selection is reported by rows alone, even when the only row there is happens to be selected.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        // The model has one column, so each selected index stands for a different row.
        for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
            rows << index.row();
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return view()->selectionModel()->isRowSelected(row, {});
    }
    // A reader's choice goes through the selection, as a click's does.
    bool selectRow(int row) override {
        if (row < 0 || row >= rowCount())
            return false;
        // Any earlier choice is replaced. Only the selection changes: the view's current row stays
        // where it was.
        view()->selectionModel()->select(view()->model()->index(row, view()->modelColumn()),
                                         QItemSelectionModel::ClearAndSelect);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        // This also turns away rows out of range, which are never selected.
        if (!isRowSelected(row))
            return false;
        view()->selectionModel()->select(view()->model()->index(row, view()->modelColumn()),
                                         QItemSelectionModel::Deselect);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // Rows come and go: the faces made so far may stand for other rows now.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropRows(); }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }
    void dropRows() {
        // Deleted through their ids, since the registry owns them; the map is then emptied so that
        // cellAt finds no id of a deleted face.
        for (const auto& [row, id] : rows_)
            QAccessible::deleteAccessibleInterface(id);
        rows_.clear();
    }

    // Mutable because cellAt, const in the toolkit's interface, fills it as rows are asked for.
    mutable std::map<int, QAccessible::Id> rows_;
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // The toolkit offers each factory the object's class name; a null answer leaves other classes
    // to the remaining factories and its own faces.
    if (className == QLatin1String("TitleListView"))
        return new TitleListAccessible(static_cast<TitleListView*>(object));
    return nullptr;
}

} // namespace

TitleListView::TitleListView(QWidget* parent) : TitleView(parent) {
    // The static makes this run once, however many views are built. The comma gives the bool a
    // value, as installFactory returns none.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(MakeAccessible), true);
}

// The view itself takes the focus; readers are told the row it is on, as when it moves. Told
// after the view's own focus, which the toolkit reports once this event is handled: a reader
// stays on the last one it hears.
void TitleListView::focusInEvent(QFocusEvent* event) {
    TitleView::focusInEvent(event);
    // Whoever tells the row before the queued call runs clears this flag, so the row is not told
    // twice: closing the title filter focuses the list and calls tellCurrentRow directly, and the
    // queued call then does nothing.
    rowToTell_ = true;
    // With the view as context, the queued call is dropped if the view is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (rowToTell_)
                tellCurrentRow();
        },
        Qt::QueuedConnection);
}

void TitleListView::tellCurrentRow() {
    rowToTell_ = false;
    TellCurrentItem(*this);
}
