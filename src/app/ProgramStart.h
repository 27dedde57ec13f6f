// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLine.h"
#include "ProgramChannel.h"

#include <memory>
#include <optional>

// How a start goes on, once its base folder is entered: the folder's running Jotwell did what
// was asked, or a command was done on the database file; or else this program is the folder's
// (holding the channel's lock, when there is a channel) and opens its window.
struct ProgramStart {
    // The status to end with at once.
    std::optional<int> ended;
    std::unique_ptr<ProgramLock> lock;
    std::optional<ChannelPlace> place;
};

// Hands the command line's request to the running Jotwell of the current folder, or does it
// here when none runs (a window's request is left to the caller). What there is to say is
// said on the standard output or error.
ProgramStart StartProgram(const CommandLine& commandLine);
