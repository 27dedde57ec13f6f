// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineSource.h"
#include "PageMemory.h"

#include <cstddef>
#include <string_view>

// What a merge did, told in notes: for a status message.
struct MergeReport {
    // Lines of ours put after theirs: notes added or changed here.
    std::size_t added = 0;
    // Lines of theirs left out: notes deleted here, or the versions that a change here replaced.
    std::size_t removed = 0;
    // Of those added, the notes whose title also has a note theirs added with other text: both
    // versions are kept, side by side.
    std::size_t keptBoth = 0;
};

struct MergedNotes {
    // Views of lines of ours and theirs, which must outlive them.
    PageVector<std::string_view> lines;
    MergeReport report;
};

// Merges the notes changed here with the file as another program left it, note by note: base is
// the notes as last read or saved, ours the notes now, theirs the file now. A note is its whole
// record line, so a changed note is one line gone and another come; lines are counted, since a
// line may stand more than once. Each side's changes to the base are kept: lines only one side
// added or removed are added or removed, a line both sides added is there as often as the side
// that added more has it, and one both removed is gone. So a note both sides changed keeps both
// versions. The result is theirs, less what ours removed, then what ours added, in our order.
MergedNotes MergeNotes(LineSource base, LineSource ours, LineSource theirs);

// Merges a copy of the notes with no common version known, such as a copy a sync tool set aside:
// the lines of copy that open lacks (counting each line) come after those of open, in the copy's
// order.
MergedNotes MergeCopy(LineSource open, LineSource copy);
