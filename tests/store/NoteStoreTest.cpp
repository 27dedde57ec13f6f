// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteStore.h"
#include "FakeViews.h"
#include "HeardChanges.h"
#include "HeldBlock.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a new store with fake views that record what is written to them. Tests fill the
// lists through addRecord and then call the store's own commands.
struct Store : testing::Test {
    // Declared before the store, which is built on it, so that it is also destroyed after the
    // store.
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};

    // Fills both lists directly instead of through AddNote, so a test can choose the time stamp
    // and the store doesn't count the line as a change. Each record needs its one title entry, so
    // the two calls belong together.
    void addRecord(const std::string& line) {
        store.records().append(line);
        store.titles().add(ExtractField(line, 1));
    }
    // The titles in list order, which is the sorted one and may differ from the order of the
    // records.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (int i = 0; i < store.titles().count(); ++i)
            out.emplace_back(store.titles()[i]);
        return out;
    }
};

using Titles = std::vector<std::string>;

} // namespace

TEST_F(Store, TitlesSortCaseInsensitivelyAndEqualOnesGoAfter) {
    for (const char* title : {"banana", "Apple", "cherry", "apple", "APPLE", "", "  lead"})
        store.titles().add(title);
    // The three spellings of apple compare equal and stay in the order they were added. Leading
    // blanks count, so the title with two of them sorts ahead of the letters.
    EXPECT_EQ(titles(), (Titles{"", "  lead", "Apple", "apple", "APPLE", "banana", "cherry"}));

    // Loading sorts the whole list at once, and equal titles must still keep their order: b before
    // B, a before A. The accented title starts with byte 0xC3 and would follow z in a comparison
    // of bytes; the collator puts it next to ete.
    const HeldBlock loaded({"b", "B", "a", "\xc3\xa9t\xc3\xa9", "ete", "A", "z"});
    store.titles().assign(loaded.lines, loaded.bytes);
    EXPECT_EQ(titles(), (Titles{"a", "A", "b", "B", "ete", "\xc3\xa9t\xc3\xa9", "z"}));
    EXPECT_EQ(store.titles().selected(), -1);
}

TEST_F(Store, AddNoteAppendsTheRecordAndLeavesSelectionAndViews) {
    addRecord("B~01/01/2001 - 00:00:00~b~");
    store.titles().select(0);
    // Set to 0 after the selection is made, so that only writes made by AddNote are counted.
    views.writes = 0;
    store.AddNote(" A title ", "line 1\r\nline 2");
    ASSERT_EQ(store.records().count(), 2);
    const std::string line(store.records()[1]);
    EXPECT_EQ(ExtractField(line, 1), " A title ");
    // The time is that of the call, so only its length is checked: 10 characters of date, 3 of
    // separator and 8 of time make 21.
    EXPECT_EQ(ExtractField(line, 2).size(), 21u);
    EXPECT_EQ(ExtractField(line, 3), "line 1^line 2");
    EXPECT_EQ(line.back(), '~');
    EXPECT_EQ(titles(), (Titles{" A title ", "B"}));
    // The new title sorts before B, which moves from entry 0 to entry 1, and the selection must go
    // with it.
    EXPECT_EQ(store.titles().selected(), 1) << "the selected entry moves with its title";
    EXPECT_EQ(views.writes, 0);
}

// Two records share the title Alpha, so the title alone doesn't say which entry belongs to record
// 0. The selected entry is renamed if it has the old title, else the first entry that has it. The
// sorted entries are Alpha, Alpha, Beta: selecting 1 renames the second, while 2 is Beta and so
// the first is renamed.
TEST_F(Store, ReplaceNoteRenamesTheChosenEntryOnlyInPlace) {
    struct Case {
        int selected;
        Titles titles;
    } cases[] = {
        {1, {"Alpha", "Zulu", "Beta"}}, // the entry the user chose
        {2, {"Zulu", "Alpha", "Beta"}}, // another title chosen: the first of the old title
        {-1, {"Zulu", "Alpha", "Beta"}},
    };
    for (const Case& c : cases) {
        store.ClearNotes();
        addRecord("Alpha~01/01/2001 - 00:00:00~a~");
        addRecord("Beta~01/01/2001 - 00:00:00~b~");
        addRecord("Alpha~02/02/2002 - 00:00:00~a2~");
        // Selected only after the records are added, since an insertion can move the selection.
        store.titles().select(c.selected);
        store.ReplaceNote(0, "Zulu", "new\r\nbody");
        EXPECT_EQ(titles(), c.titles) << "one entry per record, left out of order until the "
                                         "next load; selected "
                                      << c.selected;
        EXPECT_EQ(ExtractField(store.records()[0], 1), "Zulu");
        EXPECT_EQ(ExtractField(store.records()[0], 3), "new^body");
        EXPECT_NE(ExtractField(store.records()[0], 2), "01/01/2001 - 00:00:00");
        // The record is chosen by its index, so the other record of the same title keeps its own.
        EXPECT_EQ(ExtractField(store.records()[2], 1), "Alpha");
    }
}

