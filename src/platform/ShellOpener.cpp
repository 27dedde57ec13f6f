#include "ShellOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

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

void QtShellOpener::open(const QString& target, ShowCommand) {
    // The desktop's opener (xdg-open) takes no window state: the program it starts decides.
    QDesktopServices::openUrl(ShellUrl(target));
}

ShellOpener& SystemShellOpener() {
    static QtShellOpener opener;
    return opener;
}
