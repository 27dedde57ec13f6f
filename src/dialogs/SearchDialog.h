// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLineEdit;
class QToolButton;

// The search dialog: a borderless strip with the search text and the Search and Abort buttons.
// The text stays in its field between searches; the caller reads it after the dialog closes.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit SearchDialog(QWidget* parent = nullptr);

    // The text searched for, and the field that holds it (it takes the editors' look).
    QString text() const;
    QLineEdit& textField() { return *textField_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search();
    void abortSearch();

    QFrame* panel_ = nullptr;
    QLineEdit* textField_ = nullptr;
    QToolButton* searchButton_ = nullptr;
    QToolButton* abortButton_ = nullptr;
};
