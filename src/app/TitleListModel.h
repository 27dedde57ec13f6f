#pragma once

#include "TextEncoding.h"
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
    // The titles' bytes are in encoding from now on.
    void setEncoding(TextEncoding encoding);
    // While the list changes, the view's selection moves by itself; that is no user's choice.
    bool isChanging() const { return changing_; }

signals:
    // The program selected row (-1: nothing); the view is to follow without a user event.
    void selectionSet(int row);

private:
    void beginReset() override {
        changing_ = true;
        beginResetModel();
    }
    void endReset() override {
        endResetModel();
        changing_ = false;
    }
    void beginInsert(int position) override {
        changing_ = true;
        beginInsertRows({}, position, position);
    }
    void endInsert() override {
        endInsertRows();
        changing_ = false;
    }
    void beginRemove(int position) override {
        changing_ = true;
        beginRemoveRows({}, position, position);
    }
    void endRemove() override {
        endRemoveRows();
        changing_ = false;
    }
    void entryChanged(int position) override;
    void selectionChanged(int position) override { emit selectionSet(position); }

    TitleList& titles_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool changing_ = false;
};
