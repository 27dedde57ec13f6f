// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptOrder.h"
#include "Database.h"
#include "FailingOps.h"
#include "FakeViews.h"
#include "HeldBlock.h"
#include "JournalContent.h"
#include "JournalPlace.h"
#include "Meanwhile.h"
#include "RecordLine.h"
#include "TestFiles.h"
#include "TitleOrder.h"
#include "TitleSamples.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Titles as the first fields of record lines, every other one a title alone.
std::vector<std::string> AsLines(const std::vector<std::string>& titles) {
    std::vector<std::string> lines;
    // The first title gets the fields after it and the second is left bare, so {"a", "b"} becomes
    // "a~01/01/2001 - 00:00:00~body~" and "b". A title is thus ended now by a separator and now by
    // the end of its line, and both must compare alike.
    for (std::size_t i = 0; i < titles.size(); ++i)
        lines.push_back(i % 2 ? titles[i] : titles[i] + "~01/01/2001 - 00:00:00~body~");
    return lines;
}

// Checks places handed over piece places at a time, in two runs split at split.
std::optional<TitleOrder> Check(const HeldLines& lines, const Collator& collator,
                                const std::vector<std::uint32_t>& places, std::size_t piece,
                                std::size_t split = 0) {
    TitleOrderCheck check(lines, collator);
    // Hands places[from, to) to the check as one run. Of 7 places with a piece of 3 and a split at
    // 2, the second run goes in as places 2 to 4 and then 5 and 6. piece must be above 0, or the
    // loop would never get on.
    auto take = [&](std::size_t from, std::size_t to) {
        TitleOrderCheck::Run run{from, std::nullopt};
        // A run that starts further on is told the place just before it. Without that the pair
        // across the split would belong to neither run, and a wrong order there would go unseen.
        if (from > 0)
            run.last = places[from - 1];
        for (std::size_t at = from; at < to; at += piece) {
            if (!check.take(run, places.data() + at, std::min(piece, to - at)))
                return false;
        }
        return true;
    };
    // A split beyond the end is cut back, so an empty list of places has two empty runs and never
    // reads places[from - 1].
    split = std::min(split, places.size());
    // The later run goes first, so the result can't lean on the runs coming in the order of their
    // places. With split 0 this run takes everything and the first one is empty.
    const bool second = take(split, places.size());
    if (!take(0, split) || !second)
        return std::nullopt;
    // Asked only once both runs have passed. The pieces alone don't say how many places there will
    // be, so a list that is right as far as it goes, such as {0, 1} of three titles, is to be
    // refused by now at the latest.
    return check.finish();
}

// Root and locales with orders of their own: with contractions of ASCII letters (cs, da) there
// are no ASCII weights, and the collator decides every pair.
constexpr const char* Locales[] = {"",   "de", "sv",    "fi", "tr", "ca",
                                   "cs", "da", "fr_CA", "th", "ja"};

} // namespace

// Compares the check with the collator itself, pair by pair. Of the two ways to order a pair
// exactly one may pass: titles the collator calls equal stand in the order of their lines, so for
// them {0, 1} passes and {1, 0} fails.
TEST(TitleOrderCheck, TwoTitlesPassInTheCollatorsOrderOnly) {
    for (const char* locale : Locales) {
        const auto collator = MakeCollator(locale);
        // Seeded anew for each locale, so that all of them get the same titles and a failure can
        // be repeated.
        std::mt19937 random(5);
        const std::vector<std::string> titles = RandomTitles(random, 4000);
        for (std::size_t i = 0; i + 1 < titles.size(); i += 2) {
            const HeldBlock held(AsLines({titles[i], titles[i + 1]}));
            const int order =
                collator->compare(FieldView(titles[i], 1), FieldView(titles[i + 1], 1));
            const std::string what = std::string(locale) + ": " +
                                     testing::PrintToString(titles[i]) + " and " +
                                     testing::PrintToString(titles[i + 1]);
            // The places are the lines' own numbers: {0, 1} claims that the first title comes
            // first or is equal, {1, 0} that the second comes strictly before it.
            EXPECT_EQ(Check(held.lines, *collator, {0, 1}, 2).has_value(), order <= 0) << what;
            EXPECT_EQ(Check(held.lines, *collator, {1, 0}, 2).has_value(), order > 0) << what;
        }
    }
}

