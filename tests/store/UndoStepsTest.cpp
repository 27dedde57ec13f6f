// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"
#include "FakeViews.h"
#include "HeardChanges.h"
#include "JournalContent.h"
#include "NoteStore.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// What the store is told to do: a note command on a title-list entry (its first record, as the
// edit page takes it) or on a record, an undo or a redo, or a wholesale change of the notes.
struct Op {
    enum Kind { Add, Modify, Delete, Undo, Redo, Load, Replay, Clear } kind;
    int at = 0;          // the record modified or deleted
    std::string title{}; // the title added or given by a modification
};

// The notes as plain record lines: every state a command made, and which one is shown. An undo
// goes back one state, a redo forward one, and a new command forgets those ahead.
struct Model {
    std::vector<Lines> states;
    std::size_t now = 0;
    // Whether a modification changed a title since the notes were loaded: the entry renamed in
    // place leaves the list out of order until the next load.
    bool renamed = false;

    const Lines& lines() const { return states[now]; }
    void made(Lines lines) {
        states.resize(now + 1);
        states.push_back(std::move(lines));
        ++now;
    }
    void replaced(Lines lines) {
        states = {std::move(lines)};
        now = 0;
        renamed = false;
    }
};

Lines RecordsOf(const NoteStore& store) {
    Lines lines;
    for (int i = 0; i < store.records().count(); ++i)
        lines.emplace_back(store.records()[i]);
    return lines;
}

struct Undo : testing::Test {
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    Model model;
    std::vector<std::string> news; // what each undo and redo said, "" for nothing done

    void load(const Lines& lines) {
        ShowDatabase(store,
                     DatabaseOfLines("", {lines.begin(), lines.end()}, store.titles().collator()));
        model.replaced(lines);
    }

    int entryOf(int record) const {
        return store.titles().positionsOf(FieldView(store.records()[record], 1)).front();
    }

    void run(const Op& op) {
        Lines lines = model.lines();
        switch (op.kind) {
        case Op::Add:
            store.AddNote(op.title, "body of " + op.title);
            lines.emplace_back(store.records()[store.records().count() - 1]);
            model.made(std::move(lines));
            break;
        case Op::Modify: {
            const std::string old = ExtractField(lines[op.at], 1);
            store.ReplaceNote(op.at, op.title, "changed " + std::to_string(model.states.size()));
            lines[op.at] = store.records()[op.at];
            model.renamed = model.renamed || op.title != old;
            model.made(std::move(lines));
            break;
        }
        case Op::Delete:
            store.DeleteNote(op.at, entryOf(op.at));
            lines.erase(lines.begin() + op.at);
            model.made(std::move(lines));
            break;
        case Op::Undo:
        case Op::Redo: {
            const std::optional<Message> said = op.kind == Op::Undo ? store.Undo() : store.Redo();
            news.push_back(said ? English(*said) : "");
            const bool can =
                op.kind == Op::Undo ? model.now > 0 : model.now + 1 < model.states.size();
            ASSERT_EQ(said.has_value(), can);
            if (!can)
                break;
            if (op.kind == Op::Undo)
                --model.now;
            else
                ++model.now;
            expectShownIsSelected();
            break;
        }
        case Op::Load:
            load(lines);
            break;
        case Op::Replay:
            JournalContent{
                "", std::nullopt, {{JournalChange::Kind::Add, "", op.title + "~"}}, {}, 0}
                .replay(store);
            lines.push_back(op.title + "~");
            model.replaced(std::move(lines));
            break;
        case Op::Clear:
            store.ClearNotes();
            model.replaced({});
            break;
        }
        expectModel();
    }

