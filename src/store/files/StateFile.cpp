// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateFile.h"

#include "LoadRoom.h"
#include "Syscall.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

// 0 when info is a regular file of this user, else the error that refuses it.
int RefusalOf(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return ENODEV;
    if (info.st_uid != ::geteuid())
        return EPERM;
    return 0;
}

} // namespace

int OpenStateFile(const std::string& path, int flags, FileOps& ops, mode_t mode) {
    // Another user's file would be emptied by the open itself, before it could be looked at.
    const bool truncate = (flags & O_TRUNC) != 0;
    const int fd = ops.open(
        path.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : RefusalOf(info);
    if (error == 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
            (truncate && ::ftruncate(fd, 0) != 0))
            error = errno;
    }
    if (error != 0) {
        ops.close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool ReadStateFile(int fd, PageVector<char>& out, FileOps& ops) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    const auto size = static_cast<std::size_t>(info.st_size);
    // A file of a size no memory holds (a sparse one, say) is refused before it is read.
    if (const std::optional<std::uint64_t> free = AvailableMemory(); free && size > *free) {
        errno = ENOMEM;
        return false;
    }
    const std::size_t start = out.size();
    try {
        out.resize(start + size);
    } catch (const std::exception&) { // no room, or more than a string may hold
        errno = ENOMEM;
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = RetryOnInterrupt([&] {
            return ops.pread(fd, out.data() + start + done, size - done, static_cast<off_t>(done));
        });
        if (got < 0) {
            const int error = errno;
            out.resize(start);
            errno = error;
            return false;
        }
        if (got == 0)
            break; // cut short by another program: what is there is read
        done += static_cast<std::size_t>(got);
    }
    out.resize(start + done);
    return true;
}

bool WriteFully(FileOps& ops, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done =
            RetryOnInterrupt([&] { return ops.write(fd, bytes.data(), bytes.size()); });
        if (done < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

bool MayReplaceStateFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    return RefusalOf(info) == 0;
}
