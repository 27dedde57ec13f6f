// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A note command as the record lines it changed: the line at record before it (none for a new
// note) and after it (none for a deletion). Undoing it puts back before, doing it again after.
struct NoteStep {
    int record = 0;
    std::optional<std::string> before;
    std::optional<std::string> after;
};

// The note commands that can be undone, latest last, and those undone that can be done again.
// A step holds only while the notes are exactly as the steps after it left them: the owner
// records every change it makes and forgets them all whenever the notes are replaced wholesale.
class UndoSteps {
public:
    // A new command: what was undone before it can't be done again any more.
    void record(NoteStep step);
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step to undo, or to do again, counted as such; null when there is none. It stays
    // valid until the next call.
    const NoteStep* undo();
    const NoteStep* redo();
    void clear();

private:
    std::vector<NoteStep> steps_;
    // The steps before this one are done, the others undone.
    std::size_t done_ = 0;
};

// What undoing (undone) or doing again a step did: the note named by its title as typed, in the
// notes' own bytes.
Message StepNews(const NoteStep& step, bool undone);
