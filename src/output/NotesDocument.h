#pragma once

#include "RecordList.h"

#include <functional>
#include <string_view>

// Closes every note in the notes document: 3 asterisks, " End Of Note ", 53 asterisks.
inline constexpr std::string_view EndOfNoteLine =
    "*** End Of Note *****************************************************";

// The lines in which all notes are exported and printed: one empty line, then for every record
// in record-list order its title line ("title  (time stamp)"), its decoded body split at its
// line breaks (CR LF), an empty line, the end-of-note line and another empty line.
void ComposeNotesDocument(const RecordList& records,
                          const std::function<void(std::string_view line)>& addLine);
