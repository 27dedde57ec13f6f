// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class NoteStore;

// The first of wanted, "wanted 2", "wanted 3"... that no note of store has: a title is unique.
std::string FreeTitle(const NoteStore& store, std::string_view wanted);
