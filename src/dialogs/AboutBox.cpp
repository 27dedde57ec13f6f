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
    // A caption longer than the box was drawn for (another language's) is drawn smaller,
    // never cut.
    constexpr int Width = 233;
    while (font.pixelSize() > 8 &&
           QFontMetrics(font).horizontalAdvance(caption) + label->Shift() > Width)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    height = std::max(height, QFontMetrics(font).height() + label->Shift());
    label->setGeometry(5, top, Width, height);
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
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), opener_(new TCommander(shell, this)) {
    panel_ = SetUpBorderlessBox(*this, QStringLiteral("Form4"), {243, 180});
    // The caption is never seen; screen readers say what the box is.
    setAccessibleName(tr("About Jotwell"));

    nameLabel_ = MakeLabel(panel_, QStringLiteral("Jotwell"), 8, 33, 27, true);
    editionLabel_ = MakeLabel(panel_, tr("( Tamsel Edition )"), 48, 17, 15, true);
    creditsLabel_ = MakeLabel(panel_, tr("Made with care by the Jotwell team"), 80, 17, 13, false);

    mailButton_ =
        MakeButton(panel_, QStringLiteral(":/icons/mail.svg"), tr("Write to the maker"), 24);
    webButton_ =
        MakeButton(panel_, QStringLiteral(":/icons/web.svg"), tr("The maker's web page"), 83);
    closeButton_ = MakeButton(panel_, QStringLiteral(":/icons/close.svg"), tr("Close"), 142);
    NameObjects({{panel_, "Panel1"},
                 {nameLabel_, "Label3D1"},
                 {editionLabel_, "Label3D2"},
                 {creditsLabel_, "Label3D3"},
                 {mailButton_, "SpeedButton1"},
                 {webButton_, "SpeedButton2"},
                 {closeButton_, "SpeedButton3"},
                 {opener_, "Commander1"}});
    connect(mailButton_, &QToolButton::clicked, this,
            [this] { reachMaker(QStringLiteral("mailto:") + MakerMailAddress()); });
    connect(webButton_, &QToolButton::clicked, this, [this] { reachMaker(MakerWebPage()); });
    connect(closeButton_, &QToolButton::clicked, this, &AboutBox::close);
}

QString AboutBox::MakerMailAddress() {
    return QStringLiteral(JOTWELL_MAKER_MAIL);
}

QString AboutBox::MakerWebPage() {
    return QStringLiteral(JOTWELL_MAKER_WEB);
}

// Each showing starts on the close button: Return or Space then closes the box, as Escape does.
void AboutBox::showEvent(QShowEvent* event) {
    closeButton_->setFocus();
    QDialog::showEvent(event);
}

void AboutBox::reachMaker(const QString& target) {
    opener_->Command = target;
    opener_->Open();
}
