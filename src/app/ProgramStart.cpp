// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStart.h"

#include "FileNotes.h"
#include "OutsideNotes.h"
#include "ProgramChannel.h"
#include "StartFolder.h"
#include "TextCodec.h"
#include "TextEncoding.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>

namespace {

using Request = CommandLine::Request;

// A program that holds the lock is starting, or ends: it is asked again for so long.
constexpr int StartingMs = 30000;

// Status 0 goes to the standard output, any other to the standard error. The status comes back
// unchanged, so callers can store it as the one to end with.
int Said(const ChannelReply& reply) {
    std::fputs(reply.text.c_str(), reply.status == 0 ? stdout : stderr);
    return reply.status;
}

// The body of the note added: --body's, or else the standard input's unless it is a terminal.
std::optional<QString> BodyOf(const CommandLine& commandLine, QString& problem) {
    if (commandLine.body)
        return BodyAsTyped(*commandLine.body);
    // At a terminal nothing is read, so the command does not sit waiting for typing: the note gets
    // an empty body.
    if (::isatty(STDIN_FILENO))
        return QString();
    std::string bytes;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        bytes.append(buffer, got);
        // Tested after each block, so an endless input is refused at most one buffer (65536 bytes)
        // past the limit instead of filling the memory.
        if (bytes.size() > MaxRequestBytes) {
            problem = QCoreApplication::translate(
                "ProgramStart", "The body on the standard input is longer than a note may be.");
            return std::nullopt;
        }
    }
    // Tested on the whole input, as a character of several bytes may be split between two blocks.
    // Without it, the conversion below would silently put replacement characters for malformed
    // bytes.
    if (ValidUtf8Prefix(bytes) != bytes.size()) {
        problem = QCoreApplication::translate("ProgramStart",
                                              "The body on the standard input is not UTF-8 text.");
        return std::nullopt;
    }
    return BodyAsTyped(QString::fromStdString(bytes));
}

// Done here, with no Jotwell running in the folder.
int DoHere(const CommandLine& commandLine, const QString& body) {
    // Whatever is not Add is done as a search, so callers keep window requests away from here.
    if (commandLine.request == Request::Add)
        return Said(FileNoteAdder(StartBaseDir()).add(commandLine.title, body));
    return Said(SearchDatabaseFile(StartBaseDir(), commandLine.text));
}

} // namespace

ProgramStart StartProgram(const CommandLine& commandLine) {
    ProgramStart start;
    // The folder is entered before anything else: the channel's place and the database are both
    // found from the current directory.
    if (!commandLine.folder.isEmpty()) {
        if (const QString failure = EnterStartFolder(commandLine.folder); !failure.isEmpty()) {
            start.ended = Said(Saying(1, failure));
            return start;
        }
    }
    ChannelRequest request;
    QString body;
    switch (commandLine.request) {
    case Request::NewNote:
        request.kind = ChannelRequest::Kind::NewNote;
        break;
    case Request::Add: {
        QString problem;
        const std::optional<QString> read = BodyOf(commandLine, problem);
        if (!read) {
            start.ended = Said(Saying(1, problem));
            return start;
        }
        body = *read;
        // The title goes first, then the body. The body is also kept outside the switch for
        // DoHere, in case no running program takes the request.
        request = {ChannelRequest::Kind::Add, {FromQt(commandLine.title), FromQt(body)}};
        // The whole message is measured, since BodyOf limits only what comes from the standard
        // input: a long title or --body is caught here.
        if (RequestFrame(request).size() > MaxRequestBytes + 4) {
            start.ended =
                Said(Saying(1, QCoreApplication::translate(
                                   "ProgramStart", "The note is longer than a note may be.")));
            return start;
        }
        break;
    }
    case Request::Search:
        request = {ChannelRequest::Kind::Search, {FromQt(commandLine.text)}};
        break;
    default:
        break;
    }
    const bool windowed =
        commandLine.request != Request::Add && commandLine.request != Request::Search;

    QString problem;
    start.place =
        FindChannelPlace(QDir::currentPath(), QProcessEnvironment::systemEnvironment(), problem);
    // A problem with the channel is said, but its status is dropped and the start goes on.
    if (!problem.isEmpty())
        Said(Saying(1, problem));
    // With no place for a channel there is nobody to ask and no lock to take: a command is done at
    // once, and a window's start returns with ended and lock both empty.
    if (!start.place) {
        if (!windowed)
            start.ended = DoHere(commandLine, body);
        return start;
    }
    // Set once, outside the loop, so the 30 seconds cover all the rounds together.
    const QDeadlineTimer deadline(StartingMs);
    for (;;) {
        // Tried anew in each round, as the program that held the lock may have ended since the
        // last one.
        start.lock = std::make_unique<ProgramLock>(start.place->lock);
        if (start.lock->held()) {
            // No program runs here, and none starts while this command works on the file.
            if (!windowed)
                start.ended = DoHere(commandLine, body);
            return start;
        }
        // Dropped before asking, so that the returns below hand back no lock object.
        start.lock.reset();
        if (const std::optional<ChannelReply> reply = AskProgram(start.place->socket, request)) {
            start.ended = Said(*reply);
            return start;
        }
        // Looked at only after the lock and the socket were both tried, so even a late round gets
        // its chance. With 20 ms between rounds there are at most about 1500 of them.
        if (deadline.hasExpired()) {
            start.ended = Said(Saying(
                1, QCoreApplication::translate("ProgramStart",
                                               "The Jotwell running in this folder takes no "
                                               "requests; it may be waiting for an answer in its "
                                               "window.")));
            return start;
        }
        QThread::msleep(20);
    }
}
