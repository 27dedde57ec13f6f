#include "BorderlessBox.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QToolButton>

QFrame* SetUpBorderlessBox(QDialog& box, const QString& title, QSize size) {
    box.setWindowTitle(title);
    box.setBackgroundRole(QPalette::Button);
    box.setFixedSize(size);

    auto* panel = new QFrame(&box);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(box.rect());

    // Centred on the screen, not on the main window.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    return panel;
}

QToolButton* FlatButton(QWidget* parent, const QString& picture, const QString& name,
                        const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setGeometry(place);
    button->setIcon(QIcon(picture));
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
