// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QLocale>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The list of a history dialog: record lines, each with the time of the change that made or
// removed it, in the columns given, all of them or those a filter shows. The texts are made only
// for the rows a view asks for, so that a long history opens at once.
class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column {
        Title,
        When,         // the change's time, else the line's own time stamp
        Text,         // the start of the body, on one line
        TitleAndText, // the title, then the start of the body
    };
    struct Entry {
        std::string_view line;
        std::optional<std::int64_t> when; // seconds since 1970, UTC
    };

    // headers: one for each column.
    HistoryTableModel(std::vector<Column> columns, QStringList headers, QObject* parent);

    // The entries, every one shown; the lines stay the caller's and must outlive them.
    void setEntries(std::vector<Entry> entries, TextEncoding encoding);
    // Shows only the entries of these indices, in this order.
    void showOnly(std::vector<int> indices);
    int entryCount() const { return static_cast<int>(entries_.size()); }
    // The index of the entry a row shows.
    int entryAt(int row) const { return shown_[row]; }
    const Entry& entry(int index) const { return entries_[index]; }
    // When an entry's line was made, in local time; invalid when neither the change nor the line
    // tells.
    QDateTime timeOf(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(int index, Column column) const;

    std::vector<Column> columns_;
    QStringList headers_;
    std::vector<Entry> entries_;
    std::vector<int> shown_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    QLocale locale_;
};
