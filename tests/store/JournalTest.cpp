// SPDX-License-Identifier: GPL-3.0-or-later
#include "Journal.h"
#include "Crc32.h"
#include "Database.h"
#include "FailingOps.h"
#include "FakeViews.h"
#include "JournalPlace.h"
#include "NoteStore.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Kind = JournalChange::Kind;

// Reads the bytes as they are, with no line ends changed. A file that can't be opened gives an
// empty string, so a caller sees a missing journal as one without a header.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The notes of lines, read as a load reads them.
struct Loaded {
    // Must stand before the store: members are built in the order they are declared, and the
    // store's initializer uses it.
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    // The lines are handed to DatabaseOfLines with the store's own collator, so the titles are
    // compared there by the same rules as in the list that shows them.
    explicit Loaded(const Lines& lines) {
        ShowDatabase(store,
                     DatabaseOfLines("", {lines.begin(), lines.end()}, store.titles().collator()));
    }
    // Copies the records out as strings, so the result can still be compared once the store has
    // changed or is gone.
    Lines records() const {
        Lines lines;
        for (int i = 0; i < store.records().count(); ++i)
            lines.emplace_back(store.records()[i]);
        return lines;
    }
};

// The records after the replay; their titles must be listed in order, each found by the index.
Lines Replayed(const JournalContent& content, const Lines& loaded) {
    // A store of its own for each replay: the caller's content and lines stay as they were and can
    // be used again for the comparison.
    Loaded notes(loaded);
    content.replay(notes.store);
    const Lines records = notes.records();
    const TitleList& titles = notes.store.titles();
    // Orders by the collator first and by bytes where the collator sees no difference. Without the
    // second step, two lists of the same titles could be sorted differently and compare unequal.
    const auto before = [&](const std::string& a, const std::string& b) {
        const int c = titles.collator().compare(a, b);
        return c != 0 ? c < 0 : a < b;
    };
    Lines listed;
    for (int position = 0; position < titles.count(); ++position)
        listed.emplace_back(titles[position]);
    // Here the collator alone decides: titles that it holds equal may stand in either order in the
    // list, so the byte order of before() is not asked of it.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                               [&](const std::string& a, const std::string& b) {
                                   return titles.collator().compare(a, b) < 0;
                               }));
    // One title for each record, repeats included: three records that share a title must give
    // three places in the list, not one.
    Lines want;
    for (const std::string& line : records)
        want.emplace_back(FieldView(line, 1));
    // Both sides are sorted by the same full order, so the comparison tells whether the same
    // titles are there, whatever order equal ones were listed in.
    std::sort(want.begin(), want.end(), before);
    Lines have = listed;
    std::sort(have.begin(), have.end(), before);
    EXPECT_EQ(have, want);
    // The replay must leave the first title selected. With no titles there is no selection to look
    // up and no front() to compare with.
    if (!listed.empty()) {
        EXPECT_EQ(std::string(titles[titles.selected()]), listed.front());
    }
    // The index must give the lowest record of a title for each record that has it: with titles b,
    // a, a, first("a") is 1 both for record 1 and for record 2. The search can't run off the end,
    // as records[i] matches itself at the latest.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string title(FieldView(records[i], 1));
        const auto first = std::find_if(records.begin(), records.end(), [&](const std::string& r) {
            return FieldView(r, 1) == title;
        });
        EXPECT_EQ(notes.store.records().first(title), first - records.begin()) << title;
    }
    return records;
}

// An added line is the state after the change, so it goes into the third member and before stays
// empty.
JournalChange Add(std::string line) {
    return {Kind::Add, {}, std::move(line)};
}
// Names the record by its whole old line, not by its place. The replay looks for that line, so the
// two arguments must not be swapped.
JournalChange Modify(std::string before, std::string after) {
    return {Kind::Modify, std::move(before), std::move(after)};
}
// The reverse of Add(): the line that goes away is what stood before, and there is nothing after.
JournalChange Delete(std::string line) {
    return {Kind::Delete, std::move(line), {}};
}
JournalChange Clear() {
    return {Kind::Clear, {}, {}};
}

// A journal's bytes as the live journal writes them, from the same entries.
std::string Written(const JournalContent& content) {
    // The first line, then the start entry, then one entry per change: ReadJournalContent() gives
    // nothing unless the start entry is whole. The draft of the content is not written, so only
    // contents without one come back the same.
    std::string bytes(JournalFirstLine);
    AppendEntry(bytes, EntryKind::Start, {content.database, StampField(content.stamp)});
    for (const JournalChange& change : content.changes) {
        // The fields must stand in the order the reader gives them back, before ahead of after.
        // Clear has no fields at all.
        switch (change.kind) {
        case Kind::Add:
            AppendEntry(bytes, EntryKind::Add, {change.after});
            break;
        case Kind::Modify:
            AppendEntry(bytes, EntryKind::Modify, {change.before, change.after});
            break;
        case Kind::Delete:
            AppendEntry(bytes, EntryKind::Delete, {change.before});
            break;
        case Kind::Clear:
            AppendEntry(bytes, EntryKind::Clear, {});
            break;
        }
    }
    return bytes;
}

