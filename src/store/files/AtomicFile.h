// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Errors.h"
#include "TextFile.h"

#include <sys/stat.h>

#include <optional>
#include <string>

// The stamp of the regular file at path, links followed; none when no regular file is there.
std::optional<FileStamp> StampOf(const std::string& path);

// Whether two names lead to one place, links followed; the file itself need not exist.
bool SamePath(const std::string& a, const std::string& b);

// Why a save could not write the existing file at path, as the message that says so of the
// file's name ("NAME can't be saved: the file is read-only. ..."), as far as its mode, its links,
// its folder and its file system tell before trying; none when it could, or when there is no
// file.
std::optional<MessageId> WhyNotWritable(const std::string& path);

// Replaces a file whole. The content goes to a new file beside the target, reaches the disk and
// then takes the target's place, so a failure at any point leaves the old file as it was.
// - A path that is a symbolic link is replaced at the link's target, and a backup name that is
//   one is kept at its target: both follow links as ResolveLinks does (FileLinks.h).
// - A target that is not a regular file, or that is read-only, is refused ("File access
//   denied"), and so is a name with no room for its backup's (".bak" makes it longer than a
//   name may be: "Invalid filename"), before anything is written.
// - A new file is private (0600, whatever the umask); a replaced file keeps its mode and, where
//   we may give it, its owner. A backup gets the mode of the file it keeps.
// - Given a backup name, the old content is kept there once the new content has reached the
//   disk: a failed save leaves the previous backup as it was. Where the file system can swap
//   two names, the new file swaps names with the old one, which then takes the backup's name;
//   else the backup is a copy made just before the new file takes its place. Either way the old
//   file is left untouched while it is the database, and the backup replaces the previous one
//   whole. A backup that can't be made is not an error.
// - Where the folder takes no new file, the target is written in place, but only once a whole
//   copy of it has taken the backup's name (written beside it, then renamed); where that can't
//   be done, nothing is written and the save is refused. While the file is written in place its
//   backup carries a temporary second name: should the save be cut off, the next save knows
//   that the file may be torn and keeps that backup as it is. Should writing fail, the old
//   content is put back from the backup.
// - Temporary files are named as TemporaryFiles.h says; each save removes the leftovers in its
//   folders that no save uses any more.
class AtomicFile {
public:
    AtomicFile(const std::string& path, TextFileWriter& writer, FileOps& ops,
               const std::string& backup = {});
    // Makes the content reach the disk and puts it in place; returns the new file's stamp.
    FileStamp commit();
    // Drops the content after a failure.
    void discard();

private:
    void openInPlace();
    void markBackup();
    void forgetMarks();
    void removeLeftovers();

    TextFileWriter& writer_;
    FileOps& ops_;
    std::string path_;
    std::string target_;
    std::string temporary_;
    std::string backup_; // links followed; empty for none
    std::optional<struct stat> old_;
    // A save written in place was cut off: the file may be torn, and its backup is whole.
    bool keepBackupAsItIs_ = false;
    bool inPlace_ = false;
    std::string mark_; // the backup's second name while the file is written in place
    std::optional<FileDescriptor> markInUse_;
};

// Failures name the file.
template <class WriteLines>
FileStamp WriteFileAtomically(const std::string& path, WriteLines&& writeLines,
                              FileOps& ops = SystemFileOps(), const std::string& backup = {}) {
    try {
        TextFileWriter writer(ops);
        AtomicFile file(path, writer, ops, backup);
        try {
            writeLines(writer);
            return file.commit();
        } catch (...) {
            file.discard();
            throw;
        }
    } catch (PlatformError& error) {
        error.setFile(path);
        throw;
    }
}
