// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFile.h"
#include "HistoryLog.h"
#include "LineChanges.h"

#include "Database.h"
#include "FakeViews.h"
#include "JournalFormat.h"
#include "TemporaryFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
constexpr std::int64_t Day = 24 * 60 * 60;

std::string Line(const std::string& title, const std::string& body, const std::string& day = "01") {
    return title + "~" + day + "/01/2001 - 01:01:01~" + body + "~";
}

// The history bytes of changes, as a file holds them.
std::string HistoryOf(const std::vector<HistoryChange>& changes) {
    std::string bytes(HistoryFirstLine);
    for (const HistoryChange& change : changes)
        AppendChange(bytes, change);
    return bytes;
}

Lines LinesOf(const std::vector<HistoryChange>& changes) {
    Lines lines;
    for (const HistoryChange& change : changes)
        lines.push_back(std::string(change.before) + ">" + std::string(change.after));
    return lines;
}

Lines LinesOf(const HistoryLog& history) {
    return LinesOf(std::vector<HistoryChange>(history.changes().begin(), history.changes().end()));
}

// The notes of lines, as a load shows them.
struct Notes {
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    explicit Notes(const Lines& lines) {
        ShowDatabase(store,
                     DatabaseOfLines("", {lines.begin(), lines.end()}, store.titles().collator()));
    }
};

// A clock that the test moves.
struct TestClock {
    std::int64_t now = 1'800'000'000;
    HistoryFile::Clock clock() {
        return [this] { return now; };
    }
};

} // namespace

// Every change is read back as written; a torn tail, and damage followed by whole entries, only
// lose what is damaged.
TEST(HistoryLog, ReadsWhatWasWrittenPassingOverDamage) {
    const std::string a = Line("alpha", "one");
    const std::string b = Line("alpha", "two");
    const std::vector<HistoryChange> written = {{10, HistoryCause::Edit, {}, a},
                                                {20, HistoryCause::Undo, a, b},
                                                {30, HistoryCause::Reload, b, {}}};
    const std::string whole = HistoryOf(written);
    const HistoryLog read(whole);
    ASSERT_EQ(read.changes().size(), 3u);
    EXPECT_EQ(LinesOf(read), LinesOf(written));
    EXPECT_EQ(read.changes()[1].when, 20);
    EXPECT_EQ(read.changes()[1].cause, HistoryCause::Undo);
    EXPECT_EQ(read.size(), whole.size());

    const std::string third = HistoryOf({written[2]}).substr(HistoryFirstLine.size());
    const struct {
        const char* name;
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"torn tail", whole.substr(0, whole.size() - 5), LinesOf({written[0], written[1]})},
        {"damage before a whole entry",
         whole.substr(0, whole.size() - third.size() - 3) + "\n" + third,
         LinesOf({written[0], written[2]})},
        {"a flipped byte",
         [&] {
             std::string bytes = whole;
             bytes[whole.size() - third.size() - 4] ^= 1;
             return bytes;
         }(),
         LinesOf({written[0], written[2]})},
        {"not a history", "jotwell-journal 1\n" + whole.substr(HistoryFirstLine.size()), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesOf(HistoryLog(c.bytes)), c.expected);
    }
}

