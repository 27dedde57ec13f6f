#pragma once

#include "TitleList.h"

#include <QAbstractListModel>

// Shows a TitleList in a Qt view; one row per title, read straight from the list.
class TitleListModel : public QAbstractListModel, private TitleListObserver {
    Q_OBJECT

public:
    TitleListModel(TitleList& titles, QObject* parent = nullptr);
    ~TitleListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // The program selected row (-1: nothing); the view is to follow without a user event.
    void selectionSet(int row);

private:
    void beginReset() override { beginResetModel(); }
    void endReset() override { endResetModel(); }
    void beginInsert(int position) override { beginInsertRows({}, position, position); }
    void endInsert() override { endInsertRows(); }
    void beginRemove(int position) override { beginRemoveRows({}, position, position); }
    void endRemove() override { endRemoveRows(); }
    void entryChanged(int position) override;
    void selectionChanged(int position) override { emit selectionSet(position); }

    TitleList& titles_;
};
