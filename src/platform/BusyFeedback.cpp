#include "BusyFeedback.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

BusyFeedback::BusyFeedback(QMainWindow& window, const QString& message, bool longWork) {
    if (!longWork)
        return;
    window_ = &window;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window.statusBar()->showMessage(message);
    // Paint now, but take no input: the work that follows must not be re-entered.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyFeedback::~BusyFeedback() {
    if (!window_)
        return;
    QApplication::restoreOverrideCursor();
    window_->statusBar()->clearMessage();
}
