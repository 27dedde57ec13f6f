#include "TitleListModel.h"

#include "TextCodec.h"

TitleListModel::TitleListModel(TitleList& titles, QObject* parent)
    : QAbstractListModel(parent), titles_(titles) {
    titles_.setObserver(this);
}

TitleListModel::~TitleListModel() {
    titles_.setObserver(nullptr);
}

int TitleListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : titles_.count();
}

QVariant TitleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= titles_.count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return ToShownText(titles_[index.row()], encoding_);
    return {};
}

void TitleListModel::setEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    if (titles_.count() > 0)
        emit dataChanged(index(0), index(titles_.count() - 1), {Qt::DisplayRole});
}

void TitleListModel::entryChanged(int position) {
    const QModelIndex changed = index(position);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}
