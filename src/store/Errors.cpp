/*
 * Turns errno values into the texts shown to the user, with related values sharing one text and
 * unlisted ones showing their number.
 */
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

// "Stop!" stays as it is, "Stop?" gains a ".". The cast makes bytes above 127 count as large where
// char is signed.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}
