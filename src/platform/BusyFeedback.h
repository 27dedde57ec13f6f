// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;
class QString;

// Shows that a window is at long work: a busy cursor, and a message in the status bar in place
// of its panels, painted before the work starts so that nothing stale (a dialog just closed)
// stays on the screen meanwhile. The cursor and the panels come back when the object goes.
// Short work shows nothing: repainting for it would only make the status bar flicker.
class BusyFeedback {
public:
    BusyFeedback(QMainWindow& window, const QString& message, bool longWork);
    ~BusyFeedback();
    BusyFeedback(const BusyFeedback&) = delete;
    BusyFeedback& operator=(const BusyFeedback&) = delete;

private:
    QMainWindow* window_ = nullptr;
};
