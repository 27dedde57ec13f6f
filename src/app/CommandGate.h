// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Guard.h"

#include <QObject>

#include <functional>
#include <utility>

class QWidget;

// Runs the window's commands one at a time through the error box's guard, and holds back what
// may not happen while one runs: a close asked for meanwhile (by the window manager or an
// assistive tool), and the reading again of a database that another program changed, which
// also waits while a note is being written.
class CommandGate : public QObject {
    Q_OBJECT

public:
    // editing: whether a note is being written.
    CommandGate(Dialogs& dialogs, QWidget& window, std::function<bool()> editing);

    // Runs a command; whether it ran to the end.
    template <class Command> bool run(Command&& command) {
        ++depth_;
        const bool finished = Guard(dialogs_, &window_, std::forward<Command>(command));
        if (--depth_ == 0)
            settle();
        return finished;
    }
    bool running() const { return depth_ > 0; }

    // A close asked for: false when it must wait for the command running. A close asked for
    // during the close's own questions is that close.
    bool mayCloseNow();
    // Runs the close's own decisions as a command.
    template <class Decide> bool closeWith(Decide&& decide) {
        closing_ = true;
        bool mayClose = false;
        run([&] { mayClose = decide(); });
        closing_ = false;
        return mayClose;
    }
    // Another program changed the database: told at once when nothing holds it back.
    void databaseChanged();
    // What was held back comes now, when nothing holds it back any more.
    void settle();

signals:
    void closeDue();
    void databaseChangeDue();

private:
    Dialogs& dialogs_;
    QWidget& window_;
    std::function<bool()> editing_;
    int depth_ = 0;
    bool closing_ = false;
    bool closeWaiting_ = false;
    bool changeWaiting_ = false;
};
