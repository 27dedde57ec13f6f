// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryListView.h"

#include "CurrentItemTelling.h"
#include "HistoryTableModel.h"

#include <QHeaderView>
#include <QTableView>

// Makes the table view that the history dialogs share, and sets or reads its one chosen row. The
// row functions work through the view's selection model, which comes with setModel, so a caller
// may connect to it once MakeHistoryList has returned. Rows are those the model shows now; a
// filtered model has to turn them into entries.
QTableView* MakeHistoryList(QWidget* parent, HistoryTableModel& model, const QString& name) {
    auto* list = new QTableView(parent);
    list->setModel(&model);
    list->setAccessibleName(name);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list instead of walking through its cells.
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    // Rows of one height, none measured: a hundred thousand of them show at once.
    QHeaderView* rows = list->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(list->fontMetrics().height() + 6);
    rows->hide();
    QHeaderView* columns = list->horizontalHeader();
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    TellCurrentItemOnFocus(*list);
    return list;
}

void ChooseRow(QTableView& list, int row) {
    QItemSelectionModel* selection = list.selectionModel();
    // clear() drops the current index as well as the selection.
    if (row < 0) {
        selection->clear();
        return;
    }
    const QModelIndex index = list.model()->index(row, 0);
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list.scrollTo(index);
}

int ChosenRow(const QTableView& list) {
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
