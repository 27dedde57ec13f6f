// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>
#include <string>

// While one lives, a fault on a mapped file that another program cut short ends the process
// with status 2 and a line on the standard error saying so, rather than a crash. For a command
// that only reads, with no window and nothing unsaved.
class CutShortExit {
public:
    explicit CutShortExit(const std::string& file);
    ~CutShortExit();
    CutShortExit(const CutShortExit&) = delete;
    CutShortExit& operator=(const CutShortExit&) = delete;

private:
    struct sigaction previous_ {};
};
