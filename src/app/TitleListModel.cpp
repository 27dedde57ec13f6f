// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleListModel.h"

#include "TextCodec.h"

#include <algorithm>

// Translates between positions in the title list and rows in the view, and turns the list's
// notices of change into the begin and end calls that Qt views rely on. Unfiltered, row and
// position are the same number; filtered, a row is an index into an ascending vector of positions,
// which insertions and removals keep in step with the list. Each begin needs its matching end, and
// changing_ is true in between. The model observes the list from construction to destruction, so
// the list must outlive it.
TitleListModel::TitleListModel(TitleList& titles, QObject* parent)
    : QAbstractListModel(parent), titles_(titles) {
    titles_.setObserver(this);
}

TitleListModel::~TitleListModel() {
    titles_.setObserver(nullptr);
}

int TitleListModel::rowCount(const QModelIndex& parent) const {
    // Titles have no children; only the root has rows.
    if (parent.isValid())
        return 0;
    return filter_ ? static_cast<int>(filter_->size()) : titles_.count();
}

QVariant TitleListModel::data(const QModelIndex& index, int role) const {
    const int position = index.isValid() ? positionOf(index.row()) : -1;
    if (position < 0 || position >= titles_.count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return ToShownText(titles_[position], encoding_);
    return {};
}

// A reset makes the view drop its selection. changing_ marks that as no user's choice, and the
// signal, sent once the flag is down, has the selected row shown again, or none (-1) if the filter
// hides it.
void TitleListModel::setFilter(Positions positions) {
    changing_ = true;
    beginResetModel();
    filter_ = std::move(positions);
    endResetModel();
    changing_ = false;
    emit selectionSet(rowOf(titles_.selected()));
}

int TitleListModel::rowOf(int position) const {
    if (position < 0 || !filter_)
        return position;
    // The halving search needs ascending positions. With {2, 5, 9}, position 5 gives row 1;
    // position 6 lands on 9, which differs, and gives -1.
    const auto found = std::lower_bound(filter_->begin(), filter_->end(), position);
    return found != filter_->end() && *found == position
               ? static_cast<int>(found - filter_->begin())
               : -1;
}

int TitleListModel::positionOf(int row) const {
    if (!filter_)
        return row < titles_.count() ? row : -1;
    return row >= 0 && row < static_cast<int>(filter_->size()) ? (*filter_)[row] : -1;
}

std::vector<int>& TitleListModel::ownFilter() {
    // The vector may be shared with whoever set the filter, so it is copied before a change. Call
    // this only while a filter is set.
    if (filter_.use_count() > 1)
        filter_ = std::make_shared<std::vector<int>>(*filter_);
    return const_cast<std::vector<int>&>(*filter_);
}

// While filtered, a new title is not shown until the filter is applied again; the positions
// after it move on by one.
void TitleListModel::beginInsert(int position) {
    changing_ = true;
    if (!filter_) {
        beginInsertRows({}, position, position);
        return;
    }
    // An insertion at 5 turns {2, 5, 9} into {2, 6, 10}: the same notes in the same rows, so the
    // view is told nothing.
    for (int& later : ownFilter()) {
        if (later >= position)
            ++later;
    }
}

void TitleListModel::endInsert() {
    if (!filter_)
        endInsertRows();
    changing_ = false;
}

void TitleListModel::beginRemove(int position) {
    changing_ = true;
    // The row is looked up before the positions move. Removing position 5 from {2, 5, 9} takes out
    // row 1 and leaves {2, 8}; removing 4, which is not shown, takes out no row and leaves {2, 4,
    // 8}.
    removing_ = filter_ ? rowOf(position) : position;
    if (removing_ >= 0)
        beginRemoveRows({}, removing_, removing_);
    if (filter_) {
        std::vector<int>& positions = ownFilter();
        if (removing_ >= 0)
            positions.erase(positions.begin() + removing_);
        for (int& later : positions) {
            if (later > position)
                --later;
        }
    }
}

void TitleListModel::endRemove() {
    // Only a removal that was announced to the view is ended there; a hidden note's was not.
    if (removing_ >= 0)
        endRemoveRows();
    removing_ = -1;
    changing_ = false;
}

void TitleListModel::setEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

void TitleListModel::entryChanged(int position) {
    // A changed title keeps its row even if it no longer matches: the filter is not applied again
    // here.
    const int row = rowOf(position);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}
