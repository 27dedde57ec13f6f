// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether another program has the file at path open for writing: a file copied or saved in
// several steps is read once it is whole. False when that can't be told.
bool IsBeingWritten(const std::string& path);
