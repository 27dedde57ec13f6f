#pragma once

#include <stdexcept>
#include <string>

// A failure of a platform routine (file access, number conversion, printing). The handler guard
// shows its text in the error box; nothing else catches it.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file operation failed; the text is the message for the system error behind it.
class InOutError : public PlatformError {
public:
    explicit InOutError(int systemError);
    int systemError() const { return systemError_; }

private:
    int systemError_;
};

// The message the user sees for a system error number (errno).
std::string InOutMessage(int systemError);

// The error box shows the text with "." added when its last byte sorts after ".".
std::string ErrorBoxText(const std::string& message);
