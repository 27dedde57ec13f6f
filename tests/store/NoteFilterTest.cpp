// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteFilter.h"
#include "FakeViews.h"
#include "HeldBlock.h"
#include "LatestJob.h"
#include "NoteStore.h"
#include "PrimaryFold.h"
#include "RecordLine.h"

#include <gtest/gtest.h>
#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Positions = std::vector<int>;
// For searches that must run to their end: it answers each question whether to stop with no.
const StopAsked Never = [] { return false; };

struct Filter : testing::Test {
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};
    // A member, so that the block with the lines and bytes that load hands to both the records and
    // the titles lives on after load returns.
    std::unique_ptr<HeldBlock> loaded;

    // Loads lines as a file is loaded: the titles in order, each starting its record's line.
    void load(const std::vector<std::string>& lines) {
        loaded = std::make_unique<HeldBlock>(lines);
        store.records().assign(loaded->lines, loaded->bytes);
        store.titles().assign(loaded->lines, loaded->bytes);
    }
    // Built from the lines and entries as they are at the call, so a test that changes the store
    // takes a new filter afterwards.
    NoteFilter filter() const {
        return NoteFilter(store.records().lines(), store.titles().entries(), TextEncoding::Utf8);
    }
    // Folds the typed text first, as positionsHolding takes folded text. The first dereference is
    // of the result that a stopped search leaves empty, which Never rules out here; the second
    // reaches the positions.
    static Positions shown(NoteFilter& filter, std::string_view typed) {
        return **filter.positionsHolding(PrimaryFold(typed), Never);
    }
    // The entries whose record's fold holds the text's fold, through the first record of each
    // title: for a line of ASCII, what the search's rule finds.
    Positions searched(std::string_view typed) const {
        // Works without NoteFilter, with a plain find in each folded line, so it can serve as the
        // expected value. As first() gives the first record of a title, it is right for titles
        // that differ from each other.
        Positions positions;
        for (int p = 0; p < store.titles().count(); ++p) {
            const int record = store.records().first(store.titles()[p]);
            if (record >= 0 &&
                PrimaryFold(store.records()[record]).find(PrimaryFold(typed)) != std::string::npos)
                positions.push_back(p);
        }
        return positions;
    }
    // The entries whose record ICU's root collator at primary strength finds typed in.
    Positions collated(std::string_view typed) const {
        // Each title here was loaded from a record, so first() finds one and its result is used as
        // an index unchecked.
        Positions positions;
        for (int p = 0; p < store.titles().count(); ++p)
            if (CollatorFinds(typed, store.records()[store.records().first(store.titles()[p])]))
                positions.push_back(p);
        return positions;
    }
    static bool CollatorFinds(std::string_view needle, std::string_view text) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::Collator> root(
            icu::Collator::createInstance(icu::Locale::getRoot(), status));
        // At primary strength the collator compares base letters alone, so case and accents make
        // no difference.
        root->setStrength(icu::Collator::PRIMARY);
        // StringSearch wants a rule-based collator, hence the cast, and doesn't take ownership of
        // it. Declared after root, the search is destroyed before it.
        icu::StringSearch search(
            icu::UnicodeString::fromUTF8(needle), icu::UnicodeString::fromUTF8(text),
            dynamic_cast<icu::RuleBasedCollator*>(root.get()), nullptr, status);
        // USEARCH_DONE is what ICU returns when there is no match, so any other value is the place
        // of one.
        const bool found = search.first(status) != USEARCH_DONE;
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        return found;
    }
};

} // namespace

TEST_F(Filter, ShowsTheNotesThatTheSearchFinds) {
    load({"Shopping~03/04/2003 - 09:05:07~milk^bread~", "garden~01/05/2004 - 10:00:00~Seeds~",
          "caf\xc3\xa9~02/02/2002 - 02:02:02~cr\xc3\xa8me^br\xc3\xbbl\xc3\xa9"
          "e~",
          "Plain title only", "Milk run~11/11/2011 - 11:11:11~to the shop~"});
    // Added after the load, so the filter must cover a record that isn't part of the loaded block
    // as well.
    store.AddNote("added later", "MILKY way");
    // The needles reach across a stored line break (K^B), into the date, onto the separator itself
    // and to an accented letter in both cases. One filter takes them all in turn, so an answer
    // must not depend on the needle before.
    const std::string needles[] = {"MILK",        "K^B",         "~",     "2003 - 09",
                                   "CAF\xc3\xa9", "CAF\xc3\x89", "SHOP",  "TITLE ONLY",
                                   "NOWHERE",     "E",           "MILK^", "MILKY WAY"};
    NoteFilter fresh = filter();
    for (const std::string& needle : needles)
        EXPECT_EQ(shown(fresh, needle), searched(needle)) << needle;
    // In title order the entries are added later, café, garden, Milk run, Plain title only and
    // Shopping. MILK is in the first, the fourth and the sixth. Written out, this catches a
    // mistake that shown and searched might share through PrimaryFold.
    EXPECT_EQ(shown(fresh, "MILK"), (Positions{0, 3, 5})) << "the table itself";
}

