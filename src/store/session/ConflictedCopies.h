// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether fileName is a copy of the database file named databaseName that a sync tool set aside
// when the file was changed in two places at once. For NAME.jw: Syncthing's
// NAME.sync-conflict-DATE-TIME-DEVICE.jw, and NAME (... conflicted copy ...).jw of Nextcloud,
// ownCloud and Dropbox.
bool IsConflictedCopy(std::string_view fileName, std::string_view databaseName);

// The conflicted copies of the database at databasePath: the regular files of its folder that
// are, sorted by name, each as its folder and name. Throws InOutError when the folder can't be
// read.
std::vector<std::string> ConflictedCopies(const std::string& databasePath);
