// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageMemory.h"
#include "RecordLine.h"

#include <cstring>
#include <string_view>

// The lists hold each line by the address of its first byte alone, half the memory of a view.
// Every line they hold is followed by a CR, and no line holds one (in a file a CR always ends a
// line; a lone LF does not), so a line ends at the first CR from its start.
inline constexpr char HeldLineEnd = '\r';
using HeldLines = PageVector<const char*>;

inline std::string_view HeldLine(const char* start) {
    const auto* end = static_cast<const char*>(::rawmemchr(start, HeldLineEnd));
    return {start, static_cast<std::size_t>(end - start)};
}

// Field 1 of a held line: up to its first "~", or the whole line.
inline std::string_view HeldTitle(const char* start) {
    const char* end = start;
    while (*end != FieldSeparator && *end != HeldLineEnd)
        ++end;
    return {start, static_cast<std::size_t>(end - start)};
}
