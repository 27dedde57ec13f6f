#pragma once

#include "ShellOpener.h"

#include <QList>
#include <QString>

// Remembers every request instead of starting a program.
class FakeShellOpener : public ShellOpener {
public:
    struct Request {
        QString target;
        ShowCommand show;
    };

    void open(const QString& target, ShowCommand show) override {
        requests << Request{target, show};
    }

    QList<Request> requests;
};
