// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AtomicFile.h"
#include "HeldLine.h"
#include "JournalPlace.h"
#include "NoteStore.h"
#include "TextEncoding.h"
#include "TitleEntries.h"

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file name shown for a path: the text after its last "/".
std::string FileNameOf(const std::string& path);

// A file too large for the memory that holds its notes: refused before anything is read.
class TooLargeError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// A database file read and its titles put in order, not yet shown: reading needs no store, so
// it can run on a thread of its own while the program does other work.
struct DatabaseRead {
    std::string path;
    // Whether a regular file was there to read.
    bool found = false;
    FileStamp stamp;
    // UTF-8 when the lines read are valid UTF-8, else Windows-1252.
    TextEncoding encoding = TextEncoding::Utf8;
    RecordList records;
    TitleEntries titles; // the lines in the display order of their titles, in block
    std::shared_ptr<const char[]> block;
    // A failure part-way: the lists hold the lines read before it.
    std::exception_ptr failure;
};

// Reads the file at path, ordering its titles by collator; starting is called once the file is
// found, before it is read. A file larger than the free memory can hold is refused with a
// TooLargeError before anything is read. The order of a large file's titles is kept in
// orderFolder (none when it is empty) for the next read, which uses it when it is still exactly
// the order of the lines read, instead of sorting them again.
DatabaseRead ReadDatabase(const std::string& path, const Collator& collator,
                          FileOps& ops = SystemFileOps(),
                          const std::function<void()>& starting = {},
                          const std::string& orderFolder = JournalFolder());

// The lines as if they were read from a file at path: the notes that a merge or a recovery
// makes, to be shown as a read is. The lines may view the store that will show them.
DatabaseRead DatabaseOfLines(const std::string& path, const std::vector<std::string_view>& lines,
                             const Collator& collator);

// Replaces the notes of store by those read and shows the first title; returns the stamp of the
// file read, or none when there was no file (then nothing changes). Throws the failure that
// ended the read, after the lists took what was read before it.
std::optional<FileStamp> ShowDatabase(NoteStore& store, DatabaseRead read);

// Reads the file at path and shows its notes in store (ReadDatabase, then ShowDatabase). The
// notes held before go first, so that the memory holds one database at a time.
std::optional<FileStamp> LoadDatabase(NoteStore& store, const std::string& path,
                                      FileOps& ops = SystemFileOps(),
                                      const std::string& orderFolder = JournalFolder());

// Keeps the file's previous content in path + ".bak", then writes every record line; returns the
// stamp of the file written. The order of a large file's titles is kept in orderFolder (none when
// it is empty), so that the next read of the file finds it as a read that sorted would have.
FileStamp SaveDatabase(NoteStore& store, const std::string& path, FileOps& ops = SystemFileOps(),
                       const std::string& orderFolder = JournalFolder());

// A file with a NUL byte near its start holds no text: a picture or a program, opened by mistake.
// A pipe, a device or a socket is refused at once with an InOutError ("File access denied").
bool LooksBinary(const std::string& path, FileOps& ops = SystemFileOps());

// A database read on a thread of its own, started before the program needs it, so that the
// program's start-up overlaps the reading; collator orders its titles, with the order kept in
// orderFolder as ReadDatabase does.
class ReadAhead {
public:
    ReadAhead(std::string path, std::unique_ptr<Collator> collator, FileOps& ops = SystemFileOps(),
              std::string orderFolder = JournalFolder());
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The read of path, once it is done; throws what ended it early. None for another path, or
    // after the first time.
    std::optional<DatabaseRead> take(const std::string& path);

private:
    std::string path_;
    std::unique_ptr<Collator> collator_;
    std::string orderFolder_;
    // Last, so that it goes first: its destructor waits for the thread, which uses the others.
    std::future<DatabaseRead> read_;
};
