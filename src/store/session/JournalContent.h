// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Message.h"
#include "NoteStore.h"
#include "TextFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the cursor is in the note being written: in the title or the body, at a position as the
// editors count it (UTF-16 units, a line break one).
struct DraftCursor {
    bool inBody = false;
    int position = 0;
    bool operator==(const DraftCursor&) const = default;
};

// The note being written on the edit page.
struct JournalDraft {
    std::string title;
    std::string body; // its line breaks as CR LF
    // The line of the note under modification; none for a new note.
    std::optional<std::string> modifies;
    DraftCursor cursor;
    bool operator==(const JournalDraft&) const = default;
};

// A draft's cursor as a journal field, "title N" or "body N", and read back: none for a field
// that is not one.
std::string DraftCursorField(const DraftCursor& cursor);
std::optional<DraftCursor> ReadDraftCursorField(std::string_view field);

struct JournalChange {
    enum class Kind { Add, Modify, Delete, Clear };
    Kind kind;
    std::string before; // the line modified or deleted
    std::string after;  // the line added, or what a modification made of before
    bool operator==(const JournalChange&) const = default;
};

// The record lines that a replay took out of the notes and those it put in, once for each
// change that took or put one; views into the changes.
struct ReplayedLines {
    std::vector<std::string_view> left;
    std::vector<std::string_view> arrived;
};

// What a journal holds: the database it belongs to, the changes made to its notes since it was
// loaded or saved, and the note being written.
struct JournalContent {
    std::string database; // empty for untitled notes
    // The database file when it was loaded or saved; none when there was no file.
    std::optional<FileStamp> stamp;
    std::vector<JournalChange> changes;
    std::optional<JournalDraft> draft;
    // The whole entries take this many bytes; whatever follows was torn or damaged.
    std::size_t intact = 0;

    // Whether it holds a change that replay makes, or a note being written.
    bool holdsWork() const;

    // What it holds: "3 notes added, 1 changed, 1 deleted; a note being written"; the changes
    // that replay can't make are not counted.
    Message summary() const;

    // Makes the changes to the notes of store, but for those with a CR in a line (damage that
    // the checksum missed: no note holds one): adds are appended; a modification replaces the
    // first record whose line is the one it changed, or is appended when that line is gone (the
    // file changed since); a deletion removes the first record of its line, if there is one; a
    // clear drops every note before it. The titles follow, and the first is shown. Costs one look
    // at each record, then about what the changes themselves cost.
    ReplayedLines replay(NoteStore& store) const;
    // The changes that a replay makes: those after the last clear, but for damage.
    std::vector<const JournalChange*> changesReplayed() const;
};

// What a journal's bytes hold; none when they don't begin with a whole header.
std::optional<JournalContent> ReadJournalContent(std::string_view bytes);
