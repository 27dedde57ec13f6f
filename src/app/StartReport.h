// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Once window has been painted for the first time, prints to the standard output when that was
// ("first-note-shown" and nanoseconds since 1970) and how many pages the process had touched for
// the first time until then ("minor-faults"); a moment later, once the window has done what
// the start left for later, the most memory the process has held ("peak-memory-kb"); and ends the
// process there, without saving or asking anything: how the start-up is timed from outside.
void ReportFirstPaint(QWidget& window);