// Case and accents go for every letter, as a collator at primary strength compares: in Latin,
// Greek and Cyrillic, a German "ß", Turkish dotted and dotless i, ligatures, a decomposed accent.
TEST_F(Filter, FoldsEveryLetterAsTheCollatorsPrimaryStrength) {
    // Some literals are split because a hex escape takes in every hex digit that follows: without
    // the break, the c of école would be read as part of the escape before it.
    load({"\xc3\x89l\xc3\xa8ve \xc3\xa0 l'\xc3\xa9"
          "cole~01/01/2001 - 00:00:00~-~",
          "Z\xc3\xbcrich Stra\xc3\x9f"
          "e~01/01/2001 - 00:00:00~-~",
          "\xce\x9a\xce\x91\xce\x9b\xce\x97\xce\x9c\xce\x88\xce\xa1\xce\x91 "
          "\xce\xba\xcf\x8c\xcf\x83\xce\xbc\xce\xb5~01/01/2001 - 00:00:00~-~",
          "\xd0\x81\xd0\xbb\xd0\xba\xd0\xb0 \xd0\xb8 "
          "\xd0\xb9\xd0\xbe\xd0\xb3\xd1\x83\xd1\x80\xd1\x82~01/01/2001 - 00:00:00~-~",
          "\xc4\xb0stanbul \xc4\xb1l\xc4\xb1k~01/01/2001 - 00:00:00~-~",
          "\xef\xac\x81nance \xc5\x93uvre \xc3\x86sir~01/01/2001 - 00:00:00~-~",
          "na\xc3\xafve cafe\xcc\x81~01/01/2001 - 00:00:00~-~"});
    const char* typed[] = {
        "eleve",
        "ELEVE",
        "\xc3\xa9"
        "cole",
        "zurich",
        "ZURICH",
        "strasse",
        "STRASSE",
        "\xce\xba\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xb5\xcf\x81\xce\xb1", // καλημερα
        "\xce\x9a\xce\x9f\xce\xa3\xce\x9c\xce\x95",                         // ΚΟΣΜΕ
        "\xd0\xb5\xd0\xbb\xd0\xba\xd0\xb0",                                 // елка
        "\xd0\x99\xd0\x9e\xd0\x93\xd0\xa3\xd0\xa0\xd0\xa2",                 // ЙОГУРТ
        "\xd0\xb8\xd0\xbe\xd0\xb3\xd1\x83\xd1\x80\xd1\x82",                 // иогурт
        "istanbul",
        "ISTANBUL",
        "ilik",
        "\xc4\xb1l\xc4\xb1k",
        "finance",
        "oeuvre",
        "aesir",
        "cafe",
        "caf\xc3\xa9",
        "NAIVE",
        "nowhere"};
    NoteFilter fresh = filter();
    for (const char* needle : typed)
        EXPECT_EQ(shown(fresh, needle), collated(needle)) << needle;
    const Positions zurich = shown(fresh, "ZURICH");
    // Two empty results would also be equal in the loop above, so one needle is checked against a
    // known answer. The size is asserted because the next line uses zurich[0].
    ASSERT_EQ(zurich.size(), 1u) << "the table itself";
    EXPECT_EQ(store.titles()[zurich[0]].substr(0, 1), "Z");
    EXPECT_EQ(shown(fresh, "ilik"), Positions{}) << "a dotless i is a letter of its own";
    std::string windows1252;
    // In Windows-1252 ü and ß are the single bytes fc and df. The fold must come out the same as
    // for plain ASCII, ü as u and ß as ss, so that one typed text fits either encoding.
    AppendPrimaryFold("Z\xfcrich Stra\xdf"
                      "e",
                      TextEncoding::Windows1252, windows1252);
    EXPECT_EQ(windows1252, PrimaryFold("zurich strasse"));
}