// Record lines and the texts of a note may hold any byte: the journal keeps them all.
const std::string Awkward = std::string("a\nb\r\n~^\x1a") + '\0' + "\xff\xc3\xa9 7 00000000\n";

// Gives each test a folder named after the process and the test, so that tests running at the same
// time don't meet in one journal, and a store with no observer until the test sets one.
struct JournalFiles : testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("jotwell-journal-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // SetUp() makes only dir. This folder and its parent are left for Journal::take() to make,
    // which lets a test look at the permissions they get.
    fs::path state = dir / "state" / "jotwell";
    std::string file = (state / "db.journal").string();
    std::vector<std::string> reports;
    // Keeps each reason in the order told, so a test can check both the wording and that a failure
    // was not told twice. It holds this fixture's address, and so must not be used after it.
    Journal::FailureReport report = [this](const std::string& reason) {
        reports.push_back(reason);
    };
    FakeViews views;
    NoteStore store{views, MakeCollator("")};

    void SetUp() override {
        // Process ids come round again: a folder that a killed run left under the same name would
        // bring its old journal into this test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Lines records() const {
        Lines lines;
        for (int i = 0; i < store.records().count(); ++i)
            lines.emplace_back(store.records()[i]);
        return lines;
    }
    // Modifies and deletes as the note commands do: the first record of the title chosen.
    void modify(const std::string& title, const std::string& newTitle, const std::string& body) {
        // The title must be in the list, since front() needs at least one position. The record is
        // looked up before ReplaceNote() changes anything.
        store.titles().select(store.titles().positionsOf(title).front());
        store.ReplaceNote(store.recordOf(title, NoteStore::RecordOf::Edited), newTitle, body);
    }
    void remove(const std::string& title) {
        store.DeleteNote(store.recordOf(title, NoteStore::RecordOf::Edited),
                         store.titles().positionsOf(title).front());
    }
    // What a program that starts after this one finds in the journal.
    std::optional<JournalContent> found() {
        // Takes the journal itself, so the Journal that wrote it must be gone by now, or this gets
        // HeldElsewhere and the check fails. The content is returned by value, and the journal is
        // let go on return, free for the next one to take.
        Journal later(report);
        EXPECT_EQ(later.take(file), Journal::Taken::Yes);
        return later.leftover();
    }
};

} // namespace

TEST(JournalFormat, EveryCutOrDamageKeepsTheWholeEntriesBeforeIt) {
    // Has each kind of change once or more, with line breaks, a zero byte and bytes that are not
    // UTF-8 in both the path and the records. An entry whose fields were told apart by such bytes
    // would not come back the same.
    const JournalContent content{"/notes/" + Awkward,
                                 FileStamp{2049, 1311000, 5120, 1712345678123456789},
                                 {Add("A~01/01/2001 - 00:00:00~" + Awkward + "~"),
                                  Modify("", Awkward), Delete("x"), Clear(), Add("")},
                                 {},
                                 0};
    const std::string bytes = Written(content);
    std::optional<JournalContent> read = ReadJournalContent(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->database, content.database);
    EXPECT_EQ(read->stamp, content.stamp);
    EXPECT_EQ(read->changes, content.changes);
    EXPECT_EQ(read->intact, bytes.size());

    // Where each whole entry ends: cut anywhere, the journal holds the entries before the cut.
    std::vector<std::size_t> ends;
    {
        // The reader itself tells where the entries end, so the loops below need not know how long
        // an entry's own framing is.
        EntryReader reader(bytes);
        while (reader.next())
            ends.push_back(reader.intact());
    }
    // The start entry counts as one: five changes give six ends, and ends[0] is where the start
    // entry stops.
    ASSERT_EQ(ends.size(), 1 + content.changes.size());
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        // Counts the ends at or before the cut. With ends at 100 and 130, a cut at 129 leaves one
        // whole entry and a cut at 130 leaves two.
        const std::size_t whole = std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin();
        read = ReadJournalContent(std::string_view(bytes).substr(0, cut));
        if (whole == 0) {
            EXPECT_FALSE(read) << "cut at " << cut << ": no whole header";
            continue;
        }
        ASSERT_TRUE(read) << cut;
        // The intact length falls back to the end of the last whole entry, not to the cut: this is
        // the length at which a journal can be cut off and written on.
        EXPECT_EQ(read->intact, ends[whole - 1]) << cut;
        // One less than the whole entries, because the first of them is the start entry, which is
        // no change.
        const auto kept = content.changes.begin() + static_cast<std::ptrdiff_t>(whole - 1);
        EXPECT_EQ(read->changes, decltype(content.changes)(content.changes.begin(), kept)) << cut;
    }
    // A byte changed anywhere in an entry loses that entry and what follows it.
    for (std::size_t at = ends[0]; at < bytes.size(); ++at) {
        // Starts behind the start entry, as damage there would leave no content to look at. The
        // exclusive or with one set bit makes the byte differ whatever it was.
        std::string damaged = bytes;
        damaged[at] ^= 0x20;
        // The entries that end at or before the damaged byte are untouched. For at equal to
        // ends[0], the first byte of the first change, that is one, so no change is left.
        const std::size_t hit = std::upper_bound(ends.begin(), ends.end(), at) - ends.begin();
        read = ReadJournalContent(damaged);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->changes.size(), hit - 1) << "damage at " << at;
        EXPECT_EQ(read->intact, ends[hit - 1]) << at;
    }
    EXPECT_FALSE(ReadJournalContent("jotwell-journal 2\n" + bytes.substr(ends[0])));
    // Here the entries are all whole, the start entry too, and only the first line is gone: that
    // alone is enough to refuse the journal.
    EXPECT_FALSE(ReadJournalContent(bytes.substr(JournalFirstLine.size())));
}

