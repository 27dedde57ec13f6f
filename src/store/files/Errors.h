// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A failure of a platform routine (file access, number conversion, printing). The handler guard
// shows its text in the error box, with the detail under it; nothing else catches it.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}

    // Where the failure happened and what to do about it; may be empty.
    const std::string& detail() const { return detail_; }
    void setDetail(std::string detail) { detail_ = std::move(detail); }
    // Names the file the failure concerns, with advice where there is some, unless the detail
    // says something already.
    void setFile(const std::string& path);

private:
    virtual std::string advice() const { return {}; }

    std::string detail_;
};

// A file operation failed; the text is the message for the system error behind it.
class InOutError : public PlatformError {
public:
    explicit InOutError(int systemError);
    int systemError() const { return systemError_; }

private:
    std::string advice() const override;

    int systemError_;
};

// The message the user sees for a system error number (errno).
std::string InOutMessage(int systemError);

// The error box shows the text with "." added when its last byte sorts after ".".
std::string ErrorBoxText(const std::string& message);
