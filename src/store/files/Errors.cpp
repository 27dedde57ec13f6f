// SPDX-License-Identifier: GPL-3.0-or-later
#include "Errors.h"

#include <cerrno>
#include <cstring>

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
    case ELOOP:
        return "A link where a file was expected";
    case ENODEV:
    case ENXIO:
        return "Not a regular file";
    case ENOTDIR:
        return "A file where a folder was expected";
    case EIO:
        return "Disk error";
    case EBUSY:
        return "File in use";
    case ETXTBSY:
        return "File in use by a running program";
    case EFBIG:
    case EOVERFLOW:
        return "File too large";
    case EEXIST:
        return "File already exists";
    case ENOMEM:
        return "Not enough memory";
    case ENOLCK:
        return "No lock available for the file";
    default: {
        // The system's own words, in English as the messages above are.
        const char* words = ::strerrordesc_np(systemError);
        return words ? words : "Unknown system error " + std::to_string(systemError);
    }
    }
}

InOutError::InOutError(int systemError)
    : PlatformError(InOutMessage(systemError)), systemError_(systemError) {}

std::string InOutError::advice() const {
    switch (systemError_) {
    case ENOENT:
    case ENOTDIR:
        return "Check that the file and its folder exist.";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ELOOP:
    case ENODEV:
    case ENXIO:
        return "Check that this is a file, not read-only, and that you may use it and its "
               "folder.";
    case EMFILE:
    case ENFILE:
    case ENOMEM:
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
