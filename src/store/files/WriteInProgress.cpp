// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteInProgress.h"

#include "TextFile.h"

#include <fcntl.h>

#include <cerrno>

bool IsBeingWritten(const std::string& path) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    // A read lease is refused while any process has the file open for writing.
    if (::fcntl(fd.get(), F_SETLEASE, F_RDLCK) != 0)
        return errno == EAGAIN;
    ::fcntl(fd.get(), F_SETLEASE, F_UNLCK);
    return false;
}