    // The records are the model's, the title list holds exactly their titles (in order unless a
    // title was renamed in place), and the steps left are the model's.
    void expectModel() {
        ASSERT_EQ(RecordsOf(store), model.lines());
        const Collator& collator = store.titles().collator();
        const auto before = [&](const std::string& a, const std::string& b) {
            const int c = collator.compare(a, b);
            return c != 0 ? c < 0 : a < b;
        };
        Lines listed;
        for (int position = 0; position < store.titles().count(); ++position)
            listed.emplace_back(store.titles()[position]);
        if (!model.renamed) {
            ASSERT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                                       [&](const std::string& a, const std::string& b) {
                                           return collator.compare(a, b) < 0;
                                       }));
        }
        Lines want;
        for (const std::string& line : model.lines())
            want.emplace_back(FieldView(line, 1));
        std::sort(want.begin(), want.end(), before);
        std::sort(listed.begin(), listed.end(), before);
        ASSERT_EQ(listed, want);
        ASSERT_EQ(store.canUndo(), model.now > 0);
        ASSERT_EQ(store.canRedo(), model.now + 1 < model.states.size());
    }

    void expectShownIsSelected() {
        const int selected = store.titles().selected();
        if (selected < 0)
            return;
        const int shown = store.recordAt(selected, NoteStore::RecordOf::Shown);
        ASSERT_GE(shown, 0);
        EXPECT_EQ(views.viewer, DecodeBody(FieldView(store.records()[shown], 3)));
    }
};

const Lines Loaded = {"alpha~01/01/2001 - 01:01:01~first~", "bravo~02/02/2002 - 02:02:02~second~",
                      "charlie~03/03/2003 - 03:03:03~third~"};
const Lines Duplicates = {"dup~01/01/2001 - 01:01:01~one~", "other~01/01/2001 - 01:01:01~x~",
                          "dup~02/02/2002 - 02:02:02~two~", "dup~03/03/2003 - 03:03:03~three~"};

} // namespace