TEST(JournalFormat, AJournalStartsOnceAndItsStampIsNumbers) {
    std::string bytes(JournalFirstLine);
    AppendEntry(bytes, EntryKind::Start, {"/a.jw", ""});
    AppendEntry(bytes, EntryKind::Add, {"kept"});
    // Remembers the length before the second start entry, which is whole and has a right checksum.
    // Reading must still stop here, so intact has to equal this and the change after it must not
    // be found.
    const std::size_t kept = bytes.size();
    AppendEntry(bytes, EntryKind::Start, {"/b.jw", ""});
    AppendEntry(bytes, EntryKind::Add, {"after a second start"});
    const std::optional<JournalContent> read = ReadJournalContent(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->database, "/a.jw");
    EXPECT_FALSE(read->stamp);
    EXPECT_EQ(read->changes, std::vector<JournalChange>{Add("kept")});
    EXPECT_EQ(read->intact, kept);

    // Four or five numbers, parted by single spaces, with nothing before or after. A stamp that
    // breaks this refuses the whole journal, not just the stamp, as it would no longer be known
    // which state of the database the changes belong to.
    for (const char* stamp : {"1 2 3", "1 2 3 4 5 6", "1 2 3 x", "1 2 3 4 x", "1 2 3 4 ",
                              " 1 2 3 4", "1  2 3 4", "-"}) {
        std::string bad(JournalFirstLine);
        AppendEntry(bad, EntryKind::Start, {"/a.jw", stamp});
        EXPECT_FALSE(ReadJournalContent(bad)) << stamp;
    }
    // An older journal's stamp has no change time.
    for (const auto& [stamp, changed] : {std::pair{"1 2 3 4 5", 5LL}, std::pair{"1 2 3 4", 0LL}}) {
        std::string good(JournalFirstLine);
        AppendEntry(good, EntryKind::Start, {"/a.jw", stamp});
        const std::optional<JournalContent> content = ReadJournalContent(good);
        ASSERT_TRUE(content && content->stamp) << stamp;
        // The fourth number is the time of modification in both forms. The fifth is the change
        // time, and reads as 0 where it is missing.
        EXPECT_EQ(content->stamp->modifiedNs, 4);
        EXPECT_EQ(content->stamp->changedNs, changed);
    }
}

