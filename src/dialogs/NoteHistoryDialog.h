// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <QDateTime>
#include <QDialog>

#include <string_view>
#include <vector>

class HistoryTableModel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
struct NoteVersion;

// "History of TITLE": the versions of one note, oldest first to the note as it is, the chosen
// one's whole text below them; a version may replace the note or come back as a copy. What
// those do is its owner's, told by the signals.
class NoteHistoryDialog : public QDialog {
    Q_OBJECT

public:
    explicit NoteHistoryDialog(QWidget* parent = nullptr);

    // The versions of the note titled title, the last being the note as it is; their lines must
    // outlive the next call. The version before it is chosen.
    void setVersions(const QString& title, const std::vector<NoteVersion>& versions,
                     TextEncoding encoding);
    // The line of the version chosen, and when it was made (invalid when unknown); empty when
    // none is chosen.
    std::string_view chosenLine() const;
    QDateTime chosenTime() const;

signals:
    void restoreAsked();
    void restoreCopyAsked();

private:
    void chosenChanged();

    QTableView* list_;
    QPlainTextEdit* text_;
    QPushButton* restoreButton_;
    QPushButton* copyButton_;
    QPushButton* closeButton_;
    HistoryTableModel* model_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};
