#pragma once

class QWidget;

// Once window has been painted for the first time, prints to the standard output when that was
// ("first-note-shown" and nanoseconds since 1970) and the most memory the process held until
// then ("peak-memory-kb"), and ends the process at once, without saving or asking anything:
// how the start-up is timed from outside.
void ReportFirstPaint(QWidget& window);
