// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordList.h"
#include "TextFile.h"

#include <string>

// Writes the notes document to the file at path, each line followed by CR LF, replacing the
// file whole. Throws InOutError; a failure leaves any earlier file as it was.
void ExportNotes(const RecordList& records, const std::string& path,
                 FileOps& ops = SystemFileOps());