// What another program did to the file, note by note.
TEST(LineChanges, PairsTheLinesOfOneTitle) {
    const std::string a = Line("alpha", "1"), a2 = Line("alpha", "2"), b = Line("bravo", "1"),
                      c = Line("charlie", "1"), d = Line("delta", "1");
    const struct {
        const char* name;
        Lines before, after;
        Lines expected;
    } cases[] = {
        {"nothing", {a, b}, {a, b}, {}},
        {"changed in place", {a, b, c}, {a2, b, c}, {a + ">" + a2}},
        {"added and removed", {a, b, c}, {b, c, d}, {">" + d, a + ">"}},
        {"changed and moved", {a, b, c}, {b, c, d, a2}, {">" + d, a + ">" + a2}},
        {"a line twice", {a, a, b}, {a, b}, {a + ">"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines found;
        for (const LineChange& change : ChangesBetween(c.before, c.after))
            found.push_back(std::string(change.before) + ">" + std::string(change.after));
        std::sort(found.begin(), found.end());
        Lines expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

// Deleted notes: newest first, each once, not those the notes hold again.
TEST(HistoryLog, ListsTheNotesDeletedAndNotBack) {
    const std::string a = Line("alpha", "1"), b = Line("bravo", "1"), c = Line("charlie", "1"),
                      c2 = Line("charlie", "2"), d = Line("delta", "1");
    const HistoryLog history(HistoryOf({
        {10, HistoryCause::Edit, a, {}},    // deleted
        {20, HistoryCause::Edit, b, {}},    // deleted, restored, deleted again
        {30, HistoryCause::Restore, {}, b}, //
        {40, HistoryCause::Edit, b, {}},    //
        {50, HistoryCause::Edit, c, {}},    // deleted, restored, then changed: it is back
        {60, HistoryCause::Restore, {}, c}, //
        {70, HistoryCause::Edit, c, c2},    //
        {80, HistoryCause::Edit, d, {}},    // deleted, and held again (a reload)
    }));
    const Notes notes({c2, d});
    const std::vector<DeletedNote> deleted = DeletedNotes(history, notes.store.records());
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].line, b);
    EXPECT_EQ(deleted[0].when, 40);
    EXPECT_EQ(deleted[1].line, a);
}

// A note's versions follow it through changes, a rename, a delete and a restore; the note as it
// was before its first change comes first, with no time.
TEST(HistoryLog, FollowsANoteThroughItsVersions) {
    const std::string v1 = Line("alpha", "1"), v2 = Line("alpha", "2"), v3 = Line("omega", "3"),
                      b1 = Line("bravo", "1"), b2 = Line("bravo", "2");
    const HistoryLog history(HistoryOf({
        {10, HistoryCause::Edit, v1, v2},
        {15, HistoryCause::Edit, b1, b2}, // another note
        {20, HistoryCause::Edit, v2, {}},
        {30, HistoryCause::Restore, {}, v2},
        {40, HistoryCause::Edit, v2, v3},
    }));
    const std::vector<NoteVersion> versions = VersionsOf(history, v3);
    ASSERT_EQ(versions.size(), 3u);
    EXPECT_EQ(versions[0].line, v1);
    EXPECT_FALSE(versions[0].when);
    EXPECT_EQ(versions[1].line, v2);
    EXPECT_EQ(versions[1].when, 30);
    EXPECT_EQ(versions[1].cause, HistoryCause::Restore);
    EXPECT_EQ(versions[2].line, v3);
    EXPECT_EQ(versions[2].when, 40);

    const std::vector<NoteVersion> untouched = VersionsOf(history, Line("charlie", "1"));
    ASSERT_EQ(untouched.size(), 1u);
    EXPECT_FALSE(untouched[0].when);
}

// Compaction drops what is old, then the oldest while too large, but never a held note's first
// and last change; where it drops changes of a held note between, the next it keeps follows on
// from the line the one before left, so the note's versions still begin as it first was.
TEST(HistoryCompaction, KeepsWhatTheLimitsAllowAndEveryNotesEnds) {
    const std::int64_t now = 1000 * Day;
    const std::string a1 = Line("alpha", "1"), a2 = Line("alpha", "2"), a3 = Line("alpha", "3"),
                      a4 = Line("alpha", "4"), gone = Line("gone", "1"), bravo = Line("bravo", "x");
    const std::vector<HistoryChange> changes = {
        {now - 200 * Day, HistoryCause::Edit, a1, a2},   // alpha's first: kept
        {now - 150 * Day, HistoryCause::Edit, a2, a3},   // old
        {now - 120 * Day, HistoryCause::Edit, gone, {}}, // old, of a note gone
        {now - 10 * Day, HistoryCause::Edit, {}, bravo},
        {now - 5 * Day, HistoryCause::Edit, a3, a4}, // alpha's last: kept
    };
    const HistoryLog history(HistoryOf(changes));
    const Notes notes({a4, bravo});
    const auto compacted = [&](HistoryLimits limits) {
        return LinesOf(HistoryLog(CompactHistory(history, notes.store.records(), limits, now)));
    };
    const HistoryChange followingOn = {now - 5 * Day, HistoryCause::Edit, a2, a4};
    EXPECT_EQ(compacted({90, 1 << 20}), LinesOf({changes[0], changes[3], followingOn}));
    EXPECT_EQ(compacted({3650, 1 << 20}), LinesOf(changes));
    const auto whole = static_cast<std::int64_t>(HistoryOf(changes).size());
    EXPECT_EQ(compacted({3650, whole - 1}),
              LinesOf({changes[0], changes[2], changes[3], followingOn}));
    // Too small for anything: only what is never dropped stays.
    const HistoryLog least(CompactHistory(history, notes.store.records(), {3650, 1}, now));
    EXPECT_EQ(LinesOf(least), LinesOf({changes[0], changes[3], followingOn}));
    const std::vector<NoteVersion> versions = VersionsOf(least, a4);
    ASSERT_EQ(versions.size(), 3u);
    EXPECT_EQ(versions[0].line, a1);
    EXPECT_EQ(versions[1].line, a2);
    EXPECT_EQ(versions[2].line, a4);
    EXPECT_EQ(versions[2].when, now - 5 * Day);
}

// The file: made private at the first change, read back whole, rewritten within its limits,
// forgotten on demand; after a torn entry the next ones are still read.
TEST(HistoryFile, RecordsKeepsWithinItsLimitsAndForgets) {
    const ScratchFolder folder;
    const std::string file = folder.path("state/notes.history");
    TestClock clock;
    std::vector<std::string> failures;
    HistoryFile history([&](const std::string& reason) { failures.push_back(reason); },
                        SystemFileOps(), clock.clock());
    history.follow(file);
    EXPECT_FALSE(std::filesystem::exists(file)); // nothing until a change
    const std::string a1 = Line("alpha", "1"), a2 = Line("alpha", "2");
    history.record(HistoryCause::Edit, {}, a1);
    history.sync();
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Torn by a kill: the next change is still read.
    { std::ofstream(file, std::ios::binary | std::ios::app) << "change 99 0000"; }
    history.follow({});
    history.follow(file);
    clock.now += 100 * Day;
    history.record(HistoryCause::Edit, a1, a2);
    history.sync();
    EXPECT_EQ(LinesOf(ReadHistory(file)), (Lines{">" + a1, a1 + ">" + a2}));

    // Over its age the first change of a note gone is dropped; alpha's last stays. What a
    // compaction cut off by a crash left goes too.
    const std::string leftover = folder.path("state/.jotwell-" + TemporaryTag() + "-" +
                                             std::to_string(EndedProcess()) + "-0.tmp");
    { std::ofstream(leftover) << "jotwell-history 1\n"; }
    const Notes notes({Line("bravo", "1")});
    history.follow({});
    history.follow(file);
    history.keepWithin({90, 1 << 20}, notes.store.records());
    EXPECT_EQ(LinesOf(ReadHistory(file)), (Lines{a1 + ">" + a2}));
    EXPECT_FALSE(std::filesystem::exists(leftover));
    history.record(HistoryCause::Edit, a2, {});
    EXPECT_EQ(ReadHistory(file).changes().size(), 2u);
    EXPECT_TRUE(failures.empty());

    history.forget();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(ReadHistory(file).changes().empty());
}

// A history that can't be written is told once, and what is at its name is left as it is.
TEST(HistoryFile, AFailureIsToldOnceAndHarmsNothing) {
    const ScratchFolder folder;
    const std::string target = folder.path("elsewhere");
    WriteAll(target, "not ours");
    const struct {
        const char* name;
        std::function<void(const std::string& file)> make;
    } cases[] = {
        {"a link",
         [&](const std::string& file) { ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0); }},
        {"not a history", [&](const std::string& file) { WriteAll(file, "jotwell-journal 1\n"); }},
        {"a folder where the file goes",
         [&](const std::string& file) { std::filesystem::create_directories(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.path(std::string(c.name) + ".history");
        c.make(file);
        std::vector<std::string> failures;
        HistoryFile history([&](const std::string& reason) { failures.push_back(reason); });
        history.follow(file);
        history.record(HistoryCause::Edit, {}, Line("alpha", "1"));
        history.record(HistoryCause::Edit, {}, Line("bravo", "1"));
        history.sync();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].find("error"), std::string::npos) << failures[0];
        EXPECT_EQ(ReadAll(target), "not ours");
    }
}
