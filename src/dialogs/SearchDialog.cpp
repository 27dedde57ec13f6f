// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchDialog.h"
#include "BorderlessBox.h"
#include "ObjectNames.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

// FlatButton gives its buttons no focus, so a click leaves the cursor in the search field.
QToolButton* MakeButton(QWidget* parent, const QString& caption, const QString& icon, int left) {
    QToolButton* button = FlatButton(parent, icon, caption, {left, 16, 73, 22});
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

SearchDialog::SearchDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    panel_ = SetUpBorderlessBox(*this, tr("Search"), {383, 55});

    textField_ = new QLineEdit(panel_);
    textField_->setGeometry(16, 16, 201, 21);
    textField_->setAccessibleName(tr("Search text"));
    textField_->setFocus();
    searchButton_ = MakeButton(panel_, tr("Search"), QStringLiteral(":/icons/search.svg"), 224);
    abortButton_ = MakeButton(panel_, tr("Abort"), QStringLiteral(":/icons/abort.svg"), 297);
    NameObjects({{panel_, "Panel1"},
                 {textField_, "Edit1"},
                 {searchButton_, "SpeedButton1"},
                 {abortButton_, "SpeedButton2"}});
    connect(searchButton_, &QToolButton::clicked, this, &SearchDialog::search);
    connect(abortButton_, &QToolButton::clicked, this, &SearchDialog::abortSearch);
}

QString SearchDialog::text() const {
    return textField_->text();
}

// Return searches and Escape aborts, as the two buttons do.
void SearchDialog::keyPressEvent(QKeyEvent* event) {
    // The line edit passes Return and Escape on unhandled, so they arrive here while the user
    // types. click() sends them down the same path as the mouse.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        searchButton_->click();
        break;
    case Qt::Key_Escape:
        abortButton_->click();
        break;
    default:
        // QDialog's own key handling, with its default button, is passed over.
        QWidget::keyPressEvent(event);
    }
}

// Only closes; the text stays for the caller to read.
void SearchDialog::search() {
    close();
}

// Both ways out close the dialog with the same result code, so the emptied text is what tells the
// caller of an abort. A search with an empty field looks the same.
void SearchDialog::abortSearch() {
    textField_->clear();
    close();
}
