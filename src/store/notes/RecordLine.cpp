// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordLine.h"

#include <cstdio>

// Builds, splits and checks the one-line form of a note. MakeRecordLine joins title, time stamp
// and encoded body, and FieldView finds a field again by counting separators; its view points into
// the line, so it lasts no longer than the line's bytes. MakeRecordLine checks nothing itself, so
// FindUnstorable has to be asked beforehand whether the texts survive the trip. In "A~B~C~", field
// 2 starts at offset 2 and ends before offset 3, giving "B"; field 4 is empty.
std::string_view FieldView(std::string_view line, int n, char separator) {
    // A line is one field more than it has separators; fields are never escaped.
    std::size_t start = 0;
    for (int k = 1; k < n; ++k) {
        const std::size_t next = line.find(separator, start);
        if (next == std::string_view::npos)
            return {};
        start = next + 1;
    }
    const std::size_t end = line.find(separator, start);
    return line.substr(start, end == std::string_view::npos ? line.size() - start : end - start);
}

std::string ExtractField(std::string_view line, int n, char separator) {
    return std::string(FieldView(line, n, separator));
}

std::string EncodeBody(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the pair becomes a caret; a lone CR or LF is copied as it is.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += '^';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string DecodeBody(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '^')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

std::string FormatTimestamp(const std::tm& local) {
    char buffer[64];
    // tm_mon counts from 0 and tm_year from 1900: 0 and 124 print as 01 and 2024.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%d - %02d:%02d:%02d", local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec);
    return buffer;
}

std::string MakeTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatTimestamp(local);
}

std::string MakeRecordLine(std::string_view title, std::string_view timestamp,
                           std::string_view body) {
    std::string line;
    // The 3 is for the separators; encoding never lengthens the body, so this is always enough.
    line.reserve(title.size() + timestamp.size() + body.size() + 3);
    line.append(title).append(1, FieldSeparator);
    line.append(timestamp).append(1, FieldSeparator);
    line.append(EncodeBody(body)).append(1, FieldSeparator);
    return line;
}

std::string_view TrimBlanks(std::string_view text) {
    // Without the cast, bytes from 128 up would be negative where char is signed and count as
    // blanks, cutting letters off the ends.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperAsciiChar(c);
    return out;
}

std::string NormaliseTitle(std::string_view title) {
    return UpperAscii(TrimBlanks(title));
}

// Only text is folded here: an upper that still holds a to z never matches.
bool EqualsUpperAscii(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (UpperAsciiChar(text[i]) != upper[i])
            return false;
    }
    return true;
}

std::optional<Unstorable> FindUnstorable(std::string_view title, std::string_view body) {
    if (const std::size_t at = title.find_first_of("~\x1a\r"); at != std::string_view::npos)
        return Unstorable{false, at, title[at]};
    // A CR as the last byte is reported too, since substr then gives an empty view.
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == FieldSeparator || c == '^' || c == '\x1a' ||
            (c == '\r' && body.substr(i + 1, 1) != "\n"))
            return Unstorable{true, i, c};
    }
    return std::nullopt;
}
