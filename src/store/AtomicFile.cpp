#include "AtomicFile.h"

#include "Errors.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr std::size_t CopyPiece = 1 << 20;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows a chain of symbolic links to the file they name, which need not exist yet.
std::string ResolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0)
            return path;
        std::string next(target, static_cast<std::size_t>(length));
        path = (next.front() == '/') ? next : FolderOf(path) + "/" + next;
    }
    throw InOutError(ELOOP);
}

// Short, so that it fits wherever the file's own name fits.
std::string TemporaryName(const std::string& folder) {
    static unsigned serial = 0;
    return folder + "/.jotwell-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) +
           ".tmp";
}

// Removes the temporary files of processes that have ended from folder.
void RemoveLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        int pid = 0;
        unsigned serial = 0;
        int length = 0;
        if (std::sscanf(entry->d_name, ".jotwell-%d-%u.tmp%n", &pid, &serial, &length) == 2 &&
            length > 0 && entry->d_name[length] == '\0' && pid > 0 && pid != ::getpid() &&
            ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Makes a file under a fresh temporary name in folder with make(name), which returns false with
// errno set when it fails; a name that is taken is passed over. Returns the name, or none.
template <class Make> std::string MakeTemporary(const std::string& folder, Make&& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(folder);
        if (make(name))
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Creates a new temporary file in folder and names it in name; -1 with errno on failure.
int CreateTemporary(const std::string& folder, const struct stat* old, FileOps& ops,
                    std::string& name) {
    int fd = -1;
    name = MakeTemporary(folder, [&](const std::string& candidate) {
        fd = ops.open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      old ? (old->st_mode & 07777) : 0666);
        return fd >= 0;
    });
    if (fd >= 0 && old) // the umask may have taken some of them away
        ::fchmod(fd, old->st_mode & 07777);
    return fd;
}

// Copies the whole content of the file from over the file to, from their starts, and makes it
// reach the disk.
void CopyContent(int from, int to, FileOps& ops) {
    const std::unique_ptr<char[]> buffer(new char[CopyPiece]);
    off_t total = 0;
    for (;;) {
        const ssize_t got = ops.read(from, buffer.get(), CopyPiece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError(errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put =
                ops.write(to, buffer.get() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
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
    const FileDescriptor source(ops.open(from.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (source.get() < 0)
        throw InOutError(errno);
    CopyContent(source.get(), to, ops);
}

// Keeps the file target, as it is now, under the name backup, replacing an earlier backup whole.
bool KeepBackup(const std::string& target, const struct stat& old, const std::string& backup,
                FileOps& ops) {
    const std::string folder = FolderOf(backup);
    // A second name for the old file costs no copy: the save gives the target a new file.
    std::string temporary = MakeTemporary(folder, [&](const std::string& name) {
        return ops.link(target.c_str(), name.c_str()) == 0;
    });
    if (temporary.empty()) {
        const FileDescriptor copy(CreateTemporary(folder, &old, ops, temporary));
        if (copy.get() < 0)
            return false;
        try {
            CopyFile(target, copy.get(), ops);
        } catch (const InOutError&) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    const bool kept = ops.rename(temporary.c_str(), backup.c_str()) == 0;
    ::unlink(temporary.c_str()); // a rename between two names of one file leaves both
    return kept;
}

// Copies target over backup in place, where no new file can be made; the previous backup is lost
// should that fail.
bool KeepBackupInPlace(const std::string& target, const struct stat& old, const std::string& backup,
                       FileOps& ops) {
    struct stat info {};
    if (::stat(backup.c_str(), &info) == 0 &&
        (!S_ISREG(info.st_mode) || (info.st_dev == old.st_dev && info.st_ino == old.st_ino)))
        return false;
    const FileDescriptor copy(
        ops.open(backup.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, old.st_mode & 07777));
    if (copy.get() < 0)
        return false;
    try {
        CopyFile(target, copy.get(), ops);
    } catch (const InOutError&) {
        return false;
    }
    return true;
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

AtomicFile::AtomicFile(const std::string& path, TextFileWriter& writer, FileOps& ops,
                       const std::string& backup)
    : writer_(writer), ops_(ops), path_(path), target_(ResolveLinks(path)), backup_(backup) {
    if (target_.size() - target_.rfind('/') - 1 > NAME_MAX)
        throw InOutError(ENAMETOOLONG);
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            throw InOutError(EISDIR);
        // A device, a pipe or a socket would be replaced by a plain file.
        if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0)
            throw InOutError(EACCES);
        if (::access(target_.c_str(), W_OK) != 0)
            throw InOutError(errno);
    }
    const std::string folder = FolderOf(target_);
    RemoveLeftovers(folder);
    if (!backup_.empty() && FolderOf(backup_) != folder)
        RemoveLeftovers(FolderOf(backup_));

    const int fd = CreateTemporary(folder, exists ? &old : nullptr, ops_, temporary_);
    if (fd < 0) {
        const int error = errno;
        if (!exists || !FolderTakesNoNewFile(error))
            throw InOutError(error);
        openInPlace(old);
        return;
    }
    writer_.attach(fd);
    if (exists && !backup_.empty())
        KeepBackup(target_, old, backup_, ops_);
}

void AtomicFile::openInPlace(const struct stat& old) {
    if (!backup_.empty() && !KeepBackupInPlace(target_, old, backup_, ops_)) {
        PlatformError error("No backup of the file could be made beside it, so it was not saved");
        error.setDetail(path_ + "\nIts folder takes no new file: make room for " + backup_ +
                        ", or save somewhere else.");
        throw error;
    }
    // Not emptied first: the old content's room on the disk stays its own until the end.
    const int fd = ops_.open(target_.c_str(), O_WRONLY | O_CLOEXEC, 0);
    if (fd < 0)
        throw InOutError(errno);
    writer_.attach(fd);
    inPlace_ = true;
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
    if (inPlace_)
        return StampOf(info);
    if (ops_.rename(temporary_.c_str(), target_.c_str()) != 0)
        throw InOutError(errno);
    temporary_.clear();
    // Make the new name itself durable.
    const FileDescriptor folder(::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return StampOf(info);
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
    // Written in place: put the old content back.
    const FileDescriptor fd(ops_.open(target_.c_str(), O_WRONLY | O_CLOEXEC, 0));
    if (fd.get() < 0)
        return;
    try {
        CopyFile(backup_, fd.get(), ops_);
    } catch (const InOutError&) {
    }
}
