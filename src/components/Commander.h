// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ShellOpener.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

// How the program that opens the target should show its window.
enum TWindowStatement : std::uint8_t { opNormal, opMaximized, opMinimized };

// Hands Command (a file, a program or a link) to the desktop's "open" action. Its events fire
// first, so that the form that owns it can still react or change the target.
class TCommander : public QObject {
public:
    // Receives the commander; an empty one is not called.
    using NotifyEvent = std::function<void(QObject* sender)>;

    TCommander(ShellOpener& shell, QObject* owner);

    TWindowStatement WindowState = opNormal;
    QString Command;
    NotifyEvent OnShowNormal;
    NotifyEvent OnShowMinimized;
    NotifyEvent OnShowMaximized;
    NotifyEvent OnOpen;
    // Fired when no program could open Command, maybe long after Open has returned.
    NotifyEvent OnFailed;

    // Fires OnOpen, then, for a non-empty Command, the event of the window state, and hands
    // Command as it was after OnOpen to the shell. Commands of any length go whole.
    void Open();

private:
    ShellOpener& shell_;
};
