// SPDX-License-Identifier: GPL-3.0-or-later
#include "Errors.h"

#include <cerrno>

std::string InOutMessage(int systemError) {
    switch (systemError) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "File access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    case ENAMETOOLONG:
    case EINVAL:
        return "Invalid filename";
    default:
        return "I/O error " + std::to_string(systemError);
    }
}

InOutError::InOutError(int systemError)
    : PlatformError(InOutMessage(systemError)), systemError_(systemError) {}

std::string InOutError::advice() const {
    switch (systemError_) {
    case ENOENT:
        return "Check that the file and its folder exist.";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "Check that this is a file, not read-only, and that you may use it and its "
               "folder.";
    case EMFILE:
    case ENFILE:
        return "Close some programs, then try again.";
    case ENOSPC:
    case EDQUOT:
        return "Make room on that disk, or save somewhere else.";
    case ENAMETOOLONG:
    case EINVAL:
        return "Choose a shorter name.";
    default:
        return {};
    }
}

void PlatformError::setFile(const std::string& path) {
    if (!detail_.empty())
        return;
    const std::string what = advice();
    detail_ = what.empty() ? path : path + "\n" + what;
}

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}
