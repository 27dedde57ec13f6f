// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The folder of the journals: $XDG_STATE_HOME/jotwell, or ~/.local/state/jotwell. A state home
// that is not an absolute path is passed over, as the base directory rules ask. Empty when there
// is no home either.
std::string JournalFolder(const char* stateHome, const char* home);
// The same from the environment, and for a missing HOME the user's entry in the password file.
std::string JournalFolder();

// The journal file in folder for database, named from its canonical path: its file name, cut
// where it is long, and a hash of the whole path, so that one database has one journal however
// it is reached. The untitled notes of a base folder (database empty) have one of their own.
std::string JournalFile(const std::string& folder, const std::string& database,
                        const std::string& baseFolder);

// The history file of database (HistoryFile.h), named as its journal is, with a suffix of its own.
std::string HistoryFileOf(const std::string& folder, const std::string& database,
                          const std::string& baseFolder);

// Whether a and b name one database as the journals' names see it: the same canonical path, or
// both empty (untitled notes).
bool SameDatabase(const std::string& a, const std::string& b);

// The file in folder that keeps the title order of database between loads, named from its
// canonical path as its journal is, with a suffix of its own.
std::string KeptOrderFile(const std::string& folder, const std::string& database);

// Makes folder and the folders above it that are missing, each open to this user alone (0700);
// false with errno set when one can't be made.
bool MakePrivateFolders(const std::string& folder);