// Takes the order the sort gives as the right one, and expects the check to accept it however it
// is cut up, and to refuse it as soon as one pair of neighbours is exchanged.
TEST(TitleOrderCheck, TheSortedOrderPassesAndNoNeighboursSwapped) {
    for (const char* locale : Locales) {
        const auto collator = MakeCollator(locale);
        std::mt19937 random(7);
        const HeldBlock held(AsLines(RandomTitles(random, 600)));
        const TitleOrder sorted = CollationOrder(held.lines, *collator);
        const std::vector<std::uint32_t> places(sorted.begin(), sorted.end());
        // One place at a time makes every comparison reach back to an earlier piece, 7 mixes
        // comparisons within and across pieces, and the full size gives a run in one call.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, places.size()}) {
            // Split 0 is a single run, and split 1 leaves the first run with one place and nothing
            // to compare it with.
            for (const std::size_t split : {std::size_t{0}, std::size_t{1}, places.size() / 3}) {
                const std::optional<TitleOrder> checked =
                    Check(held.lines, *collator, places, piece, split);
                ASSERT_TRUE(checked) << locale << ", " << piece << " at a time from " << split;
                EXPECT_EQ(*checked, sorted) << locale;
            }
        }
        // Neighbours swapped within a run, and where the second run begins.
        for (std::size_t k = 0; k + 1 < places.size(); ++k) {
            // A swap must fail even where the two titles are equal, since their places then decide
            // and only one order is right.
            std::vector<std::uint32_t> swapped = places;
            std::swap(swapped[k], swapped[k + 1]);
            // Split at k + 1, the two swapped places fall into different runs, and only the last
            // place handed to the second run can show the fault. With split 0 they share a run,
            // and at k = 63 they still lie in different pieces of 64.
            for (const std::size_t split : {std::size_t{0}, k + 1})
                EXPECT_FALSE(Check(held.lines, *collator, swapped, 64, split))
                    << locale << ": " << testing::PrintToString(HeldTitle(held.lines[places[k]]))
                    << " and " << testing::PrintToString(HeldTitle(held.lines[places[k + 1]]))
                    << ", runs split at " << split;
        }
    }
}

// Three titles allow only the places 0, 1 and 2, each once. The lists are empty, too short, just
// past the range, far past it, with a repeat that keeps the length right, and with one place too
// many.
TEST(TitleOrderCheck, PlacesOutOfRangeRepeatedOrTooFewFail) {
    const auto collator = MakeCollator("");
    const HeldBlock held(AsLines({"a", "b", "c"}));
    const std::vector<std::vector<std::uint32_t>> cases = {
        {}, {0, 1}, {0, 1, 3}, {0, 1, 0xFFFFFFFF}, {0, 1, 1}, {0, 0, 1}, {0, 1, 2, 2}};
    for (const auto& places : cases) {
        // Split at 2, the repeated 1 of {0, 1, 1} lies in a run of its own, so a repeat has to be
        // noticed across runs as well.
        for (const std::size_t split : {0, 1, 2})
            EXPECT_FALSE(Check(held.lines, *collator, places, 2, split))
                << testing::PrintToString(places) << " split at " << split;
    }
    // The right list passes with the same pieces and splits, which shows that the failures above
    // come from the places and not from the way they are handed over.
    EXPECT_TRUE(Check(held.lines, *collator, {0, 1, 2}, 2));
    EXPECT_TRUE(Check(held.lines, *collator, {0, 1, 2}, 2, 2));
}

