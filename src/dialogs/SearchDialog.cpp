// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchDialog.h"
#include "BorderlessBox.h"
#include "ObjectNames.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& caption, const QString& icon, int left) {
    QToolButton* button = FlatButton(parent, icon, caption, {left, 16, 73, 22});
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

SearchDialog::SearchDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    Panel1 = SetUpBorderlessBox(*this, QStringLiteral("Search"), {383, 55});

    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(16, 16, 201, 21);
    Edit1->setAccessibleName(QStringLiteral("Search text"));
    Edit1->setFocus();
    SpeedButton1 =
        MakeButton(Panel1, QStringLiteral("Search"), QStringLiteral(":/icons/search.svg"), 224);
    SpeedButton2 =
        MakeButton(Panel1, QStringLiteral("Abort"), QStringLiteral(":/icons/abort.svg"), 297);
    NameObjects({{Panel1, "Panel1"},
                 {Edit1, "Edit1"},
                 {SpeedButton1, "SpeedButton1"},
                 {SpeedButton2, "SpeedButton2"}});
    connect(SpeedButton1, &QToolButton::clicked, this, &SearchDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &SearchDialog::SpeedButton2Click);
}

QString SearchDialog::text() const {
    return Edit1->text();
}

// Return searches and Escape aborts, as the two buttons do.
void SearchDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SpeedButton1->click();
        break;
    case Qt::Key_Escape:
        SpeedButton2->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SearchDialog::SpeedButton1Click() {
    close();
}

void SearchDialog::SpeedButton2Click() {
    Edit1->clear();
    close();
}
