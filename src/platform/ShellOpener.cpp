// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

QUrl ShellUrl(const QString& target) {
    // A one-letter scheme would be a drive letter elsewhere; links have longer ones.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QUrl(target);
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QLatin1String("http://") + target);
    // A file URL keeps characters such as "#", "?" and "%" part of the name.
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

QtShellOpener::QtShellOpener(QString opener) : opener_(std::move(opener)) {}

// The desktop's opener takes no window state: the program it starts decides.
void QtShellOpener::open(const QString& target, ShowCommand, Failed failed) {
    const QUrl url = ShellUrl(target);
    const QString opener = QStandardPaths::findExecutable(opener_);
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url) && failed)
            failed();
        return;
    }
    // It may wait for the program it starts to end, so it is never waited for here; when the
    // application quits first, it is let go and the program it started goes on.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int status, QProcess::ExitStatus how) {
                         if ((status != 0 || how != QProcess::NormalExit) && failed)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (failed)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] {
                         process->disconnect();
                         process->kill();
                         process->waitForFinished(1000);
                     });
    process->start(opener, {QString::fromLatin1(url.toEncoded())});
}

ShellOpener& SystemShellOpener() {
    static QtShellOpener opener;
    return opener;
}
