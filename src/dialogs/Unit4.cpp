/*
 * Builds a small frameless window of fixed size, with three centred lines of recessed text above a
 * row of three picture buttons. Two of the buttons share Commander1: each puts its own target into
 * Command and then calls Open, which takes no argument, so Command has to be set first. The third
 * button only closes the window. Positions are fixed pixel values that fit the 243 by 180 size, so
 * that size and the offsets have to change together.
 */
#include "Unit4.h"

#include "Commander.h"
#include "Label3D.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QToolButton>

namespace {

TLabel3D* MakeLabel(QWidget* parent, const QString& caption, int top, int height, int pixels,
                    bool bold) {
    auto* label = new TLabel3D(parent);
    // Sized by the box, not by its text.
    label->setAutoSize(false);
    // 5 + 233 leaves 5 pixels at the right of the 243 wide window, so centred text is centred in
    // the window too.
    label->setGeometry(5, top, 233, height);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(taCenter);
    label->setTextStyle(tsRecessed);
    label->setFontColor(clWindowText);
    label->setCaption(caption);
    return label;
}

QToolButton* MakeButton(QWidget* parent, const QString& picture, const QString& name, int left) {
    auto* button = new QToolButton(parent);
    // Callers pass left in steps of the width, so the buttons touch: 24 + 59 = 83 and 83 + 59 =
    // 142.
    button->setGeometry(left, 128, 59, 40);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // No hint on screen, but a name for screen readers.
    button->setAccessibleName(name);
    return button;
}

} // namespace

TForm4::TForm4(ShellOpener& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Commander1(new TCommander(shell, this)) {
    setWindowTitle(QStringLiteral("Form4"));
    setBackgroundRole(QPalette::Button);
    setFixedSize(243, 180);

    // The panel's raised edge is the only frame the window shows.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(rect());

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
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm4::SpeedButton3Click);

    // Needs the fixed size set above, since rect() supplies the half width and height to subtract.
    // Without a primary screen the window is left where the platform puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TForm4::MakerMailAddress() {
    return QStringLiteral(JOTWELL_MAKER_MAIL);
}

QString TForm4::MakerWebPage() {
    return QStringLiteral(JOTWELL_MAKER_WEB);
}

void TForm4::SpeedButton1Click() {
    // The mailto: scheme marks the target as a mail address rather than a page.
    Commander1->Command = QStringLiteral("mailto:") + MakerMailAddress();
    Commander1->Open();
}

void TForm4::SpeedButton2Click() {
    Commander1->Command = MakerWebPage();
    Commander1->Open();
}

void TForm4::SpeedButton3Click() {
    close();
}
