// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

// The start of a record line's body on one line, as a list shows it: at most bytes bytes, never
// a character cut in two, its line breaks and tabs as spaces.
std::string BodyStart(std::string_view line, std::size_t bytes, TextEncoding encoding);