TEST(JournalFormat, TheLastDraftStandsUntilANoteIsKeptOrItIsCancelled) {
    const JournalDraft written{"T", "one\r\ntwo", {}, {}};
    const JournalDraft rewritten{"T2", Awkward, {}, {}};
    const JournalDraft modifying{"New title", "body", "Old~01/01/2001 - 00:00:00~b~", {}};
    // The entries are given raw, and not through JournalDraft, so that a case can hold cursor
    // fields that the program would not write. Of the kinds used here, Add, Modify and DraftEnd
    // end a draft, while Delete leaves it standing.
    struct Case {
        std::vector<std::pair<EntryKind, Lines>> entries;
        std::optional<JournalDraft> draft;
    } cases[] = {
        {{{EntryKind::DraftNew, {"T", "one\r\ntwo"}}}, written},
        {{{EntryKind::DraftNew, {"T", "one\r\ntwo"}}, {EntryKind::DraftNew, {"T2", Awkward}}},
         rewritten},
        {{{EntryKind::DraftNew, {"T", "x"}},
          {EntryKind::DraftModify, {*modifying.modifies, "New title", "body"}}},
         modifying},
        {{{EntryKind::DraftNew, {"T", "x"}}, {EntryKind::Add, {"T~ts~x~"}}}, {}},
        {{{EntryKind::DraftModify, {"a", "b", "c"}}, {EntryKind::Modify, {"a", "b~ts~c~"}}}, {}},
        {{{EntryKind::DraftNew, {"T", "x"}}, {EntryKind::DraftEnd, {}}}, {}},
        {{{EntryKind::DraftNew, {"T", "one\r\ntwo"}}, {EntryKind::Delete, {"z"}}}, written},
        // Where the cursor was; a journal of an earlier version has no such field.
        {{{EntryKind::DraftNew, {"T", "one\r\ntwo", "body 5"}}},
         JournalDraft{"T", "one\r\ntwo", {}, {true, 5}}},
        {{{EntryKind::DraftModify, {*modifying.modifies, "New title", "body", "title 3"}}},
         JournalDraft{"New title", "body", modifying.modifies, {false, 3}}},
        {{{EntryKind::DraftNew, {"T", "one\r\ntwo", "body -1"}}}, written},
        {{{EntryKind::DraftNew, {"T", "one\r\ntwo", "margin 5"}}}, written},
    };
    for (const Case& c : cases) {
        std::string bytes(JournalFirstLine);
        AppendEntry(bytes, EntryKind::Start, {"", ""});
        for (const auto& [kind, fields] : c.entries) {
            // Each number of fields needs a call of its own, since the length of a braced list is
            // fixed where it is written.
            switch (fields.size()) {
            case 0:
                AppendEntry(bytes, kind, {});
                break;
            case 1:
                AppendEntry(bytes, kind, {fields[0]});
                break;
            case 2:
                AppendEntry(bytes, kind, {fields[0], fields[1]});
                break;
            case 3:
                AppendEntry(bytes, kind, {fields[0], fields[1], fields[2]});
                break;
            default:
                AppendEntry(bytes, kind, {fields[0], fields[1], fields[2], fields[3]});
            }
        }
        const std::optional<JournalContent> read = ReadJournalContent(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->draft, c.draft) << c.entries.size() << " entries, the last of kind "
                                        << static_cast<int>(c.entries.back().first);
        // Holds for the cursor fields "body -1" and "margin 5" too: one that can't be read loses
        // only the cursor, and is not damage that would cut the journal off there.
        EXPECT_EQ(read->intact, bytes.size());
    }
}

TEST(JournalContent, SummaryCountsWhatItHolds) {
    const JournalDraft draft{"T", "b", {}, {}};
    // A clear takes the counts before it along: Add, Add, Clear, Add gives "all notes removed, 1
    // note added", not three. A CR in either line of a change leaves it out, so Modify("g\r", "h")
    // is not counted although its new line has none.
    struct Case {
        std::vector<JournalChange> changes;
        bool drafting;
        const char* summary;
    } cases[] = {
        {{}, false, ""},
        {{}, true, "a note being written"},
        {{Add("a")}, false, "1 note added"},
        {{Add("a"), Add("b"), Add("c"), Modify("a", "A"), Delete("b")},
         true,
         "3 notes added, 1 changed, 1 deleted; a note being written"},
        {{Modify("a", "b"), Modify("b", "c")}, false, "2 notes changed"},
        {{Modify("a", "b"), Delete("c"), Delete("d")}, false, "1 note changed, 2 deleted"},
        {{Delete("c")}, true, "1 note deleted; a note being written"},
        {{Add("a"), Add("b"), Clear(), Add("c")}, false, "all notes removed, 1 note added"},
        {{Delete("a"), Clear()}, true, "all notes removed; a note being written"},
        // A change that would put a CR in a note is damage that replay leaves out.
        {{Add("a\rb"), Add("c"), Modify("d", "e\r"), Modify("g\r", "h"), Delete("f\r")},
         false,
         "1 note added"},
        {{Add("a\r")}, false, ""},
        {{Delete("a\r")}, true, "a note being written"},
    };
    for (const Case& c : cases) {
        // The content is filled in directly, with no bytes read, so changes that hold a CR get as
        // far as summary().
        JournalContent content;
        content.changes = c.changes;
        if (c.drafting)
            content.draft = draft;
        EXPECT_EQ(English(content.summary()), c.summary);
        // The two must agree: content with nothing to tell must not count as work, even when its
        // list of changes is not empty, as with the single Add("a\r").
        EXPECT_EQ(content.holdsWork(), *c.summary != '\0');
    }
}

