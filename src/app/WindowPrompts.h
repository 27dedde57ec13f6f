// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"
#include "NotesSession.h"
#include "WorkLimits.h"

class DatabaseWatcher;
class QMainWindow;

// What the open database asks of the person at the main window: its questions and file
// dialogs, the error box, busy feedback and status messages, and the file to watch.
class WindowPrompts : public SessionPrompts {
public:
    WindowPrompts(Dialogs& dialogs, QMainWindow& window, const WorkLimits& limits);

    // Tells of changes that other programs make to the file followed.
    DatabaseWatcher& watcher() { return *watcher_; }

    int ask(const SessionQuestion& question) override;
    std::optional<std::string> chooseFile(FileChoice which, const std::string& suggestion) override;
    void showFailure(std::exception_ptr failure) override;
    std::unique_ptr<BusyWork> busy(const Message& message, long long notes) override;
    void status(const Message& message) override;
    // The same for a message already in Qt's text.
    void showStatus(const QString& message);
    void follow(const std::string& path) override;

private:
    Dialogs& dialogs_;
    QMainWindow& window_;
    const WorkLimits& limits_;
    DatabaseWatcher* watcher_;
    FileDialog openDialog_;
    FileDialog saveDialog_;
    FileDialog mergeDialog_;
};
