// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JournalContent.h"
#include "Message.h"
#include "NoteStore.h"
#include "RecordLine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The rows of the title list as shown, which a filter may narrow: a title position's row, or
// -1 when it isn't shown, and a row's position, or -1.
class ShownRows {
public:
    virtual ~ShownRows() = default;
    virtual int rowOf(int position) const = 0;
    virtual int positionOf(int row) const = 0;
};

// After the rows shown changed: the selected note stays when a row shows it; else the first row
// shown is selected and its note shown, or, with no row, nothing is and the viewer is emptied.
void KeepSelectionShown(NoteStore& store, const ShownRows& shown);

// Why the edit page's note was not saved.
enum class SaveRefusal {
    None,
    Blank,       // a title or a body of blanks only
    NotHeld,     // characters the file's encoding can't hold
    NotStorable, // "~", Ctrl-Z or a lone CR, which would split the record line; "^" in a body
    Duplicate,   // a new note whose title is there already
};

// The warning a refusal shows; none for NotHeld and NotStorable, whose texts name the
// characters. The text is the warning in English, empty for none.
std::optional<Message> RefusalMessage(SaveRefusal refusal);
std::string RefusalText(SaveRefusal refusal);
// Why a note can't hold the character found: "The body can't hold "^": ...".
Message UnstorableMessage(const Unstorable& found);
std::string UnstorableText(const Unstorable& found);

// The note on the edit page: whether it is new or which record it modifies, the rules it is
// saved by, what may be edited at all, and what a Delete removes and selects after.
class NoteEdit {
public:
    explicit NoteEdit(NoteStore& store) : store_(store) {}

    // A new note is written.
    void startNew() { record_ = -1; }
    enum class Start { Started, NoSelection, TooLong };
    // The selected note goes to the editors for a change, unless it is longer than they hold
    // (titleChars: the title editor's length in UTF-16 units): the cut note would replace it.
    // starting runs once the note may be changed, before the editors are filled.
    Start startModify(
        int titleChars, const std::function<void()>& starting = [] {});
    bool modifying() const { return record_ >= 0; }

    // Saves the note typed, each text in the file's encoding or none where it can't be held.
    SaveRefusal save(const std::optional<std::string>& title,
                     const std::optional<std::string>& body);
    // Where the last save refused as NotStorable found its character.
    const Unstorable& unstorable() const { return unstorable_; }

    // The note being written, for the journal.
    JournalDraft draft(std::string title, std::string body) const;
    // A note being written when the program ended comes back: a change of its note while that
    // note is still there, else a new note. Whether it modifies one.
    bool restore(const JournalDraft& draft);

    // Deletes the selected note; the entry that takes its row in the list shown is selected
    // next. False when nothing is selected.
    bool deleteSelected(const ShownRows& shown);

private:
    NoteStore& store_;
    // The record under modification, or -1 while a new note is written.
    int record_ = -1;
    Unstorable unstorable_{};
};
