// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryChange.h"
#include "PageMemory.h"
#include "RecordList.h"
#include "TextFile.h"

#include <string>
#include <string_view>
#include <vector>

// A history file: a first line "jotwell-history 1", then one "change" entry per change of a
// note, in the journal's entry format (JournalFormat.h), oldest first. Its fields: when (decimal
// seconds since 1970, UTC), how (HistoryCause's name), the record line before and the record line
// after, either empty. Damaged or torn entries are passed over.
class HistoryLog {
public:
    HistoryLog() = default;
    // The history in bytes.
    explicit HistoryLog(PageVector<char> bytes);
    explicit HistoryLog(std::string_view bytes)
        : HistoryLog(PageVector<char>(bytes.begin(), bytes.end())) {}
    HistoryLog(HistoryLog&&) = default;
    HistoryLog& operator=(HistoryLog&&) = default;

    const PageVector<HistoryChange>& changes() const { return changes_; }
    // The bytes the whole entries take.
    std::size_t size() const { return size_; }

private:
    PageVector<char> bytes_;
    PageVector<HistoryChange> changes_;
    std::size_t size_ = 0;
};

// Reads the history file at path; an empty history when there is none. Throws InOutError when
// something else is there or it can't be read.
HistoryLog ReadHistory(const std::string& path, FileOps& ops = SystemFileOps());

// Appends a change entry to out.
void AppendChange(std::string& out, const HistoryChange& change);

// A note that is gone: its line as it was and when it went.
struct DeletedNote {
    std::string_view line;
    std::int64_t when = 0;
};
// The notes deleted that the notes don't hold now, newest first, each line once.
std::vector<DeletedNote> DeletedNotes(const HistoryLog& history, const RecordList& notes);

// A version of a note: its line, and when the change that made it was made; none for the note
// as it was before its first change in the history (as loaded).
struct NoteVersion {
    std::string_view line;
    std::optional<std::int64_t> when;
    HistoryCause cause = HistoryCause::Edit;
};
// The versions of the note whose line is now line, oldest first to the line itself, each line
// once: the lines that the changes leading to it replaced, through renames and through a delete
// and a restore.
std::vector<NoteVersion> VersionsOf(const HistoryLog& history, std::string_view line);
