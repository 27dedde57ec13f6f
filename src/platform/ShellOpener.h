#pragma once

#include <QString>
#include <QUrl>

// How the program that opens a target should show its window; the numbers are the classic
// show commands.
enum class ShowCommand { ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3 };

// Hands a file or a link to whatever the desktop opens it with. The program uses QtShellOpener;
// tests record the requests instead.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // target is a file path, or a link with its scheme ("mailto:...", "https://...") or a web
    // address starting with "www.". Nothing is reported back.
    virtual void open(const QString& target, ShowCommand show) = 0;
};

// Opens through QDesktopServices: never through a shell command line.
class QtShellOpener : public ShellOpener {
public:
    void open(const QString& target, ShowCommand show) override;
};

// The URL that a target stands for: a file path as a file URL, a link as it is written.
QUrl ShellUrl(const QString& target);

ShellOpener& SystemShellOpener();
