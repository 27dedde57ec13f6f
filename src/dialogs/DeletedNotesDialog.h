// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <QDialog>

#include <memory>
#include <string_view>
#include <vector>

class HistoryTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordTextFilter;
struct DeletedNote;

// "Deleted notes": the notes deleted that the notes don't hold now, newest first, narrowed by a
// filter on their titles and texts; one may be restored, or the whole history forgotten. What
// those do is its owner's, told by the signals.
class DeletedNotesDialog : public QDialog {
    Q_OBJECT

public:
    explicit DeletedNotesDialog(QWidget* parent = nullptr);
    ~DeletedNotesDialog() override;

    // The notes offered, the filter emptied; their lines must outlive the next call.
    void setNotes(const std::vector<DeletedNote>& notes, TextEncoding encoding);
    // The line of the note chosen; empty when none is.
    std::string_view chosenLine() const;
    // The chosen note was restored: it leaves the list, and the next one is chosen.
    void removeChosen();

signals:
    void restoreAsked();
    void forgetAsked();

private:
    void applyFilter();
    void chosenChanged();

    QLineEdit* filterField_;
    QTableView* list_;
    QLabel* emptyLabel_;
    QPushButton* restoreButton_;
    QPushButton* forgetButton_;
    QPushButton* closeButton_;
    HistoryTableModel* model_;
    std::unique_ptr<RecordTextFilter> filter_;
    // The notes restored while the dialog is open.
    std::vector<bool> restored_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};