namespace {

// A database large enough to keep its order, whose titles are ASCII, outside ASCII, and equal
// in many ways (the same, or differing only in case), each time in a record of its own.
std::vector<std::string> ManyNotes() {
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < WorthAThread + 500; ++i) {
        // The numbers jump about, so the notes aren't sorted to begin with: notes 1, 2 and 3 get
        // 2920, 841 and 3761. They come round after 4999 notes, but as 4999 leaves 1 when divided
        // by 3, the case may differ then: note 2 is "Note 841" and note 5001 "NOTE 841". Number
        // and case agree again after 14997.
        std::string title = (i % 3 ? "Note " : "NOTE ") + std::to_string(i * 7919 % 4999);
        if (i % 20 == 0)
            title += " caf\xc3\xa9";
        else if (i % 20 == 1)
            title += " cafe";
        // The number in the body tells records of one title apart. Without it two of them in the
        // wrong order would give the same lines, and the comparisons below would not notice.
        notes.push_back(title + "~01/01/2001 - 00:00:00~body " + std::to_string(i) + "~");
    }
    return notes;
}

// The bytes of a database with these records, each ended by CR LF. They are written before a load,
// and also compared with what a save wrote, so they must match the saved form to the byte.
std::string Joined(const std::vector<std::string>& notes) {
    std::string bytes;
    for (const std::string& note : notes)
        bytes += note + "\r\n";
    return bytes;
}

// Copies each line into a string of its own, because the callers pass lines of a read that is gone
// by the time they use the result.
std::vector<std::string> Lines(const HeldLines& held) {
    std::vector<std::string> lines;
    for (const char* line : held)
        lines.emplace_back(HeldLine(line));
    return lines;
}

// Tells whether a file was replaced: one written under a temporary name and renamed into place
// exists beside the old one for a moment, so its inode differs. An unchanged number means the
// order was used as it was, and 0 that there is no file.
ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Sets up a database's path, a folder for its order and the order's name. The members are
// initialised from top to bottom and the paths are made from scratch, so it has to stay first. The
// tests write the database themselves, then compare load(folder) with sorted().
struct KeptOrderLoad : testing::Test {
    ScratchFolder scratch;
    std::unique_ptr<Collator> collator = MakeCollator("");
    std::string database = scratch.path("notes.jw");
    std::string folder = scratch.path("state/jotwell");
    std::string orderFile = KeptOrderFile(folder, database);

    // The lines of the database in the order of their titles, as a load into folder shows them.
    std::vector<std::string> load(const std::string& into) {
        // Each call reads the database afresh, so the result follows whatever the test last wrote
        // to it, and to the order in the folder.
        return Lines(ReadDatabase(database, *collator, SystemFileOps(), {}, into).titles.whole());
    }
    // The same, as the sort gives them.
    std::vector<std::string> sorted() { return load({}); }
};

// Fails the calls of one kind on the files in folder, where the kept orders are, and lets those
// of every other file through.
struct OrderFailingOps : FailingOps {
    // To be set before the first call: left empty, it would make every absolute path count as one
    // in the folder.
    std::string folder;
    bool failOpen = false;
    bool failWrite = false;
    bool failRead = false;
    bool failClose = false;
    bool failRename = false;
    std::set<int> orderFds; // open on a file in folder
    // Counts the refused calls other than reads, so that a test can tell its failure really came
    // about. It is a plain int, so reads, which come from two threads, are counted in preads
    // instead.
    int failed = 0;

    // The slash keeps out the folder itself and others whose names merely begin alike.
    bool inFolder(std::string_view path) const { return path.starts_with(folder + "/"); }
    int refuse() {
        ++failed;
        return fail(EIO);
    }
    int open(const char* path, int flags, mode_t mode) override {
        if (failOpen && inFolder(path))
            return refuse();
        // Descriptor numbers are used again after a close. A number that belonged to an order file
        // and now belongs to the database has to leave the set, or the failures would hit the
        // database too.
        const int fd = FailingOps::open(path, flags, mode);
        if (fd >= 0 && inFolder(path))
            orderFds.insert(fd);
        else if (fd >= 0)
            orderFds.erase(fd);
        return fd;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (failWrite && orderFds.contains(fd))
            return refuse();
        return FailingOps::write(fd, data, size);
    }
    ssize_t pread(int fd, void* data, std::size_t size, off_t offset) override {
        if (failRead && orderFds.contains(fd)) {
            ++preads; // on two threads at once: counted here
            return fail(EIO);
        }
        return FailingOps::pread(fd, data, size, offset);
    }
    // Closes the file in any case and only then reports the failure, so no descriptor leaks. The
    // number stays in the set until open hands it out again.
    int close(int fd) override {
        const int closed = FailingOps::close(fd);
        return failClose && orderFds.contains(fd) ? refuse() : closed;
    }
    int rename(const char* from, const char* to) override {
        // Judged by the target, since it is the move to the order's own name that is to fail.
        if (failRename && inFolder(to))
            return refuse();
        return FailingOps::rename(from, to);
    }
};

} // namespace

