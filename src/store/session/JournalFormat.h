// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextFile.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// A journal file is a first line "jotwell-journal 1", a history file "jotwell-history 1", and then
// entries, each a line
// "KIND SIZE CRC" followed by SIZE bytes of fields. A field is its length in decimal, a space,
// its bytes and a LF, so that it may hold any byte. CRC is the CRC-32 of "KIND SIZE" and the
// fields, in eight hexadecimal digits. An entry torn by a crash, or damaged, fails those checks:
// it and whatever follows it are not read.
inline constexpr std::string_view JournalFirstLine = "jotwell-journal 1\n";
inline constexpr std::string_view HistoryFirstLine = "jotwell-history 1\n";

enum class EntryKind {
    Start,       // the database (its path, empty for untitled notes) and its stamp when loaded
    Add,         // the line added
    Modify,      // the line before, the line after
    Delete,      // the line deleted
    Clear,       // no fields: every note went
    DraftNew,    // the title and body of a new note being written, where its cursor is
    DraftModify, // the line under modification, the title and body it is being given, the cursor
    DraftEnd,    // no fields: the note being written was kept or cancelled
    Change,      // history: when (seconds since 1970, UTC), how, the line before, the line after
};

// Appends one entry to out.
void AppendEntry(std::string& out, EntryKind kind, std::initializer_list<std::string_view> fields);
// The bytes that entry takes.
std::size_t EntrySize(EntryKind kind, std::initializer_list<std::string_view> fields);

struct Entry {
    EntryKind kind{};
    std::array<std::string_view, 4> fields; // as many as the kind has
};

// Reads the entries of a file's bytes, first to last.
class EntryReader {
public:
    explicit EntryReader(std::string_view bytes, std::string_view firstLine = JournalFirstLine);

    // The next whole entry, or none at the end or where an entry is torn or damaged (and at
    // once when the bytes don't begin with the first line). Views into the bytes.
    std::optional<Entry> next();
    // The same, but passing over damage to the next entry that is whole: an entry starts a line,
    // and the fields of the entries that may follow damage hold no LF but their own.
    std::optional<Entry> nextWhole();
    // How many bytes the first line and the entries read so far take.
    std::size_t intact() const { return intact_; }

private:
    std::string_view bytes_;
    std::size_t intact_ = 0;
    bool ended_ = false;
};

// The start entry's stamp field: "DEVICE INODE SIZE MODIFIED-NS CHANGED-NS", or empty for no file.
std::string StampField(const std::optional<FileStamp>& stamp);
// Reads such a field into stamp; false when text is not one.
bool ReadStampField(std::string_view text, std::optional<FileStamp>& stamp);
