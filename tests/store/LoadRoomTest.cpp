// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadRoom.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

// Peaks of loads measured with bench/LoadPeak: the file's size, its notes and what the load held
// beyond what the program held before.
TEST(LoadRoom, TheRoomCountedCoversWhatLoadsWereMeasuredToHold) {
    // held is the least that MemoryToLoad may count and twice held is already too much: for the
    // empty lines it must give at least 292446208 and less than 584892416.
    struct Case {
        const char* what;
        std::uint64_t bytes;
        std::uint64_t notes;
        std::uint64_t held;
    } cases[] = {
        {"short distinct titles", 63888890, 5000000, 299003904},
        {"one title for all", 30000000, 5000000, 312496128},
        {"empty lines", 10000000, 5000000, 292446208},
        {"numbers ended by a lone CR", 38888890, 5000000, 227270656},
        {"generated notes of usual length", 153822264, 1000000, 190922752},
    };
    for (const Case& c : cases) {
        const std::uint64_t counted = MemoryToLoad(c.bytes, c.notes);
        EXPECT_GE(counted, c.held) << c.what;
        EXPECT_LT(counted, 2 * c.held) << c.what << ": never twice what it takes";
    }
    // The first case held 299003904 bytes, about 4.7 times its file, so a count taken from the
    // file's size alone would fall far short.
    EXPECT_GT(MemoryToLoad(63888890, 5000000), 4 * std::uint64_t{63888890})
        << "short notes need several times their size";
}

TEST(LoadRoom, NotesAreCountedFromPiecesOfTheFile) {
    ScratchFolder folder;
    std::string shortLines;
    // Lines grow from 7 bytes (t0) to 12 (t299999), so notes lie denser at the start than at the
    // end and a count scaled up from the start alone would come out too high.
    for (int i = 0; i < 300000; ++i)
        shortLines += "t" + std::to_string(i) + "~~~\r\n";
    std::string mixed;
    // Each turn adds 311 bytes and two notes, the second ended by a lone CR, which must count as a
    // line end too.
    for (int i = 0; i < 10000; ++i)
        mixed += "long~~" + std::string(300, 'b') + "~\r\n" + "s\r";
    struct Case {
        const char* what;
        std::string bytes;
        std::uint64_t notes;
        std::uint64_t within; // how far off the count may be, of a hundred
    } cases[] = {
        {"empty", "", 0, 0},
        {"small: counted whole", "a~~~\r\nb~~~\rc~~~", 3, 0},
        {"short lines, in pieces", shortLines, 300000, 3},
        {"long and short lines in turn", mixed, 20000, 3},
    };
    for (const Case& c : cases) {
        WriteAll(folder.dir / "db.jw", c.bytes);
        const std::uint64_t counted = EstimateNotes(folder.path("db.jw"), c.bytes.size());
        // Both sides are multiplied by 100 to stay in whole numbers, and the added 100 lets the
        // count be one note over: 300000 notes within 3 allow 291000 to 309001, and the small file
        // 3 or 4.
        EXPECT_LE(counted * 100, c.notes * (100 + c.within) + 100) << c.what << ": " << counted;
        EXPECT_GE(counted * 100, c.notes * (100 - c.within)) << c.what << ": " << counted;
    }
    // A file that can't be read counts as no notes, whatever size is passed with it.
    EXPECT_EQ(EstimateNotes(folder.path("missing.jw"), 100), 0u);
}