// The kept order is read and written through the file operations the load and the save are
// given, as the database is: whichever of them fails, the load sorts and shows every note in the
// right order, the save writes the database whole, and no order file is left half written.
TEST_F(KeptOrderLoad, FailingFileOperationsCostASortAndLoseNothing) {
    const std::vector<std::string> notes = ManyNotes();
    WriteAll(database, Joined(notes));
    // Sorted without a folder, so the expected lines owe nothing to a kept order.
    const std::vector<std::string> expected = sorted();
    const auto loadThrough = [&](FileOps& ops) {
        DatabaseRead read = ReadDatabase(database, *collator, ops, {}, folder);
        EXPECT_FALSE(read.failure);
        EXPECT_EQ(read.records.count(), static_cast<int>(notes.size()));
        return Lines(read.titles.whole());
    };
    // Loads through the system's operations and without a folder, so the given ones are met by the
    // save alone. A failed ASSERT leaves only this lambda, not the test.
    const auto save = [&](FileOps& ops) {
        FakeViews views;
        NoteStore store(views, MakeCollator(""));
        ASSERT_TRUE(LoadDatabase(store, database, SystemFileOps(), {}));
        SaveDatabase(store, database, ops, folder);
    };

    // Saves whose order can't be written: the database is saved, no order is kept.
    for (int kind = 0; kind < 4; ++kind) {
        // Takes away the order that the load at the end of the round before may have kept.
        // Otherwise the check that none exists would say nothing about this save.
        std::filesystem::remove_all(folder);
        OrderFailingOps ops;
        ops.folder = folder;
        ops.failOpen = kind == 0;
        ops.failWrite = kind == 1;
        ops.failClose = kind == 2;
        ops.failRename = kind == 3;
        save(ops);
        // Without this the round would also pass if the save never made the call that is meant to
        // fail.
        EXPECT_GT(ops.failed, 0) << kind;
        EXPECT_EQ(ReadAll(database), Joined(notes)) << kind;
        EXPECT_FALSE(fs::exists(orderFile)) << kind;
        if (fs::exists(folder)) {
            EXPECT_TRUE(scratch.names("state/jotwell").empty()) << kind << ": nothing left behind";
        }
        // Nothing is set to fail here: the load finds no order after the failed save and has to
        // sort.
        FailingOps counting;
        EXPECT_EQ(loadThrough(counting), expected) << kind;
    }

    // A kept order that can't be opened or read: the load sorts.
    save(SystemFileOps());
    ASSERT_TRUE(fs::exists(orderFile));
    const std::string kept = ReadAll(orderFile);
    for (int kind = 0; kind < 2; ++kind) {
        OrderFailingOps ops;
        ops.folder = folder;
        ops.failOpen = kind == 0;
        ops.failRead = kind == 1;
        EXPECT_EQ(loadThrough(ops), expected) << kind;
        // Failed opens are counted in failed and failed reads in preads, so each kind looks at its
        // own counter.
        EXPECT_GT(kind == 0 ? ops.failed : ops.preads.load(), 0) << kind;
    }
    // One read of the order's places failing, the first or a later one, on either half.
    for (int number : {1, 2, 3, 4}) {
        FailingOps ops;
        ops.failPreadNumber = number;
        EXPECT_EQ(loadThrough(ops), expected) << number;
        // Shows that the read with this number was reached, and so that the failure took place.
        EXPECT_GE(ops.preads.load(), number) << number;
    }
    FailingOps reading;
    EXPECT_EQ(loadThrough(reading), expected);
    EXPECT_GT(reading.preads.load(), 1) << "the order is read through the operations given";
    EXPECT_EQ(ReadAll(orderFile), kept) << "a failed read leaves the order as it is";
}

