// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ShellOpener.h"

#include <QList>
#include <QString>

// Remembers every request instead of starting a program; a test calls a request's `failed` to
// play a desktop that has no program for it.
class FakeShellOpener : public ShellOpener {
public:
    struct Request {
        QString target;
        ShowCommand show;
        Failed failed;
    };

    void open(const QString& target, ShowCommand show, Failed failed) override {
        requests << Request{target, show, std::move(failed)};
    }

    QList<Request> requests;
};
