// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChannelMessage.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// Where the Jotwell of one base folder can be reached by the user's other Jotwells: a socket
// and a lock named after the folder, in a folder of the user's runtime folder that is the
// user's alone.
struct ChannelPlace {
    QString socket;
    QString lock;
};

// The place for the base folder baseDir (its canonical path). None without a runtime folder,
// or when it or Jotwell's folder in it is not the user's alone; problem then says so, unless
// there is just no runtime folder.
std::optional<ChannelPlace>
FindChannelPlace(const QString& baseDir, const QProcessEnvironment& environment, QString& problem);

// The lock that the running program of a base folder holds while it lives. The system lets it
// go when the program ends however it ends, so a crash leaves nothing in the way.
class ProgramLock {
public:
    // Tries to take it, without waiting.
    explicit ProgramLock(const QString& path);
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A reply that says text on the asking program's standard error, after "jotwell: ".
ChannelReply Saying(int status, const QString& text);

// Hands request to the program listening at socket and returns its reply; none when no
// program listens there. A program that takes the request but does not answer in time, or
// answers nonsense, gives a failure's reply (status 1) that says so.
std::optional<ChannelReply> AskProgram(const QString& socket, const ChannelRequest& request);

// The running program's end of the channel: it takes the requests of the user's other
// Jotwells, one frame a connection, and answers each. Connections of other users, frames too
// large or too slow, and requests it doesn't know are dropped with a refusal.
class ChannelServer : public QObject {
    Q_OBJECT

public:
    // Listens at the place, whose lock the caller holds: a socket left by a program that
    // ended is replaced. problem says why it can't listen, when it can't.
    ChannelServer(const ChannelPlace& place, QString& problem, QObject* parent = nullptr);

    bool listening() const;
    // From now on each request is answered by answer, those waiting first.
    using Answer = std::function<ChannelReply(const ChannelRequest&)>;
    void serve(Answer answer);

private:
    void take();
    void read(QLocalSocket* socket);

    QLocalServer* server_;
    Answer answer_;
};
