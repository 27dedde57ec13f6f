// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteObserver.h"
#include "NoteViews.h"
#include "RecordList.h"
#include "TitleList.h"
#include "UndoSteps.h"

#include <cstdint>
#include <optional>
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
    // A record line added whole, as New adds a note, and a record's line replaced whole, as
    // Modify replaces it: notes brought back with their own time stamps.
    void AddLine(std::string_view line);
    void ReplaceLine(int index, std::string_view line);
    // Undoes the last of the three commands above, or does again the last one undone, as a change
    // of the notes like the command's own: the observer hears of it, and the note is shown (when
    // it is gone, the entry that took its place). What was done, in words in the notes' bytes;
    // none when there was nothing to do. Every wholesale change of the notes (a load, a clear, a
    // replay) forgets the steps.
    std::optional<Message> Undo();
    std::optional<Message> Redo();
    bool canUndo() const { return stepsHold() && steps_.canUndo(); }
    // Whether the change the observer hears of now is an undo or a redo.
    bool takingStep() const { return takingStep_; }
    bool canRedo() const { return stepsHold() && steps_.canRedo(); }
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
    // Makes the line at record to instead of from, either none when there is no record; the
    // entry of a title that goes or changes is the one at position, by default the selected
    // one when it holds that title, else its first.
    void change(int record, const std::optional<std::string>& from,
                const std::optional<std::string>& to, int position = -1);
    int entryOf(std::string_view title) const;
    std::optional<Message> takeStep(bool undo);
    void remember(NoteStep step);
    void forgetSteps();
    // Whether the notes are still those the steps were recorded on: a wholesale change of the
    // notes, wherever it is made, replaces the title list at once.
    bool stepsHold() const { return stepsEra_ == titles_.resets(); }
    void tellSteps() { views_.setUndoable(canUndo(), canRedo()); }

    RecordList records_;
    TitleList titles_;
    NoteViews& views_;
    bool changed_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    NoteObserver* observer_ = nullptr;
    UndoSteps steps_;
    // The title list's resets when the steps were recorded.
    std::uint64_t stepsEra_ = 0;
    bool takingStep_ = false;
};
