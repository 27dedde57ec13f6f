// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusyFeedback.h"

#include "StatusMessage.h"

#include <QApplication>
#include <QMainWindow>

BusyFeedback::BusyFeedback(QMainWindow& window, const QString& message, bool longWork) {
    if (!longWork)
        return;
    window_ = &window;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StatusMessage::of(window).show(message);
    // Paint now without running the event loop: a queued event (a close asked for by the
    // window manager, an assistive tool's action) must not run inside the work that follows.
    window.repaint();
}

BusyFeedback::~BusyFeedback() {
    if (!window_)
        return;
    QApplication::restoreOverrideCursor();
    StatusMessage::of(*window_).clear();
}