// The places of a folded match in the text itself: whole characters, an accent that folds to
// nothing with its letter, a letter spelt out as two matched by either half.
TEST(FoldedMatches, AreWholeCharactersOfTheText) {
    using Places = std::vector<std::pair<std::size_t, std::size_t>>;
    // Places are byte offsets, the end one past the match. In Straße the ß takes bytes 4 and 5 and
    // folds to ss: typing s matches both halves but gives the place 4 to 6 once, and sse runs from
    // 4 to 7. Matches may overlap, as in aaa, and an empty text matches nowhere.
    const struct {
        const char* text;
        const char* typed;
        Places places;
    } cases[] = {
        {"\xc3\x89l\xc3\xa8ve", "eleve", {{0, 7}}},
        {"cafe\xcc\x81 cafe", "cafe", {{0, 6}, {7, 11}}},
        {"Stra\xc3\x9f"
         "e",
         "sse",
         {{4, 7}}},
        {"Stra\xc3\x9f"
         "e",
         "s",
         {{0, 1}, {4, 6}}},
        {"aaa", "aa", {{0, 2}, {1, 3}}},
        {"one^two", "e^t", {{2, 5}}},
        {"nothing here", "x", {}},
        {"text", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldedMatches(c.text, PrimaryFold(c.typed)), c.places)
            << c.text << " " << c.typed;
}

TEST_F(Filter, NarrowingAsTheTextGrowsGivesWhatAFreshFilterGives) {
    std::vector<std::string> lines;
    // The fixed seed gives the same 3000 notes on each run, so a failure can be repeated.
    std::mt19937 random(11);
    const char* words[] = {"milk", "mild", "silk", "bread", "Mile", "smile", "kiln"};
    for (int i = 0; i < 3000; ++i)
        lines.push_back("note " + std::to_string(i) + "~01/01/2001 - 00:00:00~" +
                        words[random() % 7] + "^" + words[random() % 7] + "~");
    load(lines);
    NoteFilter typing = filter();
    // M to MILK each lengthen the text before, which lets the filter narrow its last result. Going
    // back to MIL must bring back notes that MILK had dropped, and S must start again from all of
    // them.
    for (const char* needle : {"M", "MI", "MIL", "MILK", "MIL", "MILE", "S", "SM", "SMILE", "K"}) {
        NoteFilter fresh = filter();
        // The fresh filter has no earlier result to narrow, so a difference here points to the
        // narrowing, and one in the next line to the search itself.
        EXPECT_EQ(shown(typing, needle), shown(fresh, needle)) << needle;
        EXPECT_EQ(shown(fresh, needle), searched(needle)) << needle;
    }
}

TEST_F(Filter, AStoppedSearchGivesNothingAndLeavesTheNextOneRight) {
    load({"a~~milk~", "b~~bread~", "c~~milk bread~"});
    NoteFilter typing = filter();
    EXPECT_EQ(shown(typing, "MILK"), (Positions{0, 2}));
    // MILK B lengthens MILK, so this search could start from the result before, but it is told to
    // stop as soon as it asks. The filter must not keep a half-done result: BREAD next has to find
    // note b, which MILK had left out.
    EXPECT_FALSE(typing.positionsHolding("MILK B", [] { return true; }));
    EXPECT_EQ(shown(typing, "BREAD"), (Positions{1, 2}));
}

// Titles of several notes, and titles changed since the load, still stand each for one note.
TEST_F(Filter, EveryEntryStandsForOneRecordAfterChanges) {
    load({"same~~first milk~", "other~~bread~", "same~~second~", "same~~third milk~"});
    // "other" first, then the three "same" in file order.
    EXPECT_EQ(RecordOfEachEntry(store.records().lines(), store.titles().entries()),
              (std::vector<std::uint32_t>{1, 0, 2, 3}));
    // Entry 1 is the first of the three named same and stands for record 0, the one replaced next,
    // so the selection and the record name the same note.
    store.titles().select(1);
    store.ReplaceNote(0, "renamed", "changed");
    store.AddNote("same", "new milk");
    // By now the entries are other, renamed and three times same, and record 2 is the one with the
    // body second. Left are renamed with changed, other with bread, and same twice, with third
    // milk and new milk, so MILK finds two notes and CHANGED one.
    store.DeleteNote(2, 2);
    std::vector<std::string> titleOfEntry, titleOfRecord;
    const std::vector<std::uint32_t> recordOf =
        RecordOfEachEntry(store.records().lines(), store.titles().entries());
    ASSERT_EQ(recordOf.size(), std::size_t(store.titles().count()));
    // Sorted in a copy, as recordOf itself must keep the order of the entries for the loop below.
    // Equal to 0 to 3, it shows that no record is left out or used twice.
    std::vector<std::uint32_t> records(recordOf);
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<std::uint32_t>{0, 1, 2, 3})) << "each record once";
    // Which of two records with the same title an entry gets isn't checked here, just that the
    // titles agree.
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
    // This job ends when it is cancelled and not before, so the jobs posted after it can have
    // their turn only if posting one cancels the running one.
    jobs.post([&](const LatestJob::Cancelled& cancelled) {
        started = true;
        while (!cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = true;
    });
    // The job must be running before the next is posted. One still waiting could be dropped
    // without a run, and sawCancel would stay false.
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Jobs among these may be replaced before they run, so no count of runs is expected. i is
    // captured by value, as the loop has moved on by the time a job runs.
    for (int i = 0; i < 50; ++i)
        jobs.post([&, i](const LatestJob::Cancelled& cancelled) {
            if (!cancelled())
                finished = i;
        });
    // Nothing comes after the last job to cancel it, so it must get to run and store 49.
    while (finished != 49)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Holds here because jobs run one after another: the last could not have finished before the
    // first had seen its cancel and ended.
    EXPECT_TRUE(sawCancel);

    std::atomic<bool> ended{false};
    jobs.post([&](const LatestJob::Cancelled& cancelled) {
        while (!cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The job goes on for a while after its cancel, so a stop that gave the signal without
        // waiting would return before ended is set.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    // Gives the job time to start, so that stop meets it running.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    jobs.stop();
    EXPECT_TRUE(ended) << "stop returns once the running job is over";
}
