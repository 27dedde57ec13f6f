// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextFile.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <string_view>

// Fails calls of one kind, or the n-th of them, with an error number.
struct FailingOps : FileOps {
    int failOpenWith = 0;
    int failNewFileWith = 0; // new temporary files and second names: a folder that takes none
    int failCreateWith = 0;  // any open that may create a file
    int failLinkWith = 0;
    std::string noNewFileIn; // a folder that takes no new file, while others do
    int failWriteNumber = 0;
    int writeError = ENOSPC;
    int failReadNumber = 0;
    int failPreadNumber = 0; // reads at an offset, as of a kept order
    int failRenameNumber = 0;
    int renameError = EIO;
    int failFsyncNumber = 0;
    int fsyncError = ENOSPC;
    int failDataSyncNumber = 0;
    int writes = 0;
    int reads = 0;
    std::atomic<int> preads = 0;
    int renames = 0;
    int fsyncs = 0;
    int dataSyncs = 0;

    static int fail(int error) {
        errno = error;
        return -1;
    }
    bool refusedHere(std::string_view path) const {
        return !noNewFileIn.empty() && path.substr(0, path.rfind('/')) == noNewFileIn;
    }
    int open(const char* path, int flags, mode_t mode) override {
        if (failOpenWith)
            return fail(failOpenWith);
        if ((flags & O_EXCL) && (failNewFileWith || refusedHere(path)))
            return fail(failNewFileWith ? failNewFileWith : EACCES);
        if (failCreateWith && (flags & O_CREAT))
            return fail(failCreateWith);
        return FileOps::open(path, flags, mode);
    }
    int link(const char* from, const char* to) override {
        if (failLinkWith || failNewFileWith)
            return fail(failLinkWith ? failLinkWith : failNewFileWith);
        if (refusedHere(to))
            return fail(EACCES);
        return FileOps::link(from, to);
    }
    // A file system that makes no second names swaps none either; a swap counts as a rename.
    int exchange(const char* a, const char* b) override {
        if (failLinkWith)
            return fail(EINVAL);
        if (++renames == failRenameNumber)
            return fail(renameError);
        return FileOps::exchange(a, b);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (++writes == failWriteNumber)
            return fail(writeError);
        return FileOps::write(fd, data, size);
    }
    ssize_t read(int fd, void* data, std::size_t size) override {
        if (++reads == failReadNumber)
            return fail(EIO);
        return FileOps::read(fd, data, size);
    }
    ssize_t pread(int fd, void* data, std::size_t size, off_t offset) override {
        if (++preads == failPreadNumber)
            return fail(EIO);
        return FileOps::pread(fd, data, size, offset);
    }
    int rename(const char* from, const char* to) override {
        if (++renames == failRenameNumber)
            return fail(renameError);
        if (refusedHere(to))
            return fail(EACCES);
        return FileOps::rename(from, to);
    }
    int fsync(int fd) override {
        if (++fsyncs == failFsyncNumber)
            return fail(fsyncError);
        return FileOps::fsync(fd);
    }
    int fdatasync(int fd) override {
        if (++dataSyncs == failDataSyncNumber)
            return fail(fsyncError);
        return FileOps::fdatasync(fd);
    }
};
