// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteObserver.h"
#include "NoteViews.h"
#include "RecordList.h"
#include "TitleList.h"

#include <string>
#include <string_view>

// The notes of the open database: the record list in file order, the sorted title list that
// the user picks from, and the lookups that tie a title to its record.
class NoteStore {
public:
    NoteStore(NoteViews& views, std::unique_ptr<Collator> collator);

    // The records in file order, and the sorted titles that the user picks from.
    RecordList& records() { return records_; }
    const RecordList& records() const { return records_; }
    TitleList& titles() { return titles_; }
    const TitleList& titles() const { return titles_; }

    NoteViews& views() { return views_; }
    // The encoding of the notes' bytes: the database file's, UTF-8 for a new one.
    TextEncoding encoding() const { return encoding_; }
    void setEncoding(TextEncoding encoding);

    void ClearNotes();
    void AddNote(std::string_view title, std::string_view body);
    void ReplaceNote(int index, std::string_view title, std::string_view body);
    void DeleteNote(int index, int position);
    bool IsDuplicateTitle(std::string_view title) const;
    void ShowNote(std::string_view title);
    // Selects the first title and shows its note, as a load does.
    void ShowFirstNote();
    // The record that a title, or the title at a position (-1: none), stands for: of several
    // records of one title, the first is the one edited and deleted, the last the one shown.
    // -1 when there is none.
    enum class RecordOf { Edited, Shown };
    int recordOf(std::string_view title, RecordOf which) const;
    int recordAt(int position, RecordOf which) const;
    void LoadNoteIntoEditor(int record);
    bool SearchNotes(std::string_view needle);
    void UpdateCounter();

    // Whether the lists differ from what was last loaded or saved.
    bool changed() const { return changed_; }
    void markUnchanged() { changed_ = false; }
    void markChanged() { changed_ = true; }

    // Told about every change that the calls above make; none when null.
    void setObserver(NoteObserver* observer) { observer_ = observer; }

private:
    RecordList records_;
    TitleList titles_;
    NoteViews& views_;
    bool changed_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    NoteObserver* observer_ = nullptr;
};
