#pragma once

#include "Errors.h"
#include "TextFile.h"

#include <optional>
#include <string>

// The stamp of the regular file at path, links followed; none when no regular file is there.
std::optional<FileStamp> StampOf(const std::string& path);

// Whether two names lead to one place, links followed; the file itself need not exist.
bool SamePath(const std::string& a, const std::string& b);

// Replaces a file whole. The content goes to a new file beside the target, reaches the disk and
// then takes the target's place, so a failure at any point leaves the old file as it was.
// - A path that is a symbolic link is replaced at the link's target; permissions are kept.
// - A target that is not a regular file, or that is read-only, is refused ("File access
//   denied") before anything is written.
// - Given a backup name, the old content is kept there first and replaces the previous backup
//   whole (a second name for the old file where the file system allows it, else a copy). A
//   backup that can't be made is not an error.
// - Where the folder takes no new file, the target is written in place, but only once a whole
//   backup exists; should writing fail, the old content is put back from it.
// - Temporary files are named ".jotwell-PID-N.tmp". Those left by a process that has ended (a
//   crash during a save) are removed by the next save in their folder.
class AtomicFile {
public:
    AtomicFile(const std::string& path, TextFileWriter& writer, FileOps& ops,
               const std::string& backup = {});
    // Makes the content reach the disk and puts it in place; returns the new file's stamp.
    FileStamp commit();
    // Drops the content after a failure.
    void discard();

private:
    void openInPlace(const struct stat& old);

    TextFileWriter& writer_;
    FileOps& ops_;
    std::string path_;
    std::string target_;
    std::string temporary_;
    std::string backup_;
    bool inPlace_ = false;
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
