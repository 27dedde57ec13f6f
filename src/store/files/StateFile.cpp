// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateFile.h"

#include "Syscall.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenStateFile(const std::string& path, int flags, FileOps& ops, mode_t mode) {
    const int fd =
        ops.open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = ENODEV;
    else if (info.st_uid != ::geteuid())
        error = EPERM;
    else if (const int status = ::fcntl(fd, F_GETFL);
             status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ops.close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool ReadStateFile(int fd, std::string& out, FileOps& ops) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(info.st_size)) {
        const ssize_t got = RetryOnInterrupt([&] {
            return ops.pread(fd, out.data() + start + done, out.size() - start - done,
                             static_cast<off_t>(done));
        });
        if (got < 0) {
            out.resize(start);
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
