// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordList.h"

#include <functional>
#include <string_view>

// Closes every note in the notes document: 3 asterisks, " End Of Note ", 53 asterisks.
inline constexpr std::string_view EndOfNoteLine =
    "*** End Of Note *****************************************************";

// The lines in which all notes are exported and printed: one empty line, then for every record
// in record-list order its title line ("title  (time stamp)"), its decoded body split at its
// line breaks (CR LF), an empty line, the end-of-note line and another empty line. noteDone is
// told after each note's last line with the number of notes composed so far, so that whoever
// takes the lines knows how far through the notes they are.
void ComposeNotesDocument(const RecordList& records,
                          const std::function<void(std::string_view line)>& addLine,
                          const std::function<void(int composed)>& noteDone = {});
