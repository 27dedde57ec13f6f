// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Told about each change of the notes as soon as the record list holds it, as whole record
// lines. A load clears the notes and then fills the lists itself: whoever loads knows what came
// in.
class NoteObserver {
public:
    virtual ~NoteObserver() = default;
    virtual void noteAdded(std::string_view line) = 0;
    virtual void noteReplaced(std::string_view before, std::string_view after) = 0;
    virtual void noteDeleted(std::string_view line) = 0;
    virtual void notesCleared() = 0;
};
