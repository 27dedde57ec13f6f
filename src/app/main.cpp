// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Dialogs.h"
#include "DisplayPlatform.h"
#include "MainWindow.h"
#include "ProgramIdentity.h"
#include "ShellOpener.h"
#include "StartFolder.h"
#include "StartReport.h"
#include "StopSignals.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>

namespace {

int Say(std::FILE* stream, const QString& text, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // The threads that read and sort the notes live briefly: with one arena for all, what they
    // leave free serves the window later instead of holding memory of its own.
    mallopt(M_ARENA_MAX, 1);
    QApplication::setApplicationName(QStringLiteral("Jotwell"));
    QApplication::setApplicationVersion(AppVersion());

    {
        // Help and version answer without a display; Qt's own options (-platform, -style...)
        // are only known once the application below has taken them out.
        const QCoreApplication console(argc, argv);
        const CommandLine asked = ReadCommandLine(QCoreApplication::arguments());
        if (asked.request == CommandLine::Request::Help ||
            asked.request == CommandLine::Request::Version)
            return Say(stdout, asked.text, 0);
    }

    const QString platform = ChooseDisplayPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    QApplication application(argc, argv);
    const CommandLine commandLine = ReadCommandLine(QApplication::arguments());
    if (commandLine.request != CommandLine::Request::Run)
        return Say(stderr, QStringLiteral("jotwell: ") + commandLine.text, 2);
    if (!commandLine.folder.isEmpty()) {
        if (const QString failure = EnterStartFolder(commandLine.folder); !failure.isEmpty())
            return Say(stderr, QStringLiteral("jotwell: %1\n").arg(failure), 1);
    }
    // The notes are read and sorted while the window is made.
    auto startRead = std::make_unique<ReadAhead>(StartDatabase(), MakeLocaleCollator());
    QGuiApplication::setDesktopFileName(AppId());
    QApplication::setWindowIcon(AppIcon());

    QtDialogs dialogs;
    QtShellOpener shell;
    MainWindow form1(dialogs, MakeLocaleCollator(), shell, SystemFileOps(), std::move(startRead));
    if (qEnvironmentVariableIsSet("JOTWELL_REPORT_START"))
        ReportFirstPaint(form1);
    StopSignals stop;
    QObject::connect(&stop, &StopSignals::requested, &form1, [&form1] {
        form1.endWithoutQuestions();
        // Not quit(), which would close the window and so ask about unsaved notes.
        QApplication::exit(0);
    });
    form1.show();
    return application.exec();
}
