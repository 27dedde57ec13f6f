// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryTableModel.h"

#include "BodyStart.h"
#include "RecordLine.h"
#include "TextCodec.h"

#include <numeric>

namespace {

// Enough of a body for one line of any list.
constexpr std::size_t ShownBodyBytes = 400;

} // namespace

HistoryTableModel::HistoryTableModel(std::vector<Column> columns, QStringList headers,
                                     QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), headers_(std::move(headers)) {}

// Starts with every entry shown in its own order: three entries give shown_ 0, 1, 2. Entries and
// indices change inside one reset, so a view never sees indices that belong to the former entries.
void HistoryTableModel::setEntries(std::vector<Entry> entries, TextEncoding encoding) {
    beginResetModel();
    entries_ = std::move(entries);
    shown_.resize(entries_.size());
    std::iota(shown_.begin(), shown_.end(), 0);
    encoding_ = encoding;
    // Taken anew with each list, so the dates follow the default locale of that moment.
    locale_ = QLocale();
    endResetModel();
}

// The indices must lie within the entries of the last setEntries, because entryAt, entry and text
// use them unchecked.
void HistoryTableModel::showOnly(std::vector<int> indices) {
    beginResetModel();
    shown_ = std::move(indices);
    endResetModel();
}

QDateTime HistoryTableModel::timeOf(int index) const {
    // A recorded change time wins; it is in UTC seconds, and the QDateTime made from it is in
    // local time.
    const Entry& entry = entries_[index];
    if (entry.when)
        return QDateTime::fromSecsSinceEpoch(*entry.when);
    // A line's own time stamp is local time already.
    return QDateTime::fromString(ToQt(FieldView(entry.line, 2)),
                                 QStringLiteral("dd/MM/yyyy - HH:mm:ss"));
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return text(shown_[index.row()], columns_[index.column()]);
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= headers_.size())
        return {};
    return headers_[section];
}

QString HistoryTableModel::text(int index, Column column) const {
    const std::string_view line = entries_[index].line;
    // A lambda, so that the body is decoded only for the two columns that show it.
    const auto start = [&] { return ToQt(BodyStart(line, ShownBodyBytes, encoding_), encoding_); };
    switch (column) {
    case Column::Title:
        return ToShownText(FieldView(line, 1), encoding_);
    case Column::When: {
        // A stamp that doesn't parse is shown as it stands in the line rather than left blank.
        const QDateTime time = timeOf(index);
        return time.isValid() ? locale_.toString(time, QLocale::ShortFormat)
                              : ToQt(FieldView(line, 2), encoding_);
    }
    case Column::Text:
        return start();
    case Column::TitleAndText:
        return ToShownText(FieldView(line, 1), encoding_) + QStringLiteral(": ") + start();
    }
    return {};
}
