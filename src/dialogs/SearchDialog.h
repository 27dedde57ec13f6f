// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLineEdit;
class QToolButton;

// The search dialog: a borderless strip with the search text and the Search and Abort buttons.
// The text stays in Edit1 between searches; the caller reads it after the dialog closes.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit SearchDialog(QWidget* parent = nullptr);

    // The text searched for, and the field that holds it (it takes the editors' look).
    QString text() const;
    QLineEdit& textField() { return *Edit1; }

    QFrame* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // Search
    QToolButton* SpeedButton2 = nullptr; // Abort

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SpeedButton1Click();
    void SpeedButton2Click();
};
