// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotesHolding.h"

#include "RecordLine.h"
#include "TextSearch.h"

#include <algorithm>

std::vector<std::string_view> TitlesHolding(const RecordList& records, std::string_view needle) {
    const UpperAsciiFinder finder(needle);
    std::vector<std::string_view> titles;
    for (int index = 0; index < records.count(); ++index)
        if (finder.foundIn(records[index]))
            titles.push_back(FieldView(records[index], 1));
    return titles;
}

std::vector<std::string_view> TitlesHoldingInFile(std::string_view bytes, std::string_view needle) {
    // A CR ends a line (a LF after it belongs to the ending): a line holds no CR, so neither
    // does a needle that anything matches.
    std::vector<std::string_view> titles;
    if (needle.empty() || needle.find('\r') != std::string_view::npos)
        return titles;
    // The whole file is searched at once, and only the lines of the matches are looked at; a
    // byte 26 ends the file, and is looked for only as far as the matches go.
    const UpperAsciiFinder finder(needle);
    std::size_t looked = 0;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t found = finder.find(bytes.substr(from));
        if (found == std::string_view::npos)
            break;
        const std::size_t at = from + found;
        const std::size_t lastEnd = bytes.rfind('\r', at);
        std::size_t start = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
        if (lastEnd != std::string_view::npos && start < bytes.size() && bytes[start] == '\n')
            ++start;
        std::size_t end = std::min(bytes.find('\r', at), bytes.size());
        const std::size_t fileEnd = bytes.substr(looked, end - looked).find('\x1a');
        if (fileEnd != std::string_view::npos) {
            if (looked + fileEnd < at + needle.size())
                break;
            end = looked + fileEnd;
            bytes = bytes.substr(0, end);
        }
        looked = end;
        if (at < start) { // the match starts with the LF of a line's ending
            from = at + 1;
            continue;
        }
        titles.push_back(FieldView(bytes.substr(start, end - start), 1));
        from = end;
    }
    return titles;
}
