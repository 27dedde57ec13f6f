// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// Follows a chain of symbolic links to the file they name, which need not exist yet. A link in a
// folder that everyone may write to and only owners may delete from (/tmp) is followed only when
// it is ours or the folder owner's, as the kernel's protected links do: another user's link
// there could aim a save at any file we may write. Refused with "File access denied".
std::string ResolveLinks(std::string path);
