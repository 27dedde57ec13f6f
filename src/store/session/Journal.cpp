// SPDX-License-Identifier: GPL-3.0-or-later
#include "Journal.h"

#include "Errors.h"
#include "FileLinks.h"
#include "JournalPlace.h"
#include "StateFile.h"
#include "Syscall.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Whether fd is still the file named path: another program may have removed it, or put a new
// one (or a link) there, between the open and the lock.
bool StillNamed(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

Journal::Journal(FailureReport failed, FileOps& ops) : failed_(std::move(failed)), ops_(ops) {}

Journal::~Journal() {
    letGo();
}

void Journal::letGo() {
    if (fd_ >= 0)
        ops_.close(std::exchange(fd_, -1)); // and with it the lock
    file_.clear();
    leftover_.reset();
    keeping_ = drafting_ = false;
}

// Told once: the journal keeps nothing more, so it fails no more, until it starts again. A file
// that can't be taken is named, so that whoever reads the message can find it.
void Journal::failWith(int error, const std::string& file) {
    keeping_ = false;
    if (failed_)
        failed_(file.empty() ? InOutMessage(error) : InOutMessage(error) + " (" + file + ")");
}

Journal::Taken Journal::take(const std::string& file) {
    letGo();
    // Should another program remove the file between the open and the lock, the one now
    // under that name is taken instead.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!MakePrivateFolders(FolderOf(file))) {
            failWith(errno, FolderOf(file));
            return Taken::Failed;
        }
        // Whatever else took the name (a link, a pipe, another user's file) is left as it is.
        const int fd = OpenStateFile(file, O_RDWR | O_CREAT | O_APPEND, ops_);
        if (fd < 0) {
            failWith(errno, file);
            return Taken::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ops_.close(fd);
            if (error == EWOULDBLOCK)
                return Taken::HeldElsewhere;
            failWith(error, file);
            return Taken::Failed;
        }
        if (!StillNamed(fd, file)) {
            ops_.close(fd);
            continue;
        }
        PageVector<char> bytes;
        if (!ReadStateFile(fd, bytes, ops_)) {
            const int error = errno;
            ops_.close(fd);
            failWith(error, file);
            return Taken::Failed;
        }
        fd_ = fd;
        file_ = file;
        std::optional<JournalContent> content = ReadJournalContent({bytes.data(), bytes.size()});
        if (content && content->holdsWork())
            leftover_ = std::move(content);
        return Taken::Yes;
    }
    failWith(EBUSY, file);
    return Taken::Failed;
}

void Journal::startOver(const std::string& database, const std::optional<FileStamp>& stamp) {
    if (fd_ < 0)
        return;
    leftover_.reset();
    drafting_ = false;
    entry_.assign(JournalFirstLine);
    AppendEntry(entry_, EntryKind::Start, {database, StampField(stamp)});
    if (::ftruncate(fd_, 0) != 0) {
        failWith(errno);
        return;
    }
    size_ = 0;
    if (!writeDurably(entry_))
        return;
    // The file's name too, should the file be new.
    const int folder = ::open(FolderOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    keeping_ = true;
}

void Journal::resume() {
    if (fd_ < 0 || !leftover_)
        return;
    // The torn tail goes, so that what follows is read.
    if (::ftruncate(fd_, static_cast<off_t>(leftover_->intact)) != 0 || ops_.fdatasync(fd_) != 0) {
        failWith(errno);
        return;
    }
    size_ = leftover_->intact;
    drafting_ = leftover_->draft.has_value();
    leftover_.reset();
    keeping_ = true;
}

void Journal::remove() {
    if (fd_ < 0)
        return;
    // Emptied first: should the name stay (a folder that lets nothing go), it holds no work.
    if (::ftruncate(fd_, 0) == 0)
        ops_.fdatasync(fd_);
    ::unlink(file_.c_str());
    letGo();
}

bool Journal::writeDurably(std::string_view bytes) {
    const std::size_t whole = size_;
    const auto fail = [&](int error) {
        // No torn entry before later ones; should this fail too, the first failure is told.
        [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(whole));
        size_ = whole;
        failWith(error);
        return false;
    };
    while (!bytes.empty()) {
        const ssize_t done =
            RetryOnInterrupt([&] { return ops_.write(fd_, bytes.data(), bytes.size()); });
        if (done < 0)
            return fail(errno);
        bytes.remove_prefix(static_cast<std::size_t>(done));
        size_ += static_cast<std::size_t>(done);
    }
    if (ops_.fdatasync(fd_) != 0)
        return fail(errno);
    return true;
}

void Journal::append(EntryKind kind, std::initializer_list<std::string_view> fields) {
    if (!keeping_)
        return;
    entry_.clear();
    AppendEntry(entry_, kind, fields);
    writeDurably(entry_);
}

void Journal::notesAdded(const std::vector<std::string_view>& lines) {
    if (!keeping_ || lines.empty())
        return;
    entry_.clear();
    for (const std::string_view line : lines)
        AppendEntry(entry_, EntryKind::Add, {line});
    writeDurably(entry_);
    drafting_ = false;
}

void Journal::noteAdded(std::string_view line) {
    append(EntryKind::Add, {line});
    drafting_ = false;
}

void Journal::noteReplaced(std::string_view before, std::string_view after) {
    append(EntryKind::Modify, {before, after});
    drafting_ = false;
}

void Journal::noteDeleted(std::string_view line) {
    append(EntryKind::Delete, {line});
}

void Journal::notesCleared() {
    append(EntryKind::Clear, {});
}

void Journal::draftChanged(const JournalDraft& draft) {
    const std::string cursor = DraftCursorField(draft.cursor);
    if (draft.modifies)
        append(EntryKind::DraftModify, {*draft.modifies, draft.title, draft.body, cursor});
    else
        append(EntryKind::DraftNew, {draft.title, draft.body, cursor});
    drafting_ = true;
}

void Journal::draftEnded() {
    if (std::exchange(drafting_, false))
        append(EntryKind::DraftEnd, {});
}