TEST_F(KeptOrderLoad, TheOrderIsKeptPrivatelyAndUsedAsItStands) {
    WriteAll(database, Joined(ManyNotes()));
    const std::vector<std::string> expected = sorted();
    // No order is kept yet, so this load sorts and writes one.
    EXPECT_EQ(load(folder), expected);
    struct stat info {};
    ASSERT_EQ(::stat(orderFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    // A header of 12 bytes and 4 bytes for each place: three notes would make 24 bytes.
    EXPECT_EQ(info.st_size, 12 + 4 * static_cast<off_t>(expected.size()));
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700);
    EXPECT_EQ(scratch.names("state/jotwell"), std::vector<std::string>{FileNameOf(orderFile)})
        << "no temporary file is left";

    const ino_t kept = InodeOf(orderFile);
    EXPECT_EQ(load(folder), expected);
    // Reading ahead is another way to the same result, and has to find and use the kept order just
    // as a plain load does.
    std::optional<DatabaseRead> ahead =
        ReadAhead(database, MakeCollator(""), SystemFileOps(), folder).take(database);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(Lines(ahead->titles.whole()), expected);
    EXPECT_EQ(InodeOf(orderFile), kept) << "used, not written again";
}

TEST_F(KeptOrderLoad, AnOrderThatIsNotTheSortsCostsASortAndIsWrittenAgain) {
    using Places = std::vector<std::uint32_t>;
    // Skips the header of 12 bytes and copies the rest, as bytes in a string needn't be aligned
    // for 32-bit numbers. An order of 32 bytes gives 5 places.
    auto placesOf = [](const std::string& order) {
        Places places((order.size() - 12) / 4);
        std::memcpy(places.data(), order.data() + 12, places.size() * 4);
        return places;
    };
    // Overwrites the places and leaves header and length alone, so it takes no more places than
    // the order already holds.
    auto withPlaces = [](std::string& order, const Places& places) {
        std::memcpy(order.data() + 12, places.data(), places.size() * 4);
    };
    auto titleAt = [](const std::vector<std::string>& notes, std::uint32_t place) {
        return std::string(FieldView(notes[place], 1));
    };
    using Damage = std::function<void(std::string & order, std::vector<std::string> & notes)>;
    // Each damage may change the order, the notes or both. The changed notes become the database,
    // so an order can be wrong because it was altered or because the database moved on.
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"a note added",
         [](std::string&, std::vector<std::string>& notes) { notes.push_back("Added~~~"); }},
        {"a note taken out, another added",
         [](std::string&, std::vector<std::string>& notes) {
             // The number of notes stays the same, so the count in the order still fits. The notes
             // after the fourth have moved up by one, and their places no longer lead to them.
             notes.erase(notes.begin() + 3);
             notes.push_back("Added~~~");
         }},
        {"a title changed, out of its place",
         [&](std::string& order, std::vector<std::string>& notes) {
             // The note that sorts first gets a title that sorts last, while the count and the set
             // of places stay right. Only comparing the titles can show it.
             notes[placesOf(order)[0]] = "zzz~~~";
         }},
        {"a title outside ASCII changed, out of its place",
         [&](std::string& order, std::vector<std::string>& notes) {
             const Places places = placesOf(order);
             // Looks for the first byte of the accented letter in UTF-8. Note 0 has one, so the
             // search finds a title and its result may be used.
             const auto accented = std::find_if(places.begin(), places.end(), [&](auto place) {
                 return titleAt(notes, place).find('\xc3') != std::string::npos;
             });
             notes[*accented] = "Note \xc3\xa9~~~";
         }},
        {"equal titles swapped",
         [&](std::string& order, std::vector<std::string>& notes) {
             Places places = placesOf(order);
             std::size_t k = 0;
             // Ends because ManyNotes repeats titles, and equal ones stand side by side in the
             // order. Swapping them leaves the titles in sequence, but the bodies show that the
             // records have changed places.
             while (titleAt(notes, places[k]) != titleAt(notes, places[k + 1]))
                 ++k;
             std::swap(places[k], places[k + 1]);
             withPlaces(order, places);
         }},
        {"titles equal but for case swapped",
         [&](std::string& order, std::vector<std::string>& notes) {
             Places places = placesOf(order);
             std::size_t k = 0;
             // Looks for neighbours that differ in their bytes but not to the collator, such as
             // "Note 841" and "NOTE 841". Their places alone decide which comes first.
             while (titleAt(notes, places[k]) == titleAt(notes, places[k + 1]) ||
                    collator->compare(titleAt(notes, places[k]), titleAt(notes, places[k + 1])) !=
                        0)
                 ++k;
             std::swap(places[k], places[k + 1]);
             withPlaces(order, places);
         }},
        {"truncated",
         [](std::string& order, std::vector<std::string>&) { order.resize(order.size() - 4); }},
        {"cut to its header",
         [](std::string& order, std::vector<std::string>&) { order.resize(12); }},
        {"a count and places too few",
         [](std::string& order, std::vector<std::string>&) {
             // The count lies in bytes 8 to 11. Lowered along with the length, it agrees with the
             // file: an order of 3 places becomes one of 20 bytes with a count of 2. Only the
             // number of notes in the database gives it away.
             std::uint32_t count = 0;
             std::memcpy(&count, order.data() + 8, 4);
             --count;
             std::memcpy(order.data() + 8, &count, 4);
             order.resize(order.size() - 4);
         }},
        {"a place out of range",
         [&](std::string& order, std::vector<std::string>& notes) {
             Places places = placesOf(order);
             // The number of notes is the first place past the end, since places start at 0.
             places[5] = static_cast<std::uint32_t>(notes.size());
             withPlaces(order, places);
         }},
        {"a place far out of range",
         [&](std::string& order, std::vector<std::string>&) {
             Places places = placesOf(order);
             places[places.size() - 1] = 0xFFFFFFFF;
             withPlaces(order, places);
         }},
        {"a place twice",
         [&](std::string& order, std::vector<std::string>&) {
             Places places = placesOf(order);
             // The count and the range are right, yet one note would be shown twice and another
             // not at all.
             places[8] = places[9];
             withPlaces(order, places);
         }},
        {"empty", [](std::string& order, std::vector<std::string>&) { order.clear(); }},
        {"garbage after its header",
         [](std::string& order, std::vector<std::string>&) {
             // The header stays whole, so the order has to be refused for its places.
             std::mt19937 random(3);
             for (std::size_t i = 12; i < order.size(); ++i)
                 order[i] = static_cast<char>(random());
         }},
        {"garbage",
         [](std::string& order, std::vector<std::string>&) { order.assign(order.size(), 'x'); }},
    };
    for (const auto& c : cases) {
        std::vector<std::string> notes = ManyNotes();
        WriteAll(database, Joined(notes));
        // Brings the order in line with the fresh notes, whatever the round before left behind, so
        // each damage starts from a right one.
        load(folder);
        std::string order = ReadAll(orderFile);
        c.damage(order, notes);
        WriteAll(database, Joined(notes));
        WriteAll(orderFile, order);

        // Sorted from the damaged notes, as those are what the load must show now.
        const std::vector<std::string> expected = sorted();
        EXPECT_EQ(load(folder), expected) << c.what;
        // Taken after the load that repaired the order. The next load must leave this file in
        // place, which it does only if the order written is right.
        const ino_t written = InodeOf(orderFile);
        EXPECT_EQ(load(folder), expected) << c.what;
        EXPECT_EQ(InodeOf(orderFile), written) << c.what << ": the order written is right";
    }
}

