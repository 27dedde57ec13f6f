// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteEdit.h"
#include "FakeViews.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Two notes, "Bravo" and "alpha", their titles in the list.
struct Notes {
    // Members are built in the order they are declared, so views must stand before the store that
    // is given it, and the store before the edit that works on it.
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};
    NoteEdit edit{store};

    Notes() {
        // A note is a record and a title entry, added separately here. Bravo becomes record 0 and
        // alpha record 1, the order in which records() lists them.
        for (const char* line : {"Bravo~02/02/2002 - 02:02:02~second~", "alpha~1~first~"}) {
            store.records().append(line);
            store.titles().add(ExtractField(line, 1));
        }
    }
    // The title must be in the list: positionsOf would otherwise give nothing for front() to take.
    // Of several entries with one title the first is selected.
    void select(std::string_view title) {
        store.titles().select(store.titles().positionsOf(title).front());
    }
    // Gives each record as title|body in the order of the records. The second field, the date, is
    // left out, so the expectations don't depend on it.
    std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (int i = 0; i < store.records().count(); ++i)
            out.push_back(ExtractField(store.records()[i], 1) + "|" +
                          ExtractField(store.records()[i], 3));
        return out;
    }
};

// Notes is a struct apart from the fixture so that a test can also make further, untouched stores
// of its own, as the table of save rules does for each case.
struct Edit : testing::Test, Notes {};

// Shows rows one to one with the title positions, as an unfiltered list does.
struct AllRows : ShownRows {
    // The test sets this to the number of rows left after the delete. A row past the end falls
    // back to the last one: with count 1, row 1 gives position 0, and with count 0, row 0 gives
    // -1, no entry.
    int count = 0;
    int rowOf(int position) const override { return position; }
    int positionOf(int row) const override { return row < count ? row : count - 1; }
};

using Records = std::vector<std::string>;
using Text = std::optional<std::string>;

} // namespace

TEST_F(Edit, TheSaveRulesDecideWhatANoteMayBe) {
    // A title or body of nullopt is a text that the encoding can't hold. The table also fixes
    // which rule wins when two apply, and that a title already there, compared without regard to
    // case and outer blanks, is refused to a new note but not to a changed one.
    const struct {
        const char* what;
        bool modify; // of "alpha", else a new note
        Text title, body;
        SaveRefusal refusal;
    } cases[] = {
        {"a new note", false, "charlie", "third", SaveRefusal::None},
        {"a title of blanks", false, " \t ", "body", SaveRefusal::Blank},
        {"a body of blanks", false, "title", "  ", SaveRefusal::Blank},
        {"blanks go before what the encoding can't hold", false, std::nullopt, " ",
         SaveRefusal::Blank},
        {"a title the encoding can't hold", false, std::nullopt, "body", SaveRefusal::NotHeld},
        {"a body the encoding can't hold", true, "alpha", std::nullopt, SaveRefusal::NotHeld},
        {"a tilde in the title", false, "a~b", "body", SaveRefusal::NotStorable},
        {"a tilde in the body", true, "alpha", "x~y", SaveRefusal::NotStorable},
        {"Ctrl-Z", false, "title", "a\x1a", SaveRefusal::NotStorable},
        {"a lone carriage return", false, "title", "a\rb", SaveRefusal::NotStorable},
        {"a caret in the body", true, "alpha", "2^10", SaveRefusal::NotStorable},
        {"a caret in a title, kept as typed", false, "x^2", "squared", SaveRefusal::None},
        {"a new note of a title there already", false, " BRAVO ", "x", SaveRefusal::Duplicate},
        {"a change keeping its title", true, "alpha", "changed", SaveRefusal::None},
        {"a change to another note's title", true, "Bravo", "changed", SaveRefusal::None},
    };
    for (const auto& c : cases) {
        // Saves that are accepted change the store, so each case gets its own, with alpha selected
        // for the cases that modify.
        Notes fresh;
        fresh.select("alpha");
        if (c.modify)
            ASSERT_EQ(fresh.edit.startModify(32767), NoteEdit::Start::Started) << c.what;
        else
            fresh.edit.startNew();
        // Taken after the edit has started, so that the comparison below shows what save alone
        // did.
        const Records before = fresh.records();
        EXPECT_EQ(fresh.edit.save(c.title, c.body), c.refusal) << c.what;
        if (c.refusal != SaveRefusal::None) {
            // A refusal must leave no trace: the records stay as they were and the store isn't
            // marked as changed, so nothing new would need saving.
            EXPECT_EQ(fresh.records(), before) << c.what;
            EXPECT_FALSE(fresh.store.changed()) << c.what;
        } else if (c.modify) {
            // The changed note keeps its place as record 1 even when it takes the title of record
            // 0, which gives Bravo|second and then Bravo|changed.
            EXPECT_EQ(fresh.records(), (Records{"Bravo|second", *c.title + "|" + *c.body}))
                << c.what;
            EXPECT_EQ(fresh.views.viewer, *c.body) << c.what << ": the changed note is shown";
        } else {
            // A new note is appended after the records already there, and its title is stored as
            // typed, caret included.
            EXPECT_EQ(fresh.records().back(), *c.title + "|" + *c.body) << c.what;
        }
    }
    EXPECT_EQ(RefusalText(SaveRefusal::Duplicate), "This note allready exists!!!");
    EXPECT_TRUE(RefusalText(SaveRefusal::NotHeld).empty()) << "its text names the characters";
}

