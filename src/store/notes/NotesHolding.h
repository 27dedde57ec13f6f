// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordList.h"

#include <string_view>
#include <vector>

// The titles of the notes that hold a text by the search command's rule (needles come trimmed
// and upper-cased, in the notes' encoding), in record order: those of the open notes, and those
// of a database file's bytes, its lines split as a read splits them.
std::vector<std::string_view> TitlesHolding(const RecordList& records, std::string_view needle);
std::vector<std::string_view> TitlesHoldingInFile(std::string_view bytes, std::string_view needle);
