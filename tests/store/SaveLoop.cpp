// SPDX-License-Identifier: GPL-3.0-or-later
// A program for fuzz/kill-saves: saves two databases of about two megabytes over FOLDER/db.jw in
// turn until it is killed. "prepare" first writes them as a.jw and b.jw, to compare with, and
// db.jw; "once" saves one of them once. With "in-place", db.jw is a link into FOLDER/fixed, a
// folder that takes no new file, so that each save writes it in place.
#include "Database.h"
#include "FailingOps.h"
#include "FakeViews.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const bool inPlace = argc == 4 && std::strcmp(argv[3], "in-place") == 0;
    if (argc != 3 && !inPlace) {
        std::fprintf(stderr, "usage: %s FOLDER prepare|loop|once [in-place]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string database = folder + "/db.jw";
    FakeViews views;
    NoteStore a{views, MakeCollator("")};
    NoteStore b{views, MakeCollator("")};
    if (std::strcmp(argv[2], "prepare") == 0) {
        for (int i = 0; i < 12000; ++i) {
            a.AddNote("Note " + std::to_string(i), std::string(150, 'a'));
            b.AddNote("Other " + std::to_string(i), std::string(150, 'b'));
        }
        SaveDatabase(a, folder + "/a.jw");
        SaveDatabase(b, folder + "/b.jw");
        if (inPlace && (::mkdir((folder + "/fixed").c_str(), 0700) != 0 ||
                        ::symlink("fixed/db.jw", database.c_str()) != 0)) {
            std::perror(folder.c_str());
            return 1;
        }
        SaveDatabase(a, database);
        SaveDatabase(a, database); // and its backup
        return 0;
    }
    FailingOps ops;
    if (inPlace)
        ops.noNewFileIn = folder + "/fixed";
    // Read back, so that every run saves the same bytes.
    LoadDatabase(a, folder + "/a.jw");
    LoadDatabase(b, folder + "/b.jw");
    if (std::strcmp(argv[2], "once") == 0) {
        SaveDatabase(a, database, ops);
        return 0;
    }
    for (;;) {
        SaveDatabase(b, database, ops);
        SaveDatabase(a, database, ops);
    }
}
