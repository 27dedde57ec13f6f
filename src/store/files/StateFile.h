// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageMemory.h"
#include "TextFile.h"

#include <sys/types.h>

#include <string>
#include <string_view>

// The files of the state folder (journals, histories, kept orders) are read at every start, so
// whatever took their names is outside input: a link, a pipe, a device or another user's file is
// none of them. Opens path with flags (O_CREAT makes it with mode) without following a link,
// waiting on a pipe or taking a terminal; -1 with errno when it can't be opened or isn't a regular
// file of this user (ELOOP for a link, ENODEV for anything else that isn't a regular file, EPERM
// for another user's file). O_TRUNC empties the file only once it is known to be ours. The file
// is left in blocking mode.
int OpenStateFile(const std::string& path, int flags, FileOps& ops, mode_t mode = 0600);

// Appends the whole of the open file fd to out, reading no more than the size it had when asked:
// a file that grows while it is read is not followed. False with errno on a failure; ENOMEM,
// before anything is read, for a file larger than the free memory. A large file is read into
// pages of its own: fresh memory from malloc costs a page fault every 4 kB, huge pages one every
// 2 MB.
bool ReadStateFile(int fd, PageVector<char>& out, FileOps& ops);

// Writes the whole of bytes at fd; false with errno on a failure.
bool WriteFully(FileOps& ops, int fd, std::string_view bytes);

// Whether a new state file may take path's name: nothing is there, or a regular file of this
// user. A link, a pipe or another user's file is left where it is.
bool MayReplaceStateFile(const std::string& path);