TEST_F(Store, KnowsWhetherTheListsChangedSinceTheyWereLoadedOrSaved) {
    EXPECT_FALSE(store.changed());
    // Lambdas without captures convert to plain function pointers, which lets three different ones
    // share a vector.
    for (auto change : std::vector<void (*)(NoteStore&)>{
             [](NoteStore& s) { s.AddNote("new", "body"); },
             [](NoteStore& s) { s.ReplaceNote(0, "other", "body"); },
             [](NoteStore& s) { s.DeleteNote(0, 0); },
         }) {
        store.ClearNotes();
        addRecord("A~~a~");
        // Neither clearing nor filling the lists directly counts as a change, so what follows is
        // due to the one command under test.
        EXPECT_FALSE(store.changed());
        change(store);
        EXPECT_TRUE(store.changed());
        store.markUnchanged();
        EXPECT_FALSE(store.changed());
    }
}

TEST_F(Store, DeleteNoteRemovesRecordAndEntry) {
    addRecord("A~~a~");
    addRecord("B~~b~");
    // Takes the record's index and the title entry's index separately, because records keep their
    // own order while titles are sorted. Here both happen to be 1.
    store.DeleteNote(1, 1);
    ASSERT_EQ(store.records().count(), 1);
    EXPECT_EQ(store.records()[0], "A~~a~");
    EXPECT_EQ(titles(), (Titles{"A"}));
}

// Blanks at the ends are ignored on both sides, those inside are not: "mi lk" is no duplicate of
// milk. Case is folded for ASCII letters only, so the accented title in capitals counts as a
// different one. The whole title must match, which is why "read" is not found in bread.
TEST_F(Store, DuplicateTitlesIgnoreBlanksAndAsciiCase) {
    addRecord("milk~~~");
    addRecord("\xc3\xa9t\xc3\xa9~~~");
    addRecord(" \tbread ~~~");
    // A title of blanks alone, which is what makes the single blank in the last case a duplicate.
    addRecord("  ~~~");
    struct Case {
        const char* title;
        bool duplicate;
    } cases[] = {{" milk ", true},
                 {"MILK", true},
                 {"\tMiLk\r", true},
                 {"milks", false},
                 {"mi lk", false},
                 {"\xc3\xa9t\xc3\xa9", true},
                 {"\xc3\x89T\xc3\x89", false},
                 {"Bread", true},
                 {"read", false},
                 {" ", true}};
    for (const Case& c : cases)
        EXPECT_EQ(store.IsDuplicateTitle(c.title), c.duplicate) << c.title;
}

// With two records of one title, showing takes the last and editing the first, so the two uses
// must not share one look-up. RecordOf names which of them is wanted.
TEST_F(Store, ShowNoteShowsTheLastRecordAndLoadNoteIntoEditorTheFirst) {
    addRecord("Same~01/01/2001 - 01:01:01~first^body~");
    addRecord("Other~02/02/2002 - 02:02:02~other~");
    addRecord("Same~03/03/2003 - 03:03:03~second~");

    store.ShowNote("Same");
    EXPECT_EQ(views.viewer, "second");
    EXPECT_EQ(views.status[2], "Created / Modified at: 03/03/2003 - 03:03:03");
    // The sorted entries are Other, Same, Same, so the last equal one is entry 2, and the counter
    // shows it from 1 as 3.
    EXPECT_EQ(store.titles().selected(), 2) << "the last equal entry stays selected";
    EXPECT_EQ(views.status[1], "Record: 3 / 3");

    EXPECT_EQ(store.recordOf("Same", NoteStore::RecordOf::Shown), 2);
    EXPECT_EQ(store.recordOf("Same", NoteStore::RecordOf::Edited), 0);
    store.LoadNoteIntoEditor(0);
    EXPECT_EQ(views.titleEditor, "Same");
    EXPECT_EQ(views.bodyEditor, "first\r\nbody");
    EXPECT_EQ(views.status[2], "Created / Modified at: 01/01/2001 - 01:01:01");

    // A marker text: if it is still there afterwards, the failed look-up wrote nothing to the
    // viewer.
    views.viewer = "kept";
    store.ShowNote("same");
    EXPECT_EQ(views.viewer, "kept") << "titles match exactly";
    EXPECT_EQ(store.recordOf("missing", NoteStore::RecordOf::Edited), -1);
    EXPECT_EQ(store.recordAt(-1, NoteStore::RecordOf::Shown), -1) << "no selection";
}

