// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteGenerator.h"

#include "Errors.h"
#include "HistoryLog.h"
#include "JournalFormat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// A history of about megabytes: generated notes changed, one change a minute up to now.
bool WriteGeneratedHistory(const char* path, long megabytes) {
    NoteGenerator notes(2024);
    std::string bytes(HistoryFirstLine);
    const auto size = static_cast<std::size_t>(megabytes) << 20;
    std::int64_t when = static_cast<std::int64_t>(std::time(nullptr)) - 60 * 24 * 60 * 60;
    while (bytes.size() < size) {
        const std::string before = notes.nextRecordLine();
        const std::string after = notes.nextRecordLine();
        AppendChange(bytes, {when += 60, HistoryCause::Edit, before, after});
    }
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out.flush());
}

} // namespace

// jotwell_generate COUNT PATH: writes the generated database of COUNT notes to PATH.
// jotwell_generate --history MEGABYTES PATH: writes a history file of about that size.
int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--history") == 0 && std::atol(argv[2]) > 0)
        return WriteGeneratedHistory(argv[3], std::atol(argv[2])) ? 0 : 1;
    if (argc != 3 || std::atoi(argv[1]) < 0) {
        std::fprintf(stderr, "usage: %s COUNT PATH | --history MEGABYTES PATH\n", argv[0]);
        return 2;
    }
    try {
        WriteGeneratedDatabase(argv[2], std::atoi(argv[1]));
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
        return 1;
    }
    return 0;
}
