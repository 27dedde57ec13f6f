// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "BorderlessBox.h"
#include "ButtonKeys.h"
#include "Commander.h"
#include "Label3D.h"
#include "ObjectNames.h"

#include <QFontMetrics>
#include <QFrame>
#include <QToolButton>

#include <algorithm>

namespace {

TLabel3D* MakeLabel(QWidget* parent, const QString& caption, int top, int height, int pixels,
                    bool bold) {
    auto* label = new TLabel3D(parent);
    // Sized by the box, not by its text; but a face taller than the one the box was drawn for
    // gets the height its letters and their relief need, so nothing is cut at the bottom.
    label->setAutoSize(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    height = std::max(height, QFontMetrics(font).height() + label->Shift());
    label->setGeometry(5, top, 233, height);
    label->setAlignment(taCenter);
    label->setTextStyle(tsRecessed);
    label->setFontColor(clWindowText);
    label->setCaption(caption);
    return label;
}

// No hint on screen, but a name for screen readers. Tab reaches the buttons, and Space or Return
// presses them, so that the mail and web buttons serve those who can't use a mouse too; a click
// leaves the focus where it was.
QToolButton* MakeButton(QWidget* parent, const QString& picture, const QString& name, int left) {
    QToolButton* button = FlatButton(parent, picture, name, {left, 128, 59, 40});
    button->setIconSize(QSize(32, 32));
    button->setFocusPolicy(Qt::TabFocus);
    AddButtonKeys(*button, *button, {Qt::Key_Return, Qt::Key_Enter});
    return button;
}

} // namespace

AboutBox::AboutBox(ShellOpener& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Commander1(new TCommander(shell, this)) {
    Panel1 = SetUpBorderlessBox(*this, QStringLiteral("Form4"), {243, 180});
    // The caption is never seen; screen readers say what the box is.
    setAccessibleName(QStringLiteral("About Jotwell"));

    Label3D1 = MakeLabel(Panel1, QStringLiteral("Jotwell"), 8, 33, 27, true);
    Label3D2 = MakeLabel(Panel1, QStringLiteral("( Tamsel Edition )"), 48, 17, 15, true);
    Label3D3 =
        MakeLabel(Panel1, QStringLiteral("Made with care by the Jotwell team"), 80, 17, 13, false);

    SpeedButton1 = MakeButton(Panel1, QStringLiteral(":/icons/mail.svg"),
                              QStringLiteral("Write to the maker"), 24);
    SpeedButton2 = MakeButton(Panel1, QStringLiteral(":/icons/web.svg"),
                              QStringLiteral("The maker's web page"), 83);
    SpeedButton3 =
        MakeButton(Panel1, QStringLiteral(":/icons/close.svg"), QStringLiteral("Close"), 142);
    NameObjects({{Panel1, "Panel1"},
                 {Label3D1, "Label3D1"},
                 {Label3D2, "Label3D2"},
                 {Label3D3, "Label3D3"},
                 {SpeedButton1, "SpeedButton1"},
                 {SpeedButton2, "SpeedButton2"},
                 {SpeedButton3, "SpeedButton3"},
                 {Commander1, "Commander1"}});
    connect(SpeedButton1, &QToolButton::clicked, this, &AboutBox::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &AboutBox::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &AboutBox::SpeedButton3Click);
}

QString AboutBox::MakerMailAddress() {
    return QStringLiteral(JOTWELL_MAKER_MAIL);
}

QString AboutBox::MakerWebPage() {
    return QStringLiteral(JOTWELL_MAKER_WEB);
}

// Each showing starts on the close button: Return or Space then closes the box, as Escape does.
void AboutBox::showEvent(QShowEvent* event) {
    SpeedButton3->setFocus();
    QDialog::showEvent(event);
}

void AboutBox::SpeedButton1Click() {
    Commander1->Command = QStringLiteral("mailto:") + MakerMailAddress();
    Commander1->Open();
}

void AboutBox::SpeedButton2Click() {
    Commander1->Command = MakerWebPage();
    Commander1->Open();
}

void AboutBox::SpeedButton3Click() {
    close();
}
