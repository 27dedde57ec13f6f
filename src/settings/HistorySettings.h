// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryFile.h"

#include <string>
#include <string_view>

// How long and how large a history each database keeps, set in a file of lines
// "history-days = 90" and "history-megabytes = 64". The settings file of the base folder holds
// the look in a fixed number of lines read in blocks, so these have one of their own. A line
// that is not one of them, or a value that is not a whole number from 1 on, is passed over.
HistoryLimits ReadHistoryLimits(std::string_view bytes);

// That file: $XDG_CONFIG_HOME/jotwell/jotwell.conf, or ~/.config/jotwell/jotwell.conf. Empty when
// there is no home either.
std::string HistorySettingsFile(const char* configHome, const char* home);

// The limits of the user's file, the defaults where it says nothing or can't be read.
HistoryLimits LoadHistoryLimits();
