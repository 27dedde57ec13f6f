#include "Database.h"
#include "Errors.h"
#include "NoteStore.h"

#include <sys/resource.h>

#include <cstdio>

namespace {

struct NoViews : NoteViews {
    void setViewerText(std::string_view) override {}
    void setTitleEditorText(std::string_view) override {}
    void setBodyEditorText(std::string_view) override {}
    void setStatusText(int, std::string_view) override {}
};

} // namespace

// jotwell_load_peak PATH: loads the database at PATH as the program does and prints the most
// memory the process has held (resident, in kilobytes) and the number of notes.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    NoViews views;
    NoteStore store(views, MakeLocaleCollator());
    try {
        LoadDatabase(store, argv[1]);
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld %d\n", usage.ru_maxrss, store.ListBox1.count());
    return 0;
}