TEST_F(Undo, Sequences) {
    const Op undo{Op::Undo};
    const Op redo{Op::Redo};
    struct Case {
        const char* name;
        Lines loaded;
        std::vector<Op> ops;
        std::vector<std::string> news;
        std::optional<Lines> want; // none: as the model says, with lines made just now
        std::string selected;      // the title selected at the end
    } cases[] = {
        {"a deleted note comes back at its place",
         Loaded,
         {{Op::Delete, 1}, undo},
         {"Deleted note \"bravo\" restored."},
         Loaded,
         "bravo"},
        {"a modified note comes back with its time stamp",
         Loaded,
         {{Op::Modify, 0, "zulu"}, undo},
         {"Change of \"alpha\" undone."},
         Loaded,
         "alpha"},
        {"an added note goes",
         Loaded,
         {{Op::Add, 0, "delta"}, undo},
         {"New note \"delta\" removed."},
         Loaded,
         "charlie"},
        {"redo deletes again",
         Loaded,
         {{Op::Delete, 0}, undo, redo},
         {"Deleted note \"alpha\" restored.", "Note \"alpha\" deleted again."},
         Lines{Loaded[1], Loaded[2]},
         "bravo"},
        {"redo brings back the line the command made",
         Loaded,
         {{Op::Add, 0, "delta"}, {Op::Modify, 3, "echo"}, undo, undo, redo, redo},
         {"Change of \"delta\" undone.", "New note \"delta\" removed.",
          "New note \"delta\" added again.", "Change of \"echo\" made again."},
         std::nullopt,
         "echo"},
        {"a new command after undos drops the redo steps",
         Loaded,
         {{Op::Delete, 1}, {Op::Delete, 0}, undo, undo, {Op::Delete, 2}, redo},
         {"Deleted note \"alpha\" restored.", "Deleted note \"bravo\" restored.", ""},
         Lines{Loaded[0], Loaded[1]},
         "bravo"},
        {"one of several notes of a title",
         Duplicates,
         {{Op::Delete, 2}, {Op::Modify, 2, "dup"}, {Op::Modify, 0, "renamed"}, undo, undo, undo},
         {"Change of \"dup\" undone.", "Change of \"dup\" undone.",
          "Deleted note \"dup\" restored."},
         Duplicates,
         "dup"},
        {"nothing to undo or redo", Loaded, {undo, redo}, {"", ""}, Loaded, "alpha"},
        {"a load forgets the steps",
         Loaded,
         {{Op::Delete, 1}, {Op::Load}, undo},
         {""},
         Lines{Loaded[0], Loaded[2]},
         "alpha"},
        {"a replayed journal forgets the steps",
         Loaded,
         {{Op::Delete, 1}, {Op::Replay, 0, "delta"}, undo},
         {""},
         Lines{Loaded[0], Loaded[2], "delta~"},
         "alpha"},
        {"a clear forgets the steps",
         Loaded,
         {{Op::Add, 0, "delta"}, {Op::Clear}, undo, redo},
         {"", ""},
         Lines{},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        news.clear();
        load(c.loaded);
        for (const Op& op : c.ops) {
            run(op);
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(news, c.news);
        if (c.want) {
            EXPECT_EQ(RecordsOf(store), *c.want);
        }
        const int selected = store.titles().selected();
        EXPECT_EQ(selected < 0 ? "" : std::string(store.titles()[selected]), c.selected);
    }
}

// Thousands of commands, undos and redos on notes whose titles repeat, each checked against the
// model: with modifications that keep their note's title, and with some that change it.
TEST_F(Undo, RandomCommandsUndosAndRedos) {
    std::mt19937 random(2024);
    const Lines titles = {"a", "A", "b", "shop", "Shop", "\xc3\xa9t\xc3\xa9", "zz", ""};
    for (const bool renames : {false, true}) {
        SCOPED_TRACE(renames ? "renames" : "no renames");
        Lines loaded;
        for (int i = 0; i < 40; ++i)
            loaded.push_back(titles[random() % titles.size()] + "~01/01/2001 - 00:00:" +
                             std::to_string(10 + i) + "~body " + std::to_string(i) + "~");
        load(loaded);
        for (int step = 0; step < 3000; ++step) {
            const int count = store.records().count();
            const int at = count == 0 ? 0 : static_cast<int>(random() % count);
            const unsigned roll = random() % 20;
            Op op{Op::Undo};
            if (roll < 3 || count == 0)
                op = {Op::Add, 0, titles[random() % titles.size()]};
            else if (roll < 5)
                op = {Op::Modify, at,
                      renames && random() % 2 ? titles[random() % titles.size()]
                                              : ExtractField(store.records()[at], 1)};
            else if (roll < 8)
                op = {Op::Delete, at};
            else if (roll < 19)
                op = {roll < 14 ? Op::Undo : Op::Redo};
            else if (random() % 10 == 0)
                op = {Op::Load};
            run(op);
            ASSERT_FALSE(HasFatalFailure()) << "step " << step;
        }
    }
}

// Undos and redos are changes of the notes as the commands are: the observer hears of each as
// whole lines, and the notes are unsaved again.
TEST_F(Undo, TheObserverHearsOfEachUndoAndRedo) {
    HeardChanges heard;
    load(Loaded);
    store.setObserver(&heard);
    for (const Op& op : {Op{Op::Delete, 1}, Op{Op::Modify, 0, "zulu"}, Op{Op::Add, 0, "delta"}})
        run(op);
    const std::string changed = model.lines()[0];
    const std::string added = model.lines()[2];
    store.markUnchanged();
    for (const Op::Kind kind : {Op::Undo, Op::Undo, Op::Undo, Op::Redo, Op::Redo, Op::Redo})
        run({kind});
    store.setObserver(nullptr);
    EXPECT_EQ(heard.told, (Lines{"-" + Loaded[1], Loaded[0] + ">" + changed, "+" + added,
                                 "-" + added, changed + ">" + Loaded[0], "+" + Loaded[1],
                                 "-" + Loaded[1], Loaded[0] + ">" + changed, "+" + added}));
    EXPECT_TRUE(store.changed());
}
