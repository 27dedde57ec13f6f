// SPDX-License-Identifier: GPL-3.0-or-later
#include "Errors.h"

#include <cerrno>
#include <cstring>

// Turns errno values into messages and advice, and builds the detail shown under a failure. An
// InOutError keeps its number, so that setFile, called once the file is known, can ask the virtual
// advice() for a hint that fits and put it below the path. Message and advice come from two
// separate switches, so a newly handled errno may need a case in both.
Message InOutErrorMessage(int systemError) {
    switch (systemError) {
    case ENOENT:
        return {MessageId::FileNotFound, {}};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return {MessageId::FileAccessDenied, {}};
    case EMFILE:
    case ENFILE:
        return {MessageId::TooManyOpenFiles, {}};
    case ENOSPC:
    case EDQUOT:
        return {MessageId::DiskFull, {}};
    case ENAMETOOLONG:
    case EINVAL:
        return {MessageId::InvalidFilename, {}};
    case ELOOP:
        return {MessageId::LinkForFile, {}};
    case ENODEV:
    case ENXIO:
        return {MessageId::NotRegularFile, {}};
    case ENOTDIR:
        return {MessageId::FileForFolder, {}};
    case EIO:
        return {MessageId::DiskError, {}};
    case EBUSY:
        return {MessageId::FileInUse, {}};
    case ETXTBSY:
        return {MessageId::FileInUseByProgram, {}};
    case EFBIG:
    case EOVERFLOW:
        return {MessageId::FileTooLarge, {}};
    case EEXIST:
        return {MessageId::FileExists, {}};
    case ENOMEM:
        return {MessageId::NotEnoughMemory, {}};
    case ENOLCK:
        return {MessageId::NoLock, {}};
    default: {
        // The system's own words, in English as the messages above are.
        const char* words = ::strerrordesc_np(systemError);
        // glibc returns null for a number it doesn't know, such as 9999; the number itself is then
        // the argument.
        if (words)
            return {MessageId::Text, {words}};
        return {MessageId::UnknownSystemError, {std::to_string(systemError)}};
    }
    }
}

std::string InOutMessage(int systemError) {
    return English(InOutErrorMessage(systemError));
}

InOutError::InOutError(int systemError)
    : PlatformError(InOutErrorMessage(systemError)), systemError_(systemError) {}

// Groups the errors more coarsely than the messages do: ELOOP has its own message but shares the
// access advice. EIO has none, so setFile then leaves the path alone.
std::optional<MessageId> InOutError::advice() const {
    switch (systemError_) {
    case ENOENT:
    case ENOTDIR:
        return MessageId::CheckFileExists;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ELOOP:
    case ENODEV:
    case ENXIO:
        return MessageId::CheckFileAccess;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return MessageId::CloseSomePrograms;
    case ENOSPC:
    case EDQUOT:
        return MessageId::MakeRoom;
    case ENAMETOOLONG:
    case EINVAL:
        return MessageId::ChooseShorterName;
    default:
        return std::nullopt;
    }
}

std::string PlatformError::detail() const {
    std::string text;
    for (const Message& line : detail_)
        text += (text.empty() ? "" : "\n") + English(line);
    return text;
}

void PlatformError::setDetail(std::string detail) {
    detail_.clear();
    if (!detail.empty())
        detail_.push_back({MessageId::Text, {std::move(detail)}});
}

void PlatformError::setFile(const std::string& path) {
    // The first detail wins: a caller further out can't replace what was set nearer the failure.
    if (!detail_.empty())
        return;
    detail_ = {Message{MessageId::Text, {path}}};
    if (const std::optional<MessageId> what = advice())
        detail_.push_back({*what, {}});
}

// The byte is compared unsigned, so a UTF-8 letter at the end, 0x80 or above, also gets its full
// stop. "Disk full" becomes "Disk full.", while "Failed!" stays, as "!" sorts before ".".
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}
