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
    // Paint now, but take no input: the work that follows must not be re-entered.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyFeedback::~BusyFeedback() {
    if (!window_)
        return;
    QApplication::restoreOverrideCursor();
    StatusMessage::of(*window_).clear();
}
