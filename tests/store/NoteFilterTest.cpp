// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteFilter.h"
#include "FakeViews.h"
#include "HeldBlock.h"
#include "LatestJob.h"
#include "NoteStore.h"
#include "RecordLine.h"
#include "TextSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Positions = std::vector<int>;
const StopAsked Never = [] { return false; };

struct Filter : testing::Test {
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};
    std::unique_ptr<HeldBlock> loaded;

    // Loads lines as a file is loaded: the titles in order, each starting its record's line.
    void load(const std::vector<std::string>& lines) {
        loaded = std::make_unique<HeldBlock>(lines);
        store.records().assign(loaded->lines, loaded->bytes);
        store.titles().assign(loaded->lines, loaded->bytes);
    }
    NoteFilter filter() const {
        return NoteFilter(store.records().lines(), store.titles().entries());
    }
    static Positions shown(NoteFilter& filter, std::string_view needle) {
        return **filter.positionsHolding(needle, Never);
    }
    // The entries that the search's rule finds, through the first record of each title.
    Positions searched(std::string_view needle) const {
        const UpperAsciiFinder finder(needle);
        Positions positions;
        for (int p = 0; p < store.titles().count(); ++p) {
            const int record = store.records().first(store.titles()[p]);
            if (record >= 0 && finder.foundIn(store.records()[record]))
                positions.push_back(p);
        }
        return positions;
    }
};

} // namespace

TEST_F(Filter, ShowsTheNotesThatTheSearchFinds) {
    load({"Shopping~03/04/2003 - 09:05:07~milk^bread~", "garden~01/05/2004 - 10:00:00~Seeds~",
          "caf\xc3\xa9~02/02/2002 - 02:02:02~cr\xc3\xa8me^br\xc3\xbbl\xc3\xa9"
          "e~",
          "Plain title only", "Milk run~11/11/2011 - 11:11:11~to the shop~"});
    store.AddNote("added later", "MILKY way");
    const std::string needles[] = {"MILK",        "K^B",         "~",     "2003 - 09",
                                   "CAF\xc3\xa9", "CAF\xc3\x89", "SHOP",  "TITLE ONLY",
                                   "NOWHERE",     "E",           "MILK^", "MILKY WAY"};
    NoteFilter fresh = filter();
    for (const std::string& needle : needles)
        EXPECT_EQ(shown(fresh, needle), searched(needle)) << needle;
    EXPECT_EQ(shown(fresh, "MILK"), (Positions{0, 3, 5})) << "the table itself";
}

TEST_F(Filter, NarrowingAsTheTextGrowsGivesWhatAFreshFilterGives) {
    std::vector<std::string> lines;
    std::mt19937 random(11);
    const char* words[] = {"milk", "mild", "silk", "bread", "Mile", "smile", "kiln"};
    for (int i = 0; i < 3000; ++i)
        lines.push_back("note " + std::to_string(i) + "~01/01/2001 - 00:00:00~" +
                        words[random() % 7] + "^" + words[random() % 7] + "~");
    load(lines);
    NoteFilter typing = filter();
    for (const char* needle : {"M", "MI", "MIL", "MILK", "MIL", "MILE", "S", "SM", "SMILE", "K"}) {
        NoteFilter fresh = filter();
        EXPECT_EQ(shown(typing, needle), shown(fresh, needle)) << needle;
        EXPECT_EQ(shown(fresh, needle), searched(needle)) << needle;
    }
}

TEST_F(Filter, AStoppedSearchGivesNothingAndLeavesTheNextOneRight) {
    load({"a~~milk~", "b~~bread~", "c~~milk bread~"});
    NoteFilter typing = filter();
    EXPECT_EQ(shown(typing, "MILK"), (Positions{0, 2}));
    EXPECT_FALSE(typing.positionsHolding("MILK B", [] { return true; }));
    EXPECT_EQ(shown(typing, "BREAD"), (Positions{1, 2}));
}

// Titles of several notes, and titles changed since the load, still stand each for one note.
TEST_F(Filter, EveryEntryStandsForOneRecordAfterChanges) {
    load({"same~~first milk~", "other~~bread~", "same~~second~", "same~~third milk~"});
    // "other" first, then the three "same" in file order.
    EXPECT_EQ(RecordOfEachEntry(store.records().lines(), store.titles().entries()),
              (std::vector<std::uint32_t>{1, 0, 2, 3}));
    store.titles().select(1);
    store.ReplaceNote(0, "renamed", "changed");
    store.AddNote("same", "new milk");
    store.DeleteNote(2, 2);
    std::vector<std::string> titleOfEntry, titleOfRecord;
    const std::vector<std::uint32_t> recordOf =
        RecordOfEachEntry(store.records().lines(), store.titles().entries());
    ASSERT_EQ(recordOf.size(), std::size_t(store.titles().count()));
    std::vector<std::uint32_t> records(recordOf);
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<std::uint32_t>{0, 1, 2, 3})) << "each record once";
    for (std::size_t p = 0; p < recordOf.size(); ++p)
        EXPECT_EQ(ExtractField(store.records()[int(recordOf[p])], 1),
                  std::string(store.titles()[int(p)]));
    NoteFilter after = filter();
    EXPECT_EQ(shown(after, "MILK").size(), 2u);
    EXPECT_EQ(shown(after, "CHANGED").size(), 1u);
}

TEST(LatestJob, OnlyTheLatestJobCountsAndStopWaitsForTheRunningOne) {
    LatestJob jobs;
    std::atomic<int> finished{-1};
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};
    jobs.post([&](const LatestJob::Cancelled& cancelled) {
        started = true;
        while (!cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = true;
    });
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 50; ++i)
        jobs.post([&, i](const LatestJob::Cancelled& cancelled) {
            if (!cancelled())
                finished = i;
        });
    while (finished != 49)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(sawCancel);

    std::atomic<bool> ended{false};
    jobs.post([&](const LatestJob::Cancelled& cancelled) {
        while (!cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    jobs.stop();
    EXPECT_TRUE(ended) << "stop returns once the running job is over";
}
