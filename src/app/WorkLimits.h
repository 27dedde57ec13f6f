// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BusyFeedback.h"

#include <QString>

// How much work the main window takes on before it shows it or asks.
struct WorkLimits {
    // From how many notes on an operation shows that it is busy (a busy cursor and a message).
    int busyFromNotes = 20000;
    // From how many pages on printing asks first. The layout before printing goes no further
    // than this many pages, so it also bounds the wait for the first page.
    int askFromPages = 501;
};

// Feedback for work on that many notes; shown when there are many.
inline BusyFeedback BusyWithNotes(QMainWindow& window, const QString& message, long long notes,
                                  const WorkLimits& limits) {
    return BusyFeedback(window, message, notes >= limits.busyFromNotes);
}
