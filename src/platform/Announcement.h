// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QMainWindow;

// Words for a screen reader to speak where the focus is not: a hidden object of the notification
// role in the status bar, whose name is the words, shown anew for each. Qt 6.4 has no
// announcement event of its own; Orca speaks a notification as it shows, at once, whatever
// has the focus.
class Announcement : public QWidget {
    Q_OBJECT

public:
    // The window's announcement, made the first time it is asked for.
    static Announcement& of(QMainWindow& window);

    void say(const QString& words);
    const QString& words() const { return words_; }

private:
    explicit Announcement(QWidget* parent);

    QString words_;
};
