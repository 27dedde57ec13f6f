// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// How the program that opens a target should show its window; the numbers are the classic
// show commands.
enum class ShowCommand { ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3 };

// Hands a file or a link to whatever the desktop opens it with. The program uses QtShellOpener;
// tests record the requests instead.
class ShellOpener {
public:
    // Called when no program could open the target: at once, or later, when the desktop's
    // opener gives up. Never called once a program has it.
    using Failed = std::function<void()>;

    virtual ~ShellOpener() = default;
    // target is a file path, or a link with its scheme ("mailto:...", "https://...") or a web
    // address starting with "www.".
    virtual void open(const QString& target, ShowCommand show, Failed failed = {}) = 0;
};

// Opens through the desktop's opener, xdg-open (never through a shell command line), whose exit
// status tells whether it found a program; without it, through QDesktopServices.
class QtShellOpener : public ShellOpener {
public:
    explicit QtShellOpener(QString opener = QStringLiteral("xdg-open"));
    void open(const QString& target, ShowCommand show, Failed failed) override;

private:
    QString opener_;
};

// The URL that a target stands for: a file path as a file URL, a link as it is written.
QUrl ShellUrl(const QString& target);

ShellOpener& SystemShellOpener();
