#pragma once

#include "AtomicFile.h"
#include "NoteStore.h"

#include <optional>
#include <string>

// The file name shown for a path: the text after its last "/".
std::string FileNameOf(const std::string& path);

// A file too large for the memory that holds its notes: refused before anything is read.
class TooLargeError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// Replaces the notes of store by those of the file at path and shows the first title; returns
// the stamp of the file read. A path with no regular file behind it changes nothing, reports
// nothing and returns none. A file larger than the free memory can hold is refused with a
// TooLargeError, changing nothing. After a failure while reading, the lists hold the lines read
// before it.
std::optional<FileStamp> LoadDatabase(NoteStore& store, const std::string& path,
                                      FileOps& ops = SystemFileOps());

// Keeps the file's previous content in path + ".bak", then writes every record line; returns the
// stamp of the file written.
FileStamp SaveDatabase(NoteStore& store, const std::string& path, FileOps& ops = SystemFileOps());

// A file with a NUL byte near its start holds no text: a picture or a program, opened by mistake.
bool LooksBinary(const std::string& path, FileOps& ops = SystemFileOps());
