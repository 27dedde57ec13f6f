// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportNotes.h"

#include "AtomicFile.h"
#include "NotesDocument.h"

void ExportNotes(const RecordList& records, const std::string& path, FileOps& ops) {
    WriteFileAtomically(
        path,
        [&](TextFileWriter& writer) {
            // The writer must finish with each line before returning, because the composer reuses
            // its title buffer for the next note.
            ComposeNotesDocument(records, [&](std::string_view line) { writer.writeLine(line); });
        },
        ops);
}
