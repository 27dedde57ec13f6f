// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Dialogs.h"
#include "DisplayPlatform.h"
#include "MainWindow.h"
#include "OutsideRequests.h"
#include "ProgramIdentity.h"
#include "ProgramLanguage.h"
#include "ProgramStart.h"
#include "ShellOpener.h"
#include "StartFolder.h"
#include "StartReport.h"
#include "StopSignals.h"

#include <QApplication>
#include <QTimer>

#include <malloc.h>

#include <memory>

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

    ProgramStart start;
    bool startDone = false;
    std::unique_ptr<ProgramLanguage> language;
    {
        // Help and version answer without a display, and so do the running Jotwell of the folder
        // and the commands on its file; Qt's own options (-platform, -style...) are only known
        // once the application below has taken them out, so with them all waits until then.
        const QCoreApplication console(argc, argv);
        language = std::make_unique<ProgramLanguage>();
        language->install();
        const CommandLine asked = ReadCommandLine(QCoreApplication::arguments());
        if (asked.request == CommandLine::Request::Help ||
            asked.request == CommandLine::Request::Version)
            return Say(stdout, asked.text, 0);
        if (asked.request != CommandLine::Request::Mistake) {
            start = StartProgram(asked);
            if (start.ended)
                return *start.ended;
            startDone = true;
        }
    }

    const QString platform = ChooseDisplayPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    QApplication application(argc, argv);
    language->install();
    const CommandLine commandLine = ReadCommandLine(QApplication::arguments());
    if (commandLine.request == CommandLine::Request::Mistake)
        return Say(stderr, QStringLiteral("jotwell: ") + commandLine.text, 2);
    if (!startDone) {
        start = StartProgram(commandLine);
        if (start.ended)
            return *start.ended;
    }
    // The folder's other starts wait for the window to answer them.
    std::unique_ptr<ChannelServer> channel;
    if (start.lock) {
        QString problem;
        channel = std::make_unique<ChannelServer>(*start.place, problem);
        if (!problem.isEmpty())
            Say(stderr, QStringLiteral("jotwell: %1\n").arg(problem), 0);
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
    if (channel)
        channel->serve([&form1](const ChannelRequest& request) {
            return form1.outsideRequests().answer(request);
        });
    form1.show();
    if (commandLine.request == CommandLine::Request::NewNote)
        QTimer::singleShot(0, &form1, &MainWindow::startNewNote);
    return application.exec();
}
