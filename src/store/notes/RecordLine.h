// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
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

// Whether a note can be kept as one record line and read back the same: no "~" in either
// text, no byte 26, no CR in the title, and no CR in the body (CR LF form) but before a LF.
bool IsStorableNote(std::string_view title, std::string_view body);

// Bytes 0 to 32 count as blanks at either end; only a to z change case.
std::string_view TrimBlanks(std::string_view text);
constexpr char UpperAsciiChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string UpperAscii(std::string_view text);
std::string NormaliseTitle(std::string_view title);
// Whether UpperAscii(text) equals upper, without making the copy.
bool EqualsUpperAscii(std::string_view text, std::string_view upper);
