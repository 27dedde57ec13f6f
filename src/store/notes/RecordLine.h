// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// One note as one line: title "~" time stamp "~" encoded body "~".
inline constexpr char FieldSeparator = '~';

// Field n (from 1) of line; a field past the last separator is empty.
std::string ExtractField(std::string_view line, int n, char separator = FieldSeparator);
std::string_view FieldView(std::string_view line, int n, char separator = FieldSeparator);

// Body line breaks (CR LF) are kept as "^" inside the record line.
std::string EncodeBody(std::string_view text);
std::string DecodeBody(std::string_view text);

// "DD/MM/YYYY - HH:MM:SS" for the given local time, and for now.
std::string FormatTimestamp(const std::tm& local);
std::string MakeTimestamp();

std::string MakeRecordLine(std::string_view title, std::string_view timestamp,
                           std::string_view body);

// The first character that keeps a note from being one record line read back the same: "~",
// byte 26 or a CR in the title; in the body (CR LF form) those but a CR before a LF, and "^",
// which reads back as a line break. A title keeps its carets.
struct Unstorable {
    bool inBody;
    std::size_t offset; // in bytes, into the text that holds it
    char character;
};
std::optional<Unstorable> FindUnstorable(std::string_view title, std::string_view body);

// Bytes 0 to 32 count as blanks at either end; only a to z change case.
std::string_view TrimBlanks(std::string_view text);
constexpr char UpperAsciiChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string UpperAscii(std::string_view text);
std::string NormaliseTitle(std::string_view title);
// Whether UpperAscii(text) equals upper, without making the copy.
bool EqualsUpperAscii(std::string_view text, std::string_view upper);
