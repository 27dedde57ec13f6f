// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// A program busy with long work (a save of millions of notes) answers late, but answers.
constexpr int AnswerMs = 30000;
// Long enough for any request written at once; a peer slower than that is dropped.
constexpr int RequestMs = 10000;

// Whether folder is the user's and closed to everyone else. followLinks: the runtime folder may
// be reached through a link; Jotwell's own folder in it may not.
bool PrivateFolder(const QString& folder, bool followLinks) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    const int found =
        followLinks ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    // No permission bit may be set for the group or others: 0700 & 077 is 0 and passes, 0750 & 077
    // is 050 and does not.
    return found == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

ChannelReply Saying(int status, const QString& text) {
    return {status, QStringLiteral("jotwell: %1\n").arg(text).toStdString()};
}

std::optional<ChannelPlace>
FindChannelPlace(const QString& baseDir, const QProcessEnvironment& environment, QString& problem) {
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // A relative path counts as no runtime folder; problem stays untouched.
    if (!QDir::isAbsolutePath(runtime) || !QFileInfo::exists(runtime))
        return std::nullopt;
    const auto refused = [&](const QString& folder) {
        problem = ChannelServer::tr("%1 is not a folder of yours alone: this Jotwell does not look "
                                    "for another one running.")
                      .arg(folder);
        return std::nullopt;
    };
    if (!PrivateFolder(runtime, true))
        return refused(runtime);
    const QString folder = QDir(runtime).filePath(QStringLiteral("jotwell"));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    // Looked at after the mkdir, whose result is not needed: this covers a folder that was there
    // before as well as one that could not be made.
    if (!PrivateFolder(folder, false))
        return refused(folder);
    // The first 32 hex digits of the hash give a name of fixed length however long baseDir is,
    // which matters because a socket's path may have only about a hundred bytes. The same folder
    // spelled differently would get another name, hence the canonical path.
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(baseDir.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return ChannelPlace{QDir(folder).filePath(name + QStringLiteral(".socket")),
                        QDir(folder).filePath(name + QStringLiteral(".lock"))};
}

ProgramLock::ProgramLock(const QString& path) {
    // O_CLOEXEC keeps the descriptor from programs started by this one: an flock lasts until every
    // copy of its descriptor is closed, so an inherited one could hold the lock after this program
    // has ended. O_NOFOLLOW refuses a link in place of the lock file.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        // Marks the lock as not held, and keeps the destructor from closing the descriptor again.
        fd_ = -1;
    }
}

// Closing the descriptor lets the lock go; the file stays for the next program to lock.
ProgramLock::~ProgramLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<ChannelReply> AskProgram(const QString& socketPath, const ChannelRequest& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(AnswerMs))
        return std::nullopt;
    // One time limit for sending and for the reply together, however many waits they take.
    // Connecting before it has a limit of its own.
    const QDeadlineTimer deadline(AnswerMs);
    const std::string frame = RequestFrame(request);
    socket.write(frame.data(), static_cast<qint64>(frame.size()));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return Saying(1,
                          ChannelServer::tr("The Jotwell running in this folder took no request."));
    FrameReader reader(MaxReplyBytes);
    for (;;) {
        // Read before the first wait, since the reply may have come in while the request was being
        // written. With no bytes yet, the reader just asks for more.
        const QByteArray bytes = socket.readAll();
        switch (reader.add({bytes.constData(), static_cast<std::size_t>(bytes.size())})) {
        case FrameReader::State::Done:
            // A complete frame that holds no readable reply ends like one that is too large.
            if (std::optional<ChannelReply> reply = ReadReply(reader.payload()))
                return reply;
            [[fallthrough]];
        case FrameReader::State::TooLarge:
            return Saying(1, ChannelServer::tr("The Jotwell running in this folder gave no answer "
                                               "that this one understands."));
        case FrameReader::State::More:
            break;
        }
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return Saying(1,
                          ChannelServer::tr("The Jotwell running in this folder does not answer; "
                                            "it may be waiting for an answer in its window."));
    }
}

ChannelServer::ChannelServer(const ChannelPlace& place, QString& problem, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    // Has to be set before listen(), which makes the socket with these access rights.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds the lock: a socket there was left by a program that ended.
    QLocalServer::removeServer(place.socket);
    if (!server_->listen(place.socket))
        problem = ChannelServer::tr("Cannot wait for other Jotwells at %1: %2")
                      .arg(place.socket, server_->errorString());
    connect(server_, &QLocalServer::newConnection, this, &ChannelServer::take);
}

bool ChannelServer::listening() const {
    return server_->isListening();
}

void ChannelServer::serve(Answer answer) {
    answer_ = std::move(answer);
    // Connections that came before there was an answer have already sent their signal, so they are
    // fetched here.
    take();
}

void ChannelServer::take() {
    while (answer_ && server_->hasPendingConnections()) {
        QLocalSocket* socket = server_->nextPendingConnection();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        struct ucred peer {};
        socklen_t size = sizeof peer;
        // The system itself records who connected, so the peer has no say in the user id compared
        // here.
        if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                         &peer, &size) != 0 ||
            peer.uid != ::getuid()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The socket is the timer's context, so the timer goes when the socket does.
        QTimer::singleShot(RequestMs, socket, [socket] { socket->abort(); });
        // Shared, because connect() keeps a copy of readMore: that copy and the direct call below
        // must add to the same partly read frame.
        auto reader = std::make_shared<FrameReader>(MaxRequestBytes);
        const auto readMore = [this, socket, reader] {
            const QByteArray bytes = socket->readAll();
            const FrameReader::State state =
                reader->add({bytes.constData(), static_cast<std::size_t>(bytes.size())});
            if (state == FrameReader::State::More)
                return;
            // One request a connection: bytes that arrive while the answer runs must not start a
            // second one.
            socket->disconnect(this);
            // A frame too large and one that can't be read both end up as no request, and get the
            // refusal with status 2.
            const std::optional<ChannelRequest> request =
                state == FrameReader::State::Done ? ReadRequest(reader->payload()) : std::nullopt;
            // Answering may show the window and wait for it: the peer may be gone by then.
            const QPointer<QLocalSocket> peer(socket);
            const ChannelReply reply =
                request ? answer_(*request)
                        : Saying(2, tr("The running Jotwell refused a request it does not know."));
            if (!peer)
                return;
            const std::string frame = ReplyFrame(reply);
            peer->write(frame.data(), static_cast<qint64>(frame.size()));
            // Closes only after the bytes still waiting have been written, so the reply isn't cut
            // off.
            peer->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readMore);
        // Bytes that came before the connect above may bring no further signal, so they are read
        // by hand.
        if (socket->bytesAvailable() > 0)
            readMore();
    }
}
