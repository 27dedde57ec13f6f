#include "Unit2.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& caption, const QString& icon, int left) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, 16, 73, 22);
    return button;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Search"));
    setBackgroundRole(QPalette::Button);
    setFixedSize(383, 55);

    // The panel's raised edge is the only frame the window shows.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(rect());

    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(16, 16, 201, 21);
    Edit1->setAccessibleName(QStringLiteral("Search text"));
    Edit1->setFocus();
    SpeedButton1 =
        MakeButton(Panel1, QStringLiteral("Search"), QStringLiteral(":/icons/search.svg"), 224);
    SpeedButton2 =
        MakeButton(Panel1, QStringLiteral("Abort"), QStringLiteral(":/icons/abort.svg"), 297);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);

    // Centred on the screen, not on the main window; once placed, it opens there again.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The dialog has no keys of its own: Escape and Return do nothing here.
void TForm2::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

void TForm2::SpeedButton1Click() {
    close();
}

void TForm2::SpeedButton2Click() {
    Edit1->clear();
    close();
}
