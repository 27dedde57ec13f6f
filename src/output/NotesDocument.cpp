#include "NotesDocument.h"

#include "RecordLine.h"

#include <string>

void ComposeNotesDocument(const RecordList& records,
                          const std::function<void(std::string_view line)>& addLine) {
    addLine({});
    std::string titleLine;
    const int count = records.count();
    for (int i = 0; i < count; ++i) {
        const std::string_view record = records[i];
        titleLine.assign(FieldView(record, 1)).append("  (");
        titleLine.append(FieldView(record, 2)).append(")");
        addLine(titleLine);

        const std::string body = DecodeBody(FieldView(record, 3));
        std::string_view rest = body;
        for (std::size_t end; (end = rest.find("\r\n")) != std::string_view::npos;) {
            addLine(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
        addLine(rest);

        addLine({});
        addLine(EndOfNoteLine);
        addLine({});
    }
}
