// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <ctime>
#include <string>

// The files a save makes beside the ones it replaces: ".jotwell-TAG-PID-N.tmp", where TAG tells
// the machine and the running system (its boot and process namespace) that made the file.
// Folders may be shared with other machines and other namespaces, whose process numbers mean
// nothing here: a leftover is removed only when it is sure that no live save uses it.

// This machine and this running system, as they appear in the names.
std::string TemporaryTag();

// A fresh name in folder, made by this process.
std::string TemporaryName(const std::string& folder);

// Makes a file under a fresh temporary name in folder with make(name), which returns false with
// errno set when it fails; a name that is taken is passed over. Returns the name, or an empty
// one with errno set.
template <class Make> std::string MakeTemporary(const std::string& folder, Make&& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(folder);
        if (make(name))
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Marks the file open at fd as in use while fd stays open (a lock that other processes, on this
// machine or through a network file system, can see). The lock ends with the process.
void HoldAsInUse(int fd);

// Removes from folder the temporary files that no save uses any more: those of this system whose
// process has ended, and those of earlier boots or other namespaces of this machine that are
// not in use and have not changed for a minute before now. Another machine's are left to it.
void RemoveLeftovers(const std::string& folder, std::time_t now = std::time(nullptr));

// Whether a temporary file in folder is another name of the file at path: the mark that a save
// writing in place leaves on the backup it may need.
bool HasTemporaryName(const std::string& folder, const std::string& path);
// Removes the temporary files of this process in folder that are other names of that file.
void RemoveOwnTemporaryNames(const std::string& folder, const std::string& path);
