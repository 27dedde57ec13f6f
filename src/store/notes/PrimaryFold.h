// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text folded as a collator compares it at primary strength, one character at a time: case and
// accents go, a ligature or "ß" is spelt out, a combining mark is dropped ("Élève" and "ELEVE",
// "Straße" and "STRASSE" fold alike). An ASCII byte folds as UpperAscii does, so a line of ASCII
// is its own fold but for the case of a to z. The table comes from ICU's root collator, read at
// build time.
void AppendPrimaryFold(std::string_view text, TextEncoding encoding, std::string& out);
std::string PrimaryFold(std::string_view utf8);

// Where the fold of utf8 holds foldedNeedle: byte ranges of utf8, whole characters (an accent
// that folds to nothing goes with its letter), in order, each once.
std::vector<std::pair<std::size_t, std::size_t>> FoldedMatches(std::string_view utf8,
                                                               std::string_view foldedNeedle);

// Whether text holds a byte outside ASCII, so that its fold may differ from UpperAscii's.
bool HoldsNonAscii(std::string_view text);
