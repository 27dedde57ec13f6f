// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotesDocument.h"

#include "RecordLine.h"

#include <string>

void ComposeNotesDocument(const RecordList& records,
                          const std::function<void(std::string_view line)>& addLine,
                          const std::function<void(int composed)>& noteDone) {
    addLine({});
    std::string titleLine;
    const int count = records.count();
    for (int i = 0; i < count; ++i) {
        const std::string_view record = records[i];
        titleLine.assign(FieldView(record, 1)).append("  (");
        titleLine.append(FieldView(record, 2)).append(")");
        addLine(titleLine);

        // A record line holds no CR, so the decoded body's line breaks are exactly its carets:
        // its lines are taken from the record as it stands, without decoding a copy.
        std::string_view rest = FieldView(record, 3);
        for (std::size_t end; (end = rest.find('^')) != std::string_view::npos;) {
            addLine(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        addLine(rest);

        addLine({});
        addLine(EndOfNoteLine);
        addLine({});
        if (noteDone)
            noteDone(i + 1);
    }
}
