// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadRoom.h"

#include "Errors.h"
#include "TextFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

// Measured on files of millions of notes: 37 bytes a note of distinct titles, 57 where all the
// titles are one (the index then links every record to the next), with some room to spare.
constexpr std::uint64_t PerNote = 64;

constexpr std::uint64_t Pieces = 16;
constexpr std::uint64_t Piece = 64 << 10;

} // namespace

std::optional<std::uint64_t> AvailableMemory() {
    std::ifstream info("/proc/meminfo");
    for (std::string line; std::getline(info, line);) {
        unsigned long long kilobytes = 0;
        if (std::sscanf(line.c_str(), "MemAvailable: %llu", &kilobytes) == 1)
            return kilobytes * 1024;
    }
    return std::nullopt;
}

std::uint64_t MemoryToLoad(std::uint64_t bytes, std::uint64_t notes) {
    return bytes + 1 + notes * PerNote;
}

std::uint64_t EstimateNotes(const std::string& path, std::uint64_t size) {
    int opened = -1;
    try {
        opened = OpenRegularFile(path);
    } catch (const InOutError&) {
        return 0;
    }
    const FileDescriptor fd(opened);
    if (fd.get() < 0 || size == 0)
        return 0;
    const bool whole = size <= Pieces * Piece;
    const std::uint64_t pieces = whole ? 1 : Pieces;
    const std::uint64_t length = whole ? size : Piece;
    const std::unique_ptr<char[]> buffer(new char[length]);
    std::uint64_t read = 0;
    std::uint64_t lineEnds = 0;
    for (std::uint64_t piece = 0; piece < pieces; ++piece) {
        const auto at = static_cast<off_t>(whole ? 0 : (size - Piece) * piece / (Pieces - 1));
        const ssize_t got = ::pread(fd.get(), buffer.get(), length, at);
        if (got <= 0)
            break;
        read += static_cast<std::uint64_t>(got);
        // A CR ends a line, alone or before a LF.
        lineEnds += static_cast<std::uint64_t>(std::count(buffer.get(), buffer.get() + got, '\r'));
    }
    if (read == 0)
        return 0;
    // The last line needs no end.
    return (lineEnds * size + read - 1) / read + 1;
}