// Whatever else has taken the kept order's name (a link, even to a right order, a pipe, another
// user's order) is neither read nor replaced: the load sorts and leaves it as it is.
TEST_F(KeptOrderLoad, OnlyARegularFileOfThisUserIsAKeptOrder) {
    WriteAll(database, Joined(ManyNotes()));
    const std::vector<std::string> expected = sorted();
    load(folder);
    const std::string right = ReadAll(orderFile);
    // Outside the order's folder, so that the listing of that folder below still shows a single
    // name.
    const std::string elsewhere = scratch.path("elsewhere.order");
    const struct {
        const char* what;
        std::function<void()> make; // puts it at the order's name
        bool used;
    } cases[] = {
        {"the order kept", [&] { WriteAll(orderFile, right); }, true},
        {"a link to the order kept",
         [&] {
             // The link leads to the right bytes, so nothing but its being a link can be the
             // reason to refuse it.
             WriteAll(elsewhere, right);
             fs::create_symlink(elsewhere, orderFile);
         },
         false},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", orderFile); }, false},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(orderFile.c_str(), 0600), 0); }, false},
        {"the order kept, another user's",
         [&] {
             WriteAll(orderFile, right);
             GiveAway(orderFile);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Skipping ends the whole test, so this case has to stay the last one.
        if (std::string(c.what).ends_with("another user's") && ::geteuid() != 0)
            GTEST_SKIP() << "only root may give a file away";
        // Removes a link itself and not what it points to, so the name is free for the next case.
        fs::remove(orderFile);
        c.make();
        const std::string found = Described(orderFile);
        // The load gives the same lines whether it used the order or sorted, so the order is asked
        // directly.
        EXPECT_EQ(KeptOrder(orderFile).lines() != 0, c.used);
        EXPECT_EQ(load(folder), expected);
        EXPECT_EQ(Described(orderFile), found) << "used as it stands, or left as it is";
        EXPECT_EQ(scratch.names("state/jotwell"), std::vector<std::string>{FileNameOf(orderFile)})
            << "no temporary file is left";
    }
}

TEST_F(KeptOrderLoad, NoOrderIsKeptWhereItCantBeOrIsNotWorthIt) {
    WriteAll(database, Joined(ManyNotes()));
    const std::vector<std::string> expected = sorted();

    WriteAll(scratch.path("file"), "a file where a folder would be");
    // The path leads through a regular file, so no folder can be made there.
    EXPECT_EQ(load(scratch.path("file/state")), expected) << "a folder that can't be made";
    fs::create_directories(orderFile);
    EXPECT_EQ(load(folder), expected) << "a folder in the way of the order";
    // Loaded once more to see that the first attempt left nothing that would trouble a second.
    EXPECT_EQ(load(folder), expected) << "a folder in the way of the order";
    EXPECT_TRUE(fs::is_directory(orderFile));
    EXPECT_EQ(scratch.names("state/jotwell"), std::vector<std::string>{FileNameOf(orderFile)});
    fs::remove(orderFile);

    std::vector<std::string> few = ManyNotes();
    // One note below the size from which an order is kept, so the limit itself is tested.
    few.resize(WorthAThread - 1);
    WriteAll(database, Joined(few));
    EXPECT_EQ(load(folder).size(), few.size());
    EXPECT_FALSE(fs::exists(orderFile)) << "a small database sorts sooner";
}

// After each change the order that the save keeps has to match what a sort of the saved database
// gives. The cases aim at titles that several records share, where the entry in the list and the
// record behind it can drift apart.
TEST_F(KeptOrderLoad, ASaveKeepsTheOrderOfWhatItWroteForTheNextLoad) {
    const struct {
        const char* what;
        std::function<void(NoteStore&)> change;
        bool kept; // whether the save keeps an order
    } cases[] = {
        {"titles renamed in place, out of order or equal to others, notes added and deleted",
         [](NoteStore& store) {
             store.ReplaceNote(7, "aaa renamed", "body");
             store.ReplaceNote(8, "NOTE 17", "body");
             store.ReplaceNote(9, "note 17 caf\xc3\xa9", "body");
             store.AddNote("Note 17", "added");
             store.AddNote("zebra", "added");
             // Copied, because a view into the record would not outlast its deletion two lines on.
             const std::string gone(FieldView(store.records()[3], 1));
             store.DeleteNote(3, store.titles().positionsOf(gone).front());
         },
         true},
        {"every note written since",
         [](NoteStore& store) {
             store.ClearNotes();
             for (const std::string& note : ManyNotes())
                 store.AddNote(FieldView(note, 1), FieldView(note, 3));
         },
         true},
        {"a record deleted while the entry of another of its title goes",
         [](NoteStore& store) {
             const std::string title(FieldView(store.records()[5], 1));
             const std::vector<int> records = store.records().recordsOf(title);
             ASSERT_GT(records.size(), 1u);
             // The last record of the title goes together with the first entry of it, so the entry
             // removed needn't be the one that stood for this record.
             store.DeleteNote(records.back(), store.titles().positionsOf(title).front());
         },
         true},
        {"the first record of a title renamed while the entry of another of its title is selected",
         [](NoteStore& store) {
             const std::string title(FieldView(store.records()[5], 1));
             // The last entry of the title is selected while its first record is renamed, so
             // record and selected entry are deliberately not a pair.
             store.titles().select(store.titles().positionsOf(title).back());
             store.ReplaceNote(store.records().first(title), "renamed", "body");
         },
         true},
        {"the work of a journal replayed: the last record of a title deleted, another modified",
         [](NoteStore& store) {
             const std::string title(FieldView(store.records()[5], 1));
             const std::vector<int> records = store.records().recordsOf(title);
             // With only two records, records[1] would also be the last one, and the replay would
             // modify the record it has just deleted.
             ASSERT_GT(records.size(), 2u);
             using Kind = JournalChange::Kind;
             JournalContent work;
             work.changes = {{Kind::Delete, std::string(store.records()[records.back()]), {}},
                             {Kind::Modify, std::string(store.records()[records[1]]),
                              title + "~01/01/2001 - 00:00:00~modified~"}};
             work.replay(store);
         },
         true},
    };
    for (const auto& c : cases) {
        // Removed, and the load below is given no folder, so an order found afterwards can only
        // come from the save.
        fs::remove(orderFile);
        WriteAll(database, Joined(ManyNotes()));
        FakeViews views;
        NoteStore store(views, MakeCollator(""));
        LoadDatabase(store, database, SystemFileOps(), {});
        c.change(store);
        SaveDatabase(store, database, SystemFileOps(), folder);

        const ino_t kept = InodeOf(orderFile);
        EXPECT_EQ(kept != 0, c.kept) << c.what;
        EXPECT_EQ(load(folder), sorted()) << c.what;
        if (c.kept) {
            // The load would have replaced a wrong order, so the same inode shows that it took the
            // save's.
            EXPECT_EQ(InodeOf(orderFile), kept) << c.what << ": the order the save kept is right";
        }
    }

    FakeViews views;
    NoteStore few(views, MakeCollator(""));
    few.AddNote("one", "note");
    const std::string small = scratch.path("small.jw");
    SaveDatabase(few, small, SystemFileOps(), folder);
    EXPECT_FALSE(fs::exists(KeptOrderFile(folder, small))) << "a small database sorts sooner";
}

TEST(KeptOrderFile, IsNamedAsTheJournalIsWithASuffixOfItsOwn) {
    const ScratchFolder scratch;
    WriteAll(scratch.path("notes.jw"), "");
    // The same database under a second name: both have to lead to one order, or a save through one
    // would leave the other's order out of date.
    fs::create_symlink(scratch.path("notes.jw"), scratch.path("link.jw"));
    const std::string order = KeptOrderFile("/state", scratch.path("notes.jw"));
    const std::string journal = JournalFile("/state", scratch.path("notes.jw"), "");
    // The last 8 characters of the journal's name are its suffix. All before them is shared, so
    // the two files stand side by side and differ only in their endings.
    EXPECT_EQ(order, journal.substr(0, journal.size() - 8) + ".order");
    EXPECT_EQ(KeptOrderFile("/state", scratch.path("link.jw")), order) << "one database, one order";
}
