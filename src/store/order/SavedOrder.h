// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteStore.h"
#include "TitleOrder.h"

#include <optional>

// The order that CollationOrder gives the store's record lines, which is the order a read of
// them saved finds, worked out from the title list instead of sorting them all again: the
// titles still in the block they were read from keep the order they were sorted in, and only
// those that changes brought in need places. None when the lists don't tie up as they should;
// the read then sorts.
std::optional<TitleOrder> SavedTitleOrder(const NoteStore& store);
