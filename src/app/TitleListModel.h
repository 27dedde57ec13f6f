// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteEdit.h"
#include "TextEncoding.h"
#include "TitleList.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

// Shows a TitleList in a Qt view: one row per title, read straight from the list, or, while a
// filter is set, one row for each of the positions it shows.
class TitleListModel : public QAbstractListModel, public ShownRows, private TitleListObserver {
    Q_OBJECT

public:
    using Positions = std::shared_ptr<const std::vector<int>>;

    TitleListModel(TitleList& titles, QObject* parent = nullptr);
    ~TitleListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The titles' bytes are in encoding from now on.
    void setEncoding(TextEncoding encoding);
    // While the list changes, the view's selection moves by itself; that is no user's choice.
    bool isChanging() const { return changing_; }

    // Shows only positions (ascending), or every title again when none. The list's selection
    // is shown again where its row is.
    void setFilter(Positions positions);
    bool filtered() const { return filter_ != nullptr; }
    // The row of a list position, or -1 when it isn't shown; the position of a row, or -1.
    int rowOf(int position) const override;
    int positionOf(int row) const override;

signals:
    // The program selected row (-1: nothing); the view is to follow without a user event.
    void selectionSet(int row);
    // The whole list is about to be replaced, before any of its lines goes; and was replaced.
    void replacing();
    void replaced();

private:
    void beginReset() override {
        emit replacing();
        changing_ = true;
        beginResetModel();
    }
    void endReset() override {
        // A list loaded or emptied holds none of the positions filtered before.
        filter_.reset();
        endResetModel();
        changing_ = false;
        emit replaced();
    }
    void beginInsert(int position) override;
    void endInsert() override;
    void beginRemove(int position) override;
    void endRemove() override;
    void entryChanged(int position) override;
    void selectionChanged(int position) override { emit selectionSet(rowOf(position)); }

    // The filtered positions made ready to change: this model's own copy.
    std::vector<int>& ownFilter();

    TitleList& titles_;
    Positions filter_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool changing_ = false;
    // The row taken out by the removal under way, or -1.
    int removing_ = -1;
};
