// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// How a database's bytes stand for characters. A file that is valid UTF-8 (plain ASCII is) is
// read as UTF-8; any other was written by the Windows program, in Windows-1252. The notes keep
// their bytes either way: the encoding tells how to show them and how to write an edited note.
enum class TextEncoding { Utf8, Windows1252 };

// How many bytes at the start of bytes are well-formed UTF-8: all of them, or those before the
// first sequence that is malformed or that the end cuts short (more bytes may finish it).
std::size_t ValidUtf8Prefix(std::string_view bytes);

// The encoding in which a file's text is read.
TextEncoding EncodingOf(std::string_view text);
