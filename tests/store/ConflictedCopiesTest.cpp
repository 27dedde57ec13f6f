// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConflictedCopies.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// A copy's name is the database's stem, a mark, and the database's own extension. The stem ends at
// the last dot, so "my.notes.jw" has the stem "my.notes", while ".jw" is all stem. The stem must
// match in case, but "Conflicted Copy" may have capitals. The dotted mark needs eight digits, six
// digits and, after a further dash, a device part that is neither empty nor holds a slash. The
// other mark needs the space before its bracket and the closing bracket.
TEST(ConflictedCopies, NamesOfTheSyncToolsCopies) {
    struct Case {
        const char* database;
        const char* file;
        bool copy;
    } cases[] = {
        {"default.jw", "default.sync-conflict-20240131-235959-ABCDEF7.jw", true},
        {"default.jw", "default.sync-conflict-20240131-235959.jw", true}, // before device IDs
        {"default.jw", "default (conflicted copy 2024-01-31 235959).jw", true},
        {"default.jw", "default (conflicted copy from anna 2024-01-31 235959).jw", true},
        {"default.jw", "default (laptop's conflicted copy 2024-01-31).jw", true},
        {"default.jw", "default (laptop's Conflicted Copy 2024-01-31 (1)).jw", true},
        {"my.notes.jw", "my.notes.sync-conflict-20240131-235959-ABCDEF7.jw", true},
        {"my.notes.jw", "my.notes (conflicted copy 2024-01-31 235959).jw", true},
        {"notes", "notes.sync-conflict-20240131-235959-ABCDEF7", true},
        {"notes", "notes (conflicted copy 2024-01-31 235959)", true},
        {".jw", ".jw.sync-conflict-20240131-235959-ABCDEF7", true},

        {"default.jw", "default.jw", false},
        {"default.jw", "default.jw.bak", false},
        {"default.jw", "Default (conflicted copy 2024-01-31 235959).jw", false},
        {"default.jw", "defaults (conflicted copy 2024-01-31 235959).jw", false},
        {"default.jw", "other (conflicted copy 2024-01-31 235959).jw", false},
        {"default.jw", "default (copy 2024-01-31).jw", false},
        {"default.jw", "default (conflicted copy 2024-01-31 235959).txt", false},
        {"default.jw", "default (conflicted copy 2024-01-31 235959).jw.bak", false},
        {"default.jw", "default(conflicted copy 2024-01-31 235959).jw", false},
        {"default.jw", "default (conflicted copy 2024-01-31 235959.jw", false},
        {"default.jw", "default.sync-conflict-2024013-235959-ABCDEF7.jw", false},
        {"default.jw", "default.sync-conflict-20240131-23595-ABCDEF7.jw", false},
        {"default.jw", "default.sync-conflict-20240131-235959-.jw", false},
        {"default.jw", "default.sync-conflict-20240131-235959-AB/CD.jw", false},
        {"default.jw", "default.sync-conflict-20240131-235959-ABCDEF7.jw.bak", false},
        {"default.jw", "default.jw.sync-conflict-20240131-235959-ABCDEF7", false},
        {"default.jw", "default.sync-conflict-20240131-235959-ABCDEF7.txt", false},
        {"default.jw", ".jotwell-123-1.tmp", false},
        {"notes", "notes.sync-conflict-20240131-235959-ABCDEF7.jw", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsConflictedCopy(c.file, c.database), c.copy) << c.file << " of " << c.database;
}

TEST(ConflictedCopies, FolderListsOnlyTheDatabasesCopiesThatAreFiles) {
    // The process ID keeps runs at the same time apart, and remove_all clears what an earlier run
    // with the same ID may have left.
    const fs::path dir = fs::temp_directory_path() / ("jotwell-copies-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // Makes the test folder too, as the parent of a folder that is named like a copy but must not
    // be listed.
    fs::create_directories(dir / "default (conflicted copy 2024-01-01 000000).jw");
    for (const char* name : {"default.jw", "default.sync-conflict-20240131-235959-ABCDEF7.jw",
                             "default (laptop's conflicted copy 2024-01-31).jw",
                             "other.sync-conflict-20240131-235959-ABCDEF7.jw"})
        std::ofstream(dir / name) << "a~b~c~\r\n";
    // Links are followed: this one leads to a file and is listed, the next one leads nowhere and
    // is left out.
    fs::create_symlink(dir / "default.jw", dir / "default (link's conflicted copy).jw");
    fs::create_symlink(dir / "nowhere.jw", dir / "default (lost conflicted copy).jw");

    const std::string folder = dir.string() + "/";
    // The list is sorted by bytes: a space comes before a dot, so "default (" precedes
    // "default.sync", and "laptop" precedes "link". Each entry keeps the folder in front.
    EXPECT_EQ(
        ConflictedCopies(folder + "default.jw"),
        (std::vector<std::string>{folder + "default (laptop's conflicted copy 2024-01-31).jw",
                                  folder + "default (link's conflicted copy).jw",
                                  folder + "default.sync-conflict-20240131-235959-ABCDEF7.jw"}));
    // The database itself need not exist; without copies the result is an empty list and no
    // exception.
    EXPECT_TRUE(ConflictedCopies(folder + "none.jw").empty());
    fs::remove_all(dir);
}

TEST(ConflictedCopies, FolderThatCantBeReadSaysSo) {
    // The database's parent is made a plain file, so opening it as a folder fails with ENOTDIR.
    // That must reach the caller as an error naming the folder, not as an empty list, which would
    // read as "no copies".
    const fs::path file =
        fs::temp_directory_path() / ("jotwell-notafolder-" + std::to_string(getpid()));
    std::ofstream(file) << "x";
    try {
        ConflictedCopies((file / "default.jw").string());
        ADD_FAILURE() << "a folder under a file was listed";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.systemError(), ENOTDIR);
        EXPECT_NE(error.detail().find(file.string()), std::string::npos) << error.detail();
    }
    fs::remove(file);
}
