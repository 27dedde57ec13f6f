// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The memory free for new work, from the kernel's estimate; none when it can't be read.
std::optional<std::uint64_t> AvailableMemory();

// The memory a load of a database holds at its peak beside what the program held before: the
// file's bytes in one block, and for each note what the two lists, the index of titles and the
// sort of the titles take.
std::uint64_t MemoryToLoad(std::uint64_t bytes, std::uint64_t notes);

// About how many notes the file at path, of size bytes, holds: its lines counted in pieces spread
// over the whole file, or in all of it when it is small. None when it can't be read (the load
// that follows says why).
std::uint64_t EstimateNotes(const std::string& path, std::uint64_t size);
