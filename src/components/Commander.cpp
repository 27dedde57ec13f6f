// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commander.h"

#include <QPointer>

namespace {

// Runs a command's notifications in a fixed order and then passes the target to the shell, which
// may report failure later through a callback.
void Fire(const TCommander::NotifyEvent& event, QObject* sender) {
    if (event)
        event(sender);
}

} // namespace

TCommander::TCommander(ShellOpener& shell, QObject* owner) : QObject(owner), shell_(shell) {}

void TCommander::Open() {
    Fire(OnOpen, this);
    // Taken now: a window-state handler that changes Command changes the next call only.
    const QString target = Command;
    if (target.isEmpty())
        return;
    ShowCommand show = ShowCommand::ShowNormal;
    switch (WindowState) {
    case opNormal:
        Fire(OnShowNormal, this);
        break;
    case opMaximized:
        Fire(OnShowMaximized, this);
        show = ShowCommand::ShowMaximized;
        break;
    case opMinimized:
        Fire(OnShowMinimized, this);
        show = ShowCommand::ShowMinimized;
        break;
    }
    // The failure callback can outlive the commander, so it holds a QPointer, which turns null on
    // destruction and drops the late notification.
    shell_.open(target, show, [commander = QPointer<TCommander>(this)] {
        if (commander)
            Fire(commander->OnFailed, commander);
    });
}
