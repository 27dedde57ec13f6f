// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"
#include "Errors.h"
#include "NoteStore.h"

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct NoViews : NoteViews {
    void setViewerText(std::string_view) override {}
    void setTitleEditorText(std::string_view) override {}
    void setBodyEditorText(std::string_view) override {}
    void setStatusText(int, std::string_view) override {}
};

// The memory the process holds now (resident, in kilobytes), or -1 when it can't be read.
long ResidentNow() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %ld", &kilobytes) == 1)
            return kilobytes;
    }
    return -1;
}

} // namespace

// jotwell_load_peak PATH: loads the database at PATH as the program does the first time, sorting
// its titles, and prints the most memory the process has held (resident, in kilobytes), the
// number of notes and the memory it holds once loaded (resident, in kilobytes), which is what
// stays while the notes are open.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    NoViews views;
    NoteStore store(views, MakeLocaleCollator());
    try {
        LoadDatabase(store, argv[1], SystemFileOps(), {});
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld %d %ld\n", usage.ru_maxrss, store.records().count(), ResidentNow());
    return 0;
}
