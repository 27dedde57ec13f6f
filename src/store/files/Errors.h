// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Message.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A failure of a platform routine (file access, number conversion, printing). The handler guard
// shows its message in the error box, with the detail under it; nothing else catches it. The
// text (what()) is the message in English.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& text)
        : PlatformError(Message{MessageId::Text, {text}}) {}
    explicit PlatformError(const Message& message)
        : std::runtime_error(English(message)), message_(message) {}

    const Message& message() const { return message_; }
    // Where the failure happened and what to do about it, a line each; may be empty.
    const std::vector<Message>& detailLines() const { return detail_; }
    // The same in English, its lines joined.
    std::string detail() const;
    void setDetail(std::string detail);
    void setDetail(std::vector<Message> lines) { detail_ = std::move(lines); }
    // Names the file the failure concerns, with advice where there is some, unless the detail
    // says something already.
    void setFile(const std::string& path);

private:
    virtual std::optional<MessageId> advice() const { return std::nullopt; }

    Message message_;
    std::vector<Message> detail_;
};

// A file operation failed; the message is the one for the system error behind it.
class InOutError : public PlatformError {
public:
    explicit InOutError(int systemError);
    int systemError() const { return systemError_; }

private:
    std::optional<MessageId> advice() const override;

    int systemError_;
};

// The message the user sees for a system error number (errno).
Message InOutErrorMessage(int systemError);
std::string InOutMessage(int systemError);

// The error box shows the text with "." added when its last byte sorts after ".".
std::string ErrorBoxText(const std::string& message);
