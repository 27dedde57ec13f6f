// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>

class Announcement;
class QMainWindow;

// A message in a window's status bar in place of its other labels (the panels), for as long as
// it is shown.
// A label, not the status bar's own message, which is only painted: assistive tools read the
// label's text as its name; the window's announcement speaks each message.
class StatusMessage : public QLabel {
    Q_OBJECT

public:
    // The status bar's message label, made the first time it is asked for.
    static StatusMessage& of(QMainWindow& window);

    // Shows text in place of the panels, or brings them back when text is empty.
    void show(const QString& text);
    // Shows news for a while: the panels come back after it unless another message came.
    void showFor(const QString& text, int milliseconds);
    void clear() { show({}); }

signals:
    void changed(const QString& text);

private:
    StatusMessage(QWidget* parent, Announcement& announcement);

    Announcement& announcement_;
    QTimer expiry_;
};