TEST_F(Edit, ARefusedCharacterIsNamedAndFoundInItsField) {
    edit.startNew();
    // The caret in the title is accepted and the one in the body is refused. The offset counts
    // from the start of the body, the line break as two: 2, CR, LF, 1 and 0 come before it, so it
    // is 5.
    ASSERT_EQ(edit.save("x^2", "2\r\n10^3"), SaveRefusal::NotStorable);
    EXPECT_TRUE(edit.unstorable().inBody);
    EXPECT_EQ(edit.unstorable().offset, 5u);
    EXPECT_EQ(UnstorableText(edit.unstorable()),
              "The body can't hold \"^\": the file keeps the body's line breaks as \"^\".");
    // Both fields hold a tilde here, yet one place is reported, and it replaces the one left by
    // the save before.
    ASSERT_EQ(edit.save("a~b", "x~y"), SaveRefusal::NotStorable);
    EXPECT_FALSE(edit.unstorable().inBody) << "the title comes first";
    EXPECT_EQ(UnstorableText(edit.unstorable()),
              "The title can't hold \"~\": the file separates a note's fields with it.");
}

TEST_F(Edit, OnlyASelectedNoteTheEditorsHoldWholeIsModified) {
    // Without a selection there is no note to put in the editors, and the edit must not be left in
    // the modifying state.
    EXPECT_EQ(edit.startModify(32767), NoteEdit::Start::NoSelection);
    EXPECT_FALSE(edit.modifying());

    select("alpha");
    // The argument is the most UTF-16 units that the title editor takes. A start that succeeds
    // fills both editors from the record.
    EXPECT_EQ(edit.startModify(32767), NoteEdit::Start::Started);
    EXPECT_TRUE(edit.modifying());
    EXPECT_EQ(views.titleEditor, "alpha");
    EXPECT_EQ(views.bodyEditor, "first");

    // Four bytes, one character but two UTF-16 units: a title editor of 5 units holds two of
    // them, not three.
    const std::string wide = "\xf0\x9f\x98\x80";
    for (const auto& [title, fits] : {std::pair{wide + wide, true}, {wide + wide + wide, false}}) {
        Notes other;
        other.store.records().append(title + "~1~body~");
        other.store.titles().add(title);
        other.select(title);
        EXPECT_EQ(other.edit.startModify(5),
                  fits ? NoteEdit::Start::Started : NoteEdit::Start::TooLong);
    }
    Notes huge;
    // The title of four letters fits easily, so it is the body of 16777217 bytes, one over 16 MiB,
    // that makes the note too long.
    huge.store.records().append("huge~1~" + std::string((16 << 20) + 1, 'x') + "~");
    huge.store.titles().add("huge");
    huge.select("huge");
    EXPECT_EQ(huge.edit.startModify(32767), NoteEdit::Start::TooLong);
    // A refused start must not count as modifying, or a later save would be taken for a change to
    // a note that was never opened.
    EXPECT_FALSE(huge.edit.modifying());
}

TEST_F(Edit, TheDraftNamesTheNoteItModifiesAndComesBackAsIt) {
    edit.startNew();
    // The draft of a new note names no record, which is how restore can tell it from the draft of
    // a change.
    EXPECT_EQ(edit.draft("t", "b"), (JournalDraft{"t", "b", std::nullopt, {}}));
    select("Bravo");
    ASSERT_EQ(edit.startModify(32767), NoteEdit::Start::Started);
    const JournalDraft draft = edit.draft("Bravo", "more");
    // The note is named by its whole line as stored, date and old body included, not by its title
    // or by the text typed so far.
    EXPECT_EQ(draft.modifies, "Bravo~02/02/2002 - 02:02:02~second~");

    // A second edit on the same store stands in for the one that gets the draft back. It has to
    // find the note through the draft alone, as it shares no state with the first.
    NoteEdit restored{store};
    EXPECT_TRUE(restored.restore(draft));
    EXPECT_EQ(restored.save("Bravo", "more"), SaveRefusal::None);
    // The save went into record 0 instead of adding a third, so the restored draft was tied to its
    // note again.
    EXPECT_EQ(records(), (Records{"Bravo|more", "alpha|first"}));
    // The save replaced the line that the draft names, so no record matches it any more. The text
    // then counts as a new note and can't overwrite the later change.
    EXPECT_FALSE(restored.restore(draft)) << "its note changed since: a new note";
    EXPECT_FALSE(restored.modifying());
}

TEST_F(Edit, ADeleteSelectsTheEntryThatTakesItsRow) {
    AllRows rows;
    EXPECT_FALSE(edit.deleteSelected(rows)) << "nothing selected";
    select("alpha");
    // Set before the call because the rows are asked about once the entry is gone, when one is
    // left.
    rows.count = 1; // after the delete
    ASSERT_TRUE(edit.deleteSelected(rows));
    EXPECT_EQ(records(), (Records{"Bravo|second"}));
    // Bravo is now the one entry, at position 0, and its body is shown at once.
    EXPECT_EQ(store.titles().selected(), 0);
    EXPECT_EQ(views.viewer, "second");
    // Bravo is already selected by the delete before, so no select is needed. With no rows left
    // positionOf gives -1, and the selection is cleared.
    rows.count = 0;
    ASSERT_TRUE(edit.deleteSelected(rows));
    EXPECT_EQ(store.titles().selected(), -1);
    EXPECT_EQ(store.records().count(), 0);
}