TEST_F(Store, SearchLooksAtTheWholeRecordLineAndShowsTheLastMatch) {
    addRecord("Bread~03/04/2003 - 09:05:07~milk^bread~");
    addRecord("Apple~04/05/2004 - 10:00:00~pie~");
    addRecord("Cake~05/06/2005 - 11:00:00~flour, MILK~");

    // Both Bread and Cake hold the word, in different case; the later record wins.
    EXPECT_TRUE(store.SearchNotes("MILK"));
    EXPECT_EQ(views.viewer, "flour, MILK");
    EXPECT_EQ(titles()[store.titles().selected()], "Cake");
    EXPECT_EQ(views.status[1], "Record: 3 / 3");

    // The search reads the line as stored, where ^ stands for a line break, so a match can run
    // across two lines of the body. The viewer still gets a real line break.
    EXPECT_TRUE(store.SearchNotes("K^B"));
    EXPECT_EQ(views.viewer, "milk\r\nbread");
    // Found in the time stamp of Apple alone; its title and body don't have it.
    EXPECT_TRUE(store.SearchNotes("2004"));
    EXPECT_EQ(views.viewer, "pie");
    EXPECT_TRUE(store.SearchNotes("~"));
    EXPECT_EQ(views.viewer, "flour, MILK");

    views.viewer = "unchanged";
    EXPECT_FALSE(store.SearchNotes("NOTHING"));
    EXPECT_EQ(views.viewer, "unchanged");
}

TEST_F(Store, CounterShowsSelectedPositionAndRecordCount) {
    store.UpdateCounter();
    // With nothing selected the index is -1, and adding 1 gives the 0 shown.
    EXPECT_EQ(views.status[1], "Record: 0 / 0");
    addRecord("A~~~");
    addRecord("B~~~");
    store.titles().select(1);
    store.UpdateCounter();
    EXPECT_EQ(views.status[1], "Record: 2 / 2");
}

TEST_F(Store, TellsItsObserverEachChangeAsWholeLines) {
    HeardChanges heard;
    addRecord("A~01/01/2001 - 00:00:00~a~");
    store.setObserver(&heard);
    store.AddNote("B", "b");
    // Copied while the record exists, because it is deleted below and its text is still needed for
    // the comparison.
    const std::string added(store.records()[1]);
    store.ReplaceNote(0, "C", "c");
    const std::string replaced(store.records()[0]);
    // The entry is looked up, as a renamed title stays where it was: the list now reads C, B.
    store.DeleteNote(1, store.titles().positionsOf("B").front());
    store.ClearNotes();
    // The store outlives this local observer, so it is detached before the test returns; the note
    // added next must go unheard.
    store.setObserver(nullptr);
    store.AddNote("unheard", "x");
    EXPECT_EQ(heard.told,
              (std::vector<std::string>{"+" + added, "A~01/01/2001 - 00:00:00~a~>" + replaced,
                                        "-" + added, "clear"}));
}

// A line replaced or deleted goes at once: whoever reads the lines elsewhere (the filter's
// thread) is told before each change, while every line is still there, undo and redo included.
TEST(NoteStoreChanges, TellTheViewsBeforeALineGoes) {
    struct Watching : FakeViews {
        // Null until the store exists, because the store needs the views first. No change may
        // therefore be told while the store is being built.
        const NoteStore* store = nullptr;
        std::vector<std::string> told; // the lines as they were when told
        void notesChanging() override {
            std::string lines;
            for (int i = 0; i < store->records().count(); ++i)
                lines += std::string(store->records()[i]) + "|";
            told.push_back(lines);
        }
    } views;
    NoteStore store(views, MakeCollator(""));
    views.store = &store;
    store.AddNote("alpha", "one");
    const std::string alpha(store.records()[0]);
    store.ReplaceNote(0, "alpha", "two");
    const std::string changed(store.records()[0]);
    store.DeleteNote(0, 0);
    ASSERT_TRUE(store.Undo());
    // One text for each of the four changes, taken just before it: nothing before the add, the old
    // line before the replacement, the new one before the deletion, and nothing again before the
    // undo.
    EXPECT_EQ(views.told, (std::vector<std::string>{"", alpha + "|", changed + "|", ""}));
}
