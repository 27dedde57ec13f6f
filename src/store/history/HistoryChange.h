// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How a change of the notes came about.
enum class HistoryCause {
    Edit,     // a note command: New, Modify, Delete
    Undo,     // an undo or a redo
    Restore,  // a note brought back from the history
    Merge,    // another program's changes merged in, or another database's notes
    Reload,   // the file read again after another program changed it
    Recovery, // work that a program which ended left unsaved, recovered
};

// The cause's name in the history file.
std::string_view NameOf(HistoryCause cause);
std::optional<HistoryCause> CauseNamed(std::string_view name);

// One change of one note: a line added (before empty), a line deleted (after empty), or a line
// replaced. Record lines are never empty. Views into the history's bytes.
struct HistoryChange {
    std::int64_t when = 0; // seconds since 1970, UTC
    HistoryCause cause = HistoryCause::Edit;
    std::string_view before;
    std::string_view after;
};
