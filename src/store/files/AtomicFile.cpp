// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include "Errors.h"
#include "FileLinks.h"
#include "Syscall.h"
#include "TemporaryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>

namespace {

constexpr std::size_t CopyPiece = 1 << 20;
constexpr mode_t PrivateMode = 0600;

// Refuses a name longer than its folder allows, before anything is made under it.
void CheckNameFits(const std::string& path) {
    const long limit = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
    const std::size_t length = path.size() - path.rfind('/') - 1;
    if (length > static_cast<std::size_t>(limit > 0 ? limit : NAME_MAX))
        throw InOutError(ENAMETOOLONG);
}

void SyncFolder(const std::string& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Creates a new temporary file in folder, marked as in use, and names it in name; -1 with errno
// on failure. It takes the mode and the owner of the file it will replace, or else is private.
int CreateTemporary(const std::string& folder, const struct stat* old, FileOps& ops,
                    std::string& name) {
    int fd = -1;
    name = MakeTemporary(folder, [&](const std::string& candidate) {
        fd = ops.open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PrivateMode);
        return fd >= 0;
    });
    if (fd < 0)
        return -1;
    HoldAsInUse(fd);
    if (old && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Only root gives a file away: it stays ours, in our group where that is not allowed.
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    // Set after the owner, which would clear set-id bits; exact, whatever the umask took away.
    ::fchmod(fd, old ? (old->st_mode & 07777) : PrivateMode);
    return fd;
}

// Copies the whole content of the file from over the file to, from their starts, and makes it
// reach the disk.
void CopyContent(int from, int to, FileOps& ops) {
    const std::unique_ptr<char[]> buffer(new char[CopyPiece]);
    off_t total = 0;
    for (;;) {
        const ssize_t got =
            RetryOnInterrupt([&] { return ops.read(from, buffer.get(), CopyPiece); });
        if (got < 0)
            throw InOutError(errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = RetryOnInterrupt([&] {
                return ops.write(to, buffer.get() + done, static_cast<std::size_t>(got - done));
            });
            if (put < 0)
                throw InOutError(errno);
            done += put;
        }
        total += got;
    }
    if (::ftruncate(to, total) != 0 || ops.fsync(to) != 0)
        throw InOutError(errno);
}

void CopyFile(const std::string& from, int to, FileOps& ops) {
    const FileDescriptor source(OpenRegularFile(from, ops));
    if (source.get() < 0)
        throw InOutError(errno);
    CopyContent(source.get(), to, ops);
}

// Copies target, as it is now, to a new file beside backup, which then replaces the backup whole
// and reaches the disk. Throws InOutError; the previous backup stays as it was.
void CopyToBackup(const std::string& target, const struct stat& old, const std::string& backup,
                  FileOps& ops) {
    const std::string folder = FolderOf(backup);
    std::string temporary;
    const FileDescriptor copy(CreateTemporary(folder, &old, ops, temporary));
    if (copy.get() < 0)
        throw InOutError(errno);
    try {
        CopyFile(target, copy.get(), ops);
        if (ops.rename(temporary.c_str(), backup.c_str()) != 0)
            throw InOutError(errno);
    } catch (const InOutError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

// Keeps a copy of target, as it is now, under the name backup, where the old file can't move
// there itself. A backup that can't be made is not an error.
void CopyBackup(const std::string& target, const struct stat& old, const std::string& backup,
                FileOps& ops) {
    try {
        CopyToBackup(target, old, backup, ops);
    } catch (const InOutError&) {
    }
}

// Moves the old file, which the new one has just swapped names with, from the temporary name
// from to backup, replacing an earlier backup whole.
void MoveToBackup(const std::string& from, const struct stat& old, const std::string& backup,
                  FileOps& ops) {
    if (ops.rename(from.c_str(), backup.c_str()) != 0 && errno == EXDEV)
        CopyBackup(from, old, backup, ops); // the backup is on another disk
    ::unlink(from.c_str());                 // a rename between two names of one file leaves both
}

// Whether a failed swap of two names says that the file system can't swap them, or that the
// old file is gone: the new file then takes the name as a plain rename gives it.
bool NoSwap(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOENT;
}

bool FolderTakesNoNewFile(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return StampOf(info);
}

bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(a, ignored) ==
           std::filesystem::weakly_canonical(b, ignored);
}

std::optional<MessageId> WhyNotWritable(const std::string& path) {
    std::string target;
    try {
        target = ResolveLinks(path);
    } catch (const PlatformError&) {
        return MessageId::UnsavableLinkOfOther;
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return MessageId::UnsavableNotPlain;
    if ((info.st_mode & 0222) == 0)
        return MessageId::UnsavableReadOnly;
    if (::access(target.c_str(), W_OK) != 0)
        return errno == EROFS ? MessageId::UnsavableDiskReadOnly : MessageId::UnsavableNoWrite;
    // Written in place, the file needs its backup made beside it all the same.
    if (::access(FolderOf(target).c_str(), W_OK | X_OK) != 0)
        return MessageId::UnsavableFolder;
    return std::nullopt;
}

AtomicFile::AtomicFile(const std::string& path, TextFileWriter& writer, FileOps& ops,
                       const std::string& backup)
    : writer_(writer), ops_(ops), path_(path), target_(ResolveLinks(path)) {
    CheckNameFits(target_);
    if (!backup.empty()) {
        try {
            backup_ = ResolveLinks(backup);
        } catch (InOutError& failure) {
            // Named, since nothing else tells that a save writes a second file.
            failure.setDetail(std::vector<Message>{{MessageId::Text, {backup}},
                                                   {failure.systemError() == EACCES
                                                        ? MessageId::BackupLinkOfOther
                                                        : MessageId::BackupUnreachable,
                                                    {}}});
            throw;
        }
        CheckNameFits(backup_);
        if (SamePath(backup_, target_)) // a backup that is the file itself keeps nothing
            throw InOutError(EACCES);
    }
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            throw InOutError(EISDIR);
        // A device, a pipe or a socket would be replaced by a plain file.
        if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0)
            throw InOutError(EACCES);
        if (::access(target_.c_str(), W_OK) != 0)
            throw InOutError(errno);
        old_ = old;
    }
    const std::string folder = FolderOf(target_);
    if (old_ && !backup_.empty())
        keepBackupAsItIs_ = HasTemporaryName(FolderOf(backup_), backup_);
    if (!keepBackupAsItIs_) // else the mark stays until the file is whole again
        removeLeftovers();

    const int fd = CreateTemporary(folder, old_ ? &*old_ : nullptr, ops_, temporary_);
    if (fd < 0) {
        const int error = errno;
        if (!old_ || !FolderTakesNoNewFile(error))
            throw InOutError(error);
        openInPlace();
        return;
    }
    writer_.attach(fd);
}

void AtomicFile::openInPlace() {
    // Not emptied: the old content's room on the disk stays its own until the end.
    const int fd = ops_.open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        throw InOutError(errno);
    if (!backup_.empty()) {
        try {
            if (!keepBackupAsItIs_)
                CopyToBackup(target_, *old_, backup_, ops_);
        } catch (const InOutError& failure) {
            ::close(fd);
            PlatformError error(Message{MessageId::NoBackupMade, {}});
            error.setDetail(std::vector<Message>{
                {MessageId::Text, {path_}},
                {MessageId::BackupInPlace, {backup_, ErrorBoxText(failure.what())}}});
            throw error;
        }
        markBackup();
    }
    writer_.attach(fd);
    inPlace_ = true;
}

// Gives the backup a temporary second name, marked as in use, for as long as the file may be
// torn. Without one (a file system with no second names) the backup is whole all the same.
void AtomicFile::markBackup() {
    const int held = ops_.open(backup_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
    if (held >= 0) {
        markInUse_.emplace(held);
        HoldAsInUse(held);
    }
    mark_ = MakeTemporary(FolderOf(backup_), [&](const std::string& name) {
        return ops_.link(backup_.c_str(), name.c_str()) == 0;
    });
    SyncFolder(FolderOf(backup_));
}

// Once the file is whole again, its backup needs no mark.
void AtomicFile::forgetMarks() {
    if (!mark_.empty())
        ::unlink(mark_.c_str());
    mark_.clear();
    markInUse_.reset();
    if (keepBackupAsItIs_) {
        RemoveOwnTemporaryNames(FolderOf(backup_), backup_);
        removeLeftovers();
    }
}

void AtomicFile::removeLeftovers() {
    RemoveLeftovers(FolderOf(target_));
    if (!backup_.empty() && FolderOf(backup_) != FolderOf(target_))
        RemoveLeftovers(FolderOf(backup_));
}

FileStamp AtomicFile::commit() {
    writer_.flush();
    const int fd = writer_.fd();
    if (inPlace_ && ::ftruncate(fd, static_cast<off_t>(writer_.written())) != 0)
        throw InOutError(errno);
    if (ops_.fsync(fd) != 0)
        throw InOutError(errno);
    struct stat info {};
    ::fstat(fd, &info);
    writer_.close();
    if (inPlace_) {
        forgetMarks();
        return StampOf(info);
    }
    // Only now that the new content is on the disk: a failed save keeps the previous backup.
    // The old file is not touched while it holds the name: a second name for it would set its
    // change time, and a save cut off before the rename would leave it looking changed by
    // another program. The two files swap names, then the old one becomes the backup.
    if (old_ && !backup_.empty() && !keepBackupAsItIs_) {
        if (ops_.exchange(temporary_.c_str(), target_.c_str()) == 0) {
            MoveToBackup(temporary_, *old_, backup_, ops_);
            temporary_.clear();
        } else if (NoSwap(errno)) {
            CopyBackup(target_, *old_, backup_, ops_);
        } else {
            throw InOutError(errno);
        }
    }
    if (!temporary_.empty()) {
        if (ops_.rename(temporary_.c_str(), target_.c_str()) != 0)
            throw InOutError(errno);
        temporary_.clear();
    }
    // Make the new names themselves durable.
    SyncFolder(FolderOf(target_));
    if (!backup_.empty() && FolderOf(backup_) != FolderOf(target_))
        SyncFolder(FolderOf(backup_));
    forgetMarks();
    // The rename set the file's change time: the stamp is the renamed file's, while it is ours.
    const FileStamp written = StampOf(info);
    const std::optional<FileStamp> renamed = StampOf(target_);
    return renamed && renamed->device == written.device && renamed->inode == written.inode
               ? *renamed
               : written;
}

void AtomicFile::discard() {
    writer_.abandon();
    if (!inPlace_) {
        if (!temporary_.empty())
            ::unlink(temporary_.c_str());
        return;
    }
    if (backup_.empty())
        return;
    // Written in place: put the old content back. Should that fail, the mark stays, so that the
    // next save keeps the backup, the only whole copy.
    const FileDescriptor fd(ops_.open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0));
    if (fd.get() < 0)
        return;
    try {
        CopyFile(backup_, fd.get(), ops_);
    } catch (const InOutError&) {
        return;
    }
    forgetMarks();
}
