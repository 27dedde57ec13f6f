// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayIcon.h"

#include <QEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

TrayIcon::TrayIcon(QWidget* window)
    : QObject(window), window_(window), icon_(new QSystemTrayIcon(this)) {
    window_->installEventFilter(this);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                if (why == QSystemTrayIcon::Trigger)
                    emit OnClick();
            });
}

TrayIcon::~TrayIcon() {
    icon_->hide();
}

bool TrayIcon::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setIconVisible(bool visible) {
    iconVisible_ = visible;
    // Shown even while there is no notification area: a new one takes the icon.
    if (visible) {
        icon_->setIcon(Icon);
        icon_->setToolTip(Hint.left(127));
        icon_->show();
    } else {
        icon_->hide();
    }
}

void TrayIcon::setMenu(QMenu* menu) {
    icon_->setContextMenu(menu);
}

void TrayIcon::HideToTray() {
    if (available())
        window_->hide();
    else
        window_->showMinimized();
}

void TrayIcon::RestoreFromTray() {
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Coming back from the minimised state, the window manager may have forgotten that the
    // window stays on top: it is told again once it shows the window (before, it would not
    // listen).
    if (window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && window_->windowHandle())
        window_->windowHandle()->installEventFilter(this);
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
        window_->windowHandle()->isExposed()) {
        QWindow* handle = window_->windowHandle();
        handle->removeEventFilter(this);
        handle->setFlag(Qt::WindowStaysOnTopHint, false);
        handle->setFlag(Qt::WindowStaysOnTopHint, true);
    }
    if (watched == window_ && event->type() == QEvent::WindowStateChange && MinimizeToTray &&
        window_->isMinimized() && available()) {
        // Hiding from inside the state change confuses some window managers: do it next.
        QTimer::singleShot(0, this, [this] {
            if (!window_->isMinimized())
                return;
            HideToTray();
            setIconVisible(true);
        });
    }
    return QObject::eventFilter(watched, event);
}
