// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodyStart.h"

#include "RecordLine.h"

// Cuts field 3 to the byte limit, backing up to a whole character only for UTF-8 that was cut,
// then turns carets, line breaks and tabs into spaces.
std::string BodyStart(std::string_view line, std::size_t bytes, TextEncoding encoding) {
    std::string_view body = FieldView(line, 3);
    if (body.size() > bytes) {
        body = body.substr(0, bytes);
        if (encoding == TextEncoding::Utf8)
            body = body.substr(0, ValidUtf8Prefix(body));
    }
    std::string start(body);
    for (char& c : start) {
        if (c == '^' || c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    }
    return start;
}
