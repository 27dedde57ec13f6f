// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandGate.h"

#include <QTimer>
#include <QWidget>

// Notes a close or a database change that comes while a command runs and hands it on from settle,
// which run calls when the outermost command ends.
CommandGate::CommandGate(Dialogs& dialogs, QWidget& window, std::function<bool()> editing)
    : QObject(&window), dialogs_(dialogs), window_(window), editing_(std::move(editing)) {}

bool CommandGate::mayCloseNow() {
    if (!running())
        return true;
    closeWaiting_ = !closing_;
    return false;
}

void CommandGate::databaseChanged() {
    if (running() || editing_()) {
        changeWaiting_ = true;
        return;
    }
    emit databaseChangeDue();
}

void CommandGate::settle() {
    if (running())
        return;
    if (closeWaiting_) {
        closeWaiting_ = false;
        QTimer::singleShot(0, this, &CommandGate::closeDue);
    }
    if (changeWaiting_ && !editing_()) {
        changeWaiting_ = false;
        // Through databaseChanged, not the signal itself: by then a command may be running again,
        // and the change must wait once more.
        QTimer::singleShot(0, this, &CommandGate::databaseChanged);
    }
}