TEST(JournalContent, ReplayAppliesEachChangeToTheRecordItMade) {
    struct Case {
        // Changes name a record by its line, so where lines repeat the replay must settle on the
        // lowest place. From q, a, z, b the first two changes put y at 3 and then at 1, and
        // Modify("y", "1") must take place 1, though the y at 3 was made earlier.
        const char* what;
        Lines loaded;
        std::vector<JournalChange> changes;
        Lines replayed;
    } cases[] = {
        {"adds are appended", {"a", "b"}, {Add("c"), Add("a")}, {"a", "b", "c", "a"}},
        {"a modification replaces the first record of its line",
         {"x", "a", "b", "a"},
         {Modify("a", "A")},
         {"x", "A", "b", "a"}},
        {"a second one, the next",
         {"a", "b", "a"},
         {Modify("a", "1"), Modify("a", "2")},
         {"1", "b", "2"}},
        {"a modification of a line that is gone is appended",
         {"x"},
         {Modify("a", "A")},
         {"x", "A"}},
        {"a deletion removes the first record of its line; of a line that is gone, nothing",
         {"a", "b", "a"},
         {Delete("a"), Delete("zzz")},
         {"b", "a"}},
        {"changes follow earlier changes",
         {"a"},
         {Add("n"), Modify("n", "m"), Modify("a", "b"), Modify("b", "c"), Delete("m")},
         {"c"}},
        {"a record made by a modification counts where it stands",
         {"a", "b", "b"},
         {Modify("a", "b"), Delete("b")},
         {"b", "b"}},
        {"the first is the earliest place, whatever made it",
         {"q", "a", "z", "b"},
         {Modify("b", "y"), Modify("a", "y"), Modify("y", "1")},
         {"q", "1", "z", "y"}},
        {"a clear drops what came before it", {"a", "b"}, {Add("c"), Clear(), Add("d")}, {"d"}},
        {"empty lines are records too", {"", "a", ""}, {Delete(""), Modify("", "e")}, {"a", "e"}},
    };
    for (const Case& c : cases) {
        JournalContent content;
        content.changes = c.changes;
        // Replayed() also checks the title list and the index after each case, so a case can fail
        // there with its records right.
        EXPECT_EQ(Replayed(content, c.loaded), c.replayed) << c.what;
    }
}

// The replay looks lines up in a table; this one walks the list for each change.
TEST(JournalContent, ReplayMatchesAPlainWalkOnRandomChanges) {
    // The fixed seed makes a failing round come again in the next run of the same build, so the
    // round number is enough to find it.
    std::mt19937 random(1303);
    // Just six different lines, so that repeats are common and most changes have several records,
    // or a line made by an earlier change, to choose from.
    const auto line = [&] { return std::string(1, static_cast<char>('a' + random() % 6)); };
    for (int round = 0; round < 300; ++round) {
        Lines loaded;
        // From 0 to 11 records, so that a replay on an empty list is tried too.
        for (int i = static_cast<int>(random() % 12); i > 0; --i)
            loaded.push_back(line());
        JournalContent content;
        Lines expected = loaded;
        for (int i = static_cast<int>(random() % 30); i > 0; --i) {
            // Each condition draws a new number: a third of the changes are adds, a third
            // modifications, one in sixty a clear and the rest deletions. Clears are kept rare
            // because each one empties the list that the other changes work on.
            const JournalChange change = random() % 3 == 0    ? Add(line())
                                         : random() % 2 == 0  ? Modify(line(), line())
                                         : random() % 20 == 0 ? Clear()
                                                              : Delete(line());
            content.changes.push_back(change);
            // Found before the switch changes the list. Only Modify and Delete may use it: an Add
            // can move the vector's storage, after which the iterator is no longer valid.
            const auto first = std::find(expected.begin(), expected.end(), change.before);
            switch (change.kind) {
            case Kind::Add:
                expected.push_back(change.after);
                break;
            case Kind::Modify:
                if (first != expected.end())
                    *first = change.after;
                else
                    expected.push_back(change.after);
                break;
            case Kind::Delete:
                if (first != expected.end())
                    expected.erase(first);
                break;
            case Kind::Clear:
                expected.clear();
                break;
            }
        }
        // Stops at the first round that differs, as the rest would only bury it.
        ASSERT_EQ(Replayed(content, loaded), expected) << "round " << round;
    }
}

