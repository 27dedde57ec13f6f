// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class CommandGate;
class NoteStore;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class TitleListModel;

// The browse page: the title list, with the filter field above it, beside the viewer. It keeps
// the list's selection and the store's as one: the user's choice goes to the store and shows its
// note, and the store's choice is shown in the list.
class BrowsePage : public QWidget {
    Q_OBJECT

public:
    BrowsePage(NoteStore& store, CommandGate& gate, QWidget* parent);
    ~BrowsePage() override;

    QListView& titleList() const { return *titleList_; }
    QLineEdit& filterField() const { return *filterField_; }
    QPlainTextEdit& viewer() const { return *viewer_; }
    TitleListModel& titles() const { return *titles_; }

signals:
    // The user chose another title in the list.
    void titleChosen();

private:
    void followUser();
    void showStoreSelection(int row);
    void hintWhenEmpty();

    NoteStore& store_;
    CommandGate& gate_;
    QListView* titleList_;
    QLineEdit* filterField_;
    QPlainTextEdit* viewer_;
    TitleListModel* titles_;
};