TEST(JournalPlace, TheFolderFollowsTheStateHome) {
    // Both values are passed as arguments, so the test need not touch the environment of the
    // process. A state home that is not set, or is not an absolute path, gives way to .local/state
    // in the home folder; with neither there is no folder to name.
    struct Case {
        const char* stateHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/state", "/home/ann", "/state/jotwell"},
        {nullptr, "/home/ann", "/home/ann/.local/state/jotwell"},
        {"", "/home/ann", "/home/ann/.local/state/jotwell"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/jotwell"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JournalFolder(c.stateHome, c.home), c.folder)
            << (c.stateHome ? c.stateHome : "-");
}

TEST_F(JournalFiles, OneDatabaseHasOneJournalHoweverItIsReached) {
    fs::create_directories(dir / "notes" / "sub");
    fs::create_directories(dir / "other");
    // This database has a file and new.jw below has none, so the path has to be resolved through
    // the link in both cases, also when there is no file at its end.
    std::ofstream(dir / "notes" / "db.jw") << "";
    fs::create_symlink(dir / "notes", dir / "link");
    const std::string folder = state.string();
    // The last argument is the same in each of these calls, so a different result can come only
    // from the path of the database.
    const auto journal = [&](const fs::path& database) {
        return JournalFile(folder, database.string(), dir.string());
    };
    const std::string db = journal(dir / "notes" / "db.jw");
    EXPECT_EQ(journal(dir / "link" / "db.jw"), db);
    EXPECT_EQ(journal(dir / "notes" / "sub" / ".." / "db.jw"), db);
    EXPECT_EQ(fs::path(db).parent_path(), state);
    // The name begins with the database's own file name, and what follows the dash has to tell
    // apart two databases that are called the same in different folders, as the next check asks.
    EXPECT_TRUE(fs::path(db).filename().string().starts_with("db.jw-")) << db;
    EXPECT_NE(journal(dir / "other" / "db.jw"), db);
    EXPECT_EQ(journal(dir / "notes" / "new.jw"), journal(dir / "link" / "new.jw"))
        << "a database without a file yet";

    // Now the first two arguments stay the same and the folder given last decides: the link and
    // the folder it leads to must give one journal, another folder another.
    const std::string untitled = JournalFile(folder, "", (dir / "notes").string());
    EXPECT_EQ(JournalFile(folder, "", (dir / "link").string()), untitled);
    EXPECT_NE(JournalFile(folder, "", (dir / "other").string()), untitled);
    EXPECT_NE(untitled, db);

    // A long name is cut, whole characters only, and leaves room for the rest.
    std::string longName;
    // Adds a character of two bytes until 250 are reached, 125 characters in all. With the x added
    // below that makes 251, still within the 255 bytes that common Linux file systems allow for a
    // name.
    while (longName.size() < 250)
        longName += "\xc3\xa9";
    const std::string name = fs::path(journal(dir / longName)).filename().string();
    EXPECT_LE(name.size(), 120u);
    // The long name has no dash of its own, so the first dash ends what was kept of it. As each
    // character takes two bytes, an odd length would mean half a character.
    const std::string cut = name.substr(0, name.find('-'));
    EXPECT_EQ(cut.size() % 2, 0u) << "no character cut in two";
    // The names differ only in their last byte, which is lost when they are cut to 120 or less.
    // The part after the dash must therefore come from the full name.
    EXPECT_NE(name, fs::path(journal(dir / (longName + "x"))).filename().string());
}

TEST_F(JournalFiles, ASecondProgramFindsWhatTheFirstDidBeforeItEnded) {
    store.AddNote("Kept", "one");
    store.AddNote("Other", "two");
    // Taken before the journal watches the store: the state that a load would give, and the one
    // that the changes in the journal build on.
    const Lines loaded = records();
    const FileStamp stamp{1, 2, 3, 4};
    {
        Journal journal(report);
        ASSERT_EQ(journal.take(file), Journal::Taken::Yes);
        EXPECT_FALSE(journal.leftover());
        journal.startOver("/notes/db.jw", stamp);
        EXPECT_TRUE(journal.keeping());
        // Set only after startOver(), so that the changes go into a journal that already has its
        // header.
        store.setObserver(&journal);
        store.AddNote("Added", "line 1\r\nline 2");
        modify("Kept", "Kept", "changed");
        remove("Other");
        // Comes after the note commands on purpose: an added or modified note ends the draft, so
        // written any earlier it would be gone from the journal.
        journal.draftChanged({"Half", "written", {}, {true, 4}});

        // While it runs, a second program gets no journal and leaves this one alone.
        const std::string before = ReadAll(file);
        // Both journals live in one process, so the hold must belong to the Journal and not to the
        // process. A POSIX record lock set with fcntl would not refuse the second one here.
        Journal second(report);
        EXPECT_EQ(second.take(file), Journal::Taken::HeldElsewhere);
        EXPECT_FALSE(second.keeping());
        // Without the hold these two must leave the file alone, or a second window would wipe out
        // the first one's work. The bytes are compared right after.
        second.startOver("/elsewhere.jw", {});
        second.remove();
        EXPECT_EQ(ReadAll(file), before);
        // The store outlives the journal, which ends with this block. Left in place, the observer
        // would point to a journal that is gone.
        store.setObserver(nullptr);
    } // the program ends without a word, as a killed one would

    const std::optional<JournalContent> leftover = found();
    ASSERT_TRUE(leftover);
    EXPECT_EQ(leftover->database, "/notes/db.jw");
    EXPECT_EQ(leftover->stamp, stamp);
    EXPECT_EQ(English(leftover->summary()),
              "1 note added, 1 changed, 1 deleted; a note being written");
    EXPECT_EQ(leftover->draft, (JournalDraft{"Half", "written", {}, {true, 4}}));
    // Kept and Other become the changed Kept and Added. Whole lines are compared, time stamps
    // included, so the journal must bring back the record as it was made and not make it anew at
    // recovery.
    EXPECT_EQ(Replayed(*leftover, loaded), records());
    EXPECT_TRUE(reports.empty());

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask leaves just the permission bits. Notes are private: the file is for its owner
    // alone, and so are the folder and the parent that were made for it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(state.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(state.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(JournalFiles, StartingOverResumingAndRemoving) {
    {
        // Each block stands for one run of the program: the journal must be let go at its end
        // before the next one can take it.
        Journal journal(report);
        journal.take(file);
        journal.startOver("/db.jw", {});
        journal.noteAdded("one");
        journal.draftChanged({"T", "b", "one", {}});
    }
    std::ofstream(file, std::ios::app) << "add 9 0"; // torn while it was written
    {
        Journal journal(report);
        journal.take(file);
        // The torn entry at the end must not hide the whole ones before it.
        ASSERT_TRUE(journal.leftover());
        EXPECT_FALSE(journal.keeping()) << "nothing is kept before the owner decides";
        // Tried before resume() and so not written: "lost" is missing from the changes checked
        // below.
        journal.noteAdded("lost");
        journal.resume();
        EXPECT_FALSE(journal.leftover());
        journal.draftEnded(); // the recovered note being written, cancelled
        journal.noteDeleted("one");
    }
    std::optional<JournalContent> leftover = found();
    ASSERT_TRUE(leftover);
    EXPECT_EQ(leftover->changes, (std::vector<JournalChange>{Add("one"), Delete("one")}));
    EXPECT_FALSE(leftover->draft);
    // Equal only if the torn bytes were cut off before the next entry was written. Had they
    // stayed, reading would stop at them and the deletion behind them would be lost.
    EXPECT_EQ(leftover->intact, fs::file_size(file));
    {
        Journal journal(report);
        journal.take(file);
        // Drops the two changes found above along with the old database and stamp, as after a
        // save, when the database itself holds them.
        journal.startOver("/saved.jw", FileStamp{5, 6, 7, 8});
        journal.draftEnded(); // no note is being written: nothing to end
    }
    EXPECT_FALSE(found()) << "a journal started over holds no work";
    // Read straight from the file, since found() gives nothing for a journal with only a header,
    // though the file is there and names its database.
    const std::optional<JournalContent> header = ReadJournalContent(ReadAll(file));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->database, "/saved.jw");
    EXPECT_EQ(header->intact, fs::file_size(file));
    {
        Journal journal(report);
        journal.take(file);
        journal.startOver("/saved.jw", {});
        journal.noteDeleted("x");
        // Removes the file although a change was just written to it. The deletion told afterwards
        // must not bring it back.
        journal.remove();
        EXPECT_FALSE(journal.keeping());
        journal.noteDeleted("y");
    }
    // Looked at before found(), whose take() asks for the same path again.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(found());
    EXPECT_TRUE(reports.empty());
}

TEST_F(JournalFiles, AFailureIsToldOnceAndWhatWasKeptStaysWhole) {
    struct Case {
        const char* what;
        // The number of the write, counted from 1, that is to fail; 0 fails none. With one write
        // for the header and one for each entry, the third is that of note B, so only A is kept.
        int failWrite;
        int failDataSync;
        int error;
        const char* reason;
    } cases[] = {
        // The header is the first write and sync; then one of each per entry.
        {"the disk fills", 3, 0, ENOSPC, "Disk full"},
        {"the disk fails", 0, 3, EIO, "Disk error"},
        {"the header can't be written", 1, 0, EROFS, "File access denied"},
    };
    for (const Case& c : cases) {
        fs::remove_all(state);
        reports.clear();
        // New for each case, so that its counts start afresh, and declared before the journal that
        // works through it, so that it is still there when the journal ends.
        FailingOps ops;
        ops.failWriteNumber = c.failWrite;
        ops.writeError = c.error;
        ops.failDataSyncNumber = c.failDataSync;
        ops.fsyncError = c.error;
        Journal journal(report, ops);
        ASSERT_EQ(journal.take(file), Journal::Taken::Yes);
        journal.startOver("/db.jw", {});
        // Done before the observer is set: a clear written to the journal would shift the numbers
        // of the writes and syncs, and the wrong note would fail.
        store.ClearNotes();
        store.setObserver(&journal);
        store.AddNote("A", "a");
        store.AddNote("B", "b");
        store.AddNote("C", "c");
        // B fails, and C after it must neither be kept nor told of. In the last case the header
        // already failed, and none of the three notes may add a report.
        EXPECT_EQ(reports, Lines{c.reason}) << c.what;
        EXPECT_FALSE(journal.keeping()) << c.what;
        EXPECT_EQ(store.records().count(), 3) << "the notes go on";
        const std::optional<JournalContent> kept = ReadJournalContent(ReadAll(file));
        if (c.failWrite == 1) {
            EXPECT_FALSE(kept) << c.what;
        } else {
            ASSERT_TRUE(kept) << c.what;
            EXPECT_EQ(kept->changes.size(), 1u) << c.what;
            // In the case of the failed sync, B's bytes were already written when the error came,
            // so they have to be taken off the file again.
            EXPECT_EQ(kept->intact, fs::file_size(file)) << c.what << ": no torn entry";
        }

        // After a save the journal starts over: it keeps changes again, and a new failure is
        // told again.
        journal.startOver("/db.jw", {});
        EXPECT_TRUE(journal.keeping()) << c.what;
        store.AddNote("D", "d");
        // Set while the journal is in use: writes counts those done so far, so one more is the
        // next, that of note E. The note D before it went through.
        ops.failWriteNumber = ops.writes + 1;
        store.AddNote("E", "e");
        EXPECT_EQ(reports.size(), 2u) << c.what;
        // The journal ends with this round while the store goes on to the next, where ClearNotes()
        // would otherwise call an observer that is gone.
        store.setObserver(nullptr);
    }
}

TEST_F(JournalFiles, AJournalThatCannotBeHadIsToldAndTheNotesGoOn) {
    // A plain file in the place of a folder, so the folder below it can't be made. The report
    // names that folder, not the journal.
    std::ofstream(dir / "file") << "";
    const std::string underAFile = (dir / "file" / "jotwell" / "db.journal").string();
    Journal journal(report);
    EXPECT_EQ(journal.take(underAFile), Journal::Taken::Failed);
    EXPECT_EQ(reports, Lines{"A file where a folder was expected (" + (dir / "file").string() +
                             "/jotwell)"});

    FailingOps ops;
    ops.failOpenWith = EACCES;
    Journal refused(report, ops);
    EXPECT_EQ(refused.take(file), Journal::Taken::Failed);
    EXPECT_EQ(reports.back(), "File access denied (" + file + ")");

    std::ofstream(file) << JournalFirstLine;
    FailingOps unreadable;
    // The first line written above gives this take something to read, and the first read is the
    // one that fails: a journal that can't be read is Failed, not treated as empty.
    unreadable.failPreadNumber = 1;
    Journal broken(report, unreadable);
    EXPECT_EQ(broken.take(file), Journal::Taken::Failed);
    EXPECT_EQ(reports.back(), "Disk error (" + file + ")");

    // A journal that was not taken stays silent from here on: neither starting over nor the added
    // note may tell of the failure again.
    refused.startOver("/db.jw", {});
    store.setObserver(&refused);
    store.AddNote("A", "a");
    EXPECT_EQ(store.records().count(), 1);
    // One report for each of the three takes that failed, and none since.
    EXPECT_EQ(reports.size(), 3u);
}

// The entries' checksum is zlib's CRC-32, whatever the length and however the bytes are split.
TEST(Crc32, GivesZlibsChecksum) {
    EXPECT_EQ(Crc32(""), 0u);
    // The usual check value of this CRC, which would differ with another polynomial, bit order or
    // final inversion.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // The cast keeps the low eight bits, so the values run past 127 and come round: i = 36 gives
    // 252 + 12 = 264 and so byte 8. Bytes with the top bit set must not be taken as negative
    // numbers.
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>(i * 7 + i / 3);
    for (const std::size_t split : {0u, 1u, 7u, 8u, 13u, 999u}) {
        const std::string_view all(bytes);
        // The checksum of the first part is handed on as the second argument, which must give the
        // same as one pass over the whole. A split at 0 has nothing in the first part, and one at
        // 999 leaves a single byte for the second.
        EXPECT_EQ(Crc32(all.substr(split), Crc32(all.substr(0, split))), Crc32(all)) << split;
    }
}
