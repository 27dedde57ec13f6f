// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotesSession.h"

#include "AtomicFile.h"
#include "FakeViews.h"
#include "RecordLine.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string TwoNotes = "alpha~01/01/2001 - 01:01:01~first~\r\n"
                             "bravo~02/02/2002 - 02:02:02~second~\r\n";
const std::string Other = "other~03/03/2003 - 03:03:03~theirs~\r\n";

// Answers the questions and file dialogs from lists, first first; records what was asked.
struct ScriptedPrompts : SessionPrompts {
    std::deque<std::string> answers;   // a button's text; none left answers the cancel button
    std::deque<std::string> fileNames; // an empty name cancels; none left cancels
    std::vector<std::string> asked;
    std::vector<std::string> details;
    std::vector<std::string> suggestions;
    std::vector<std::string> failures;

    int ask(const SessionQuestion& question) override {
        asked.push_back(English(question.text));
        std::string detail;
        for (const Message& line : question.detail)
            detail += (detail.empty() ? "" : "\n") + English(line);
        details.push_back(detail);
        if (answers.empty())
            return question.cancelButton;
        const std::string answer = answers.front();
        answers.pop_front();
        for (std::size_t i = 0; i < question.buttons.size(); ++i)
            if (English(question.buttons[i]) == answer)
                return int(i);
        ADD_FAILURE() << "no button " << answer << " in " << English(question.text);
        return question.cancelButton;
    }
    std::optional<std::string> chooseFile(FileChoice, const std::string& suggestion) override {
        suggestions.push_back(suggestion);
        if (fileNames.empty() || fileNames.front().empty()) {
            if (!fileNames.empty())
                fileNames.pop_front();
            return std::nullopt;
        }
        std::string name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    void showFailure(std::exception_ptr failure) override {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    }
    std::unique_ptr<BusyWork> busy(const Message&, long long) override {
        return std::make_unique<BusyWork>();
    }
    std::vector<std::string> statuses;
    std::string followed;
    void status(const Message& message) override { statuses.push_back(English(message)); }
    void follow(const std::string& path) override { followed = path; }
};

struct FakeEditor : NoteEditor {
    bool isWriting = false;
    bool saves = true;
    int saved = 0, discarded = 0;
    bool writing() const override { return isWriting; }
    bool saveNote() override {
        saved += saves;
        return saves;
    }
    void discardNote() override { ++discarded; }
    std::vector<JournalDraft> restored;
    void restoreDraft(const JournalDraft& draft) override { restored.push_back(draft); }
};

// Reads of one file fail from the n-th read on.
struct FailingReads : FileOps {
    int failFrom = 0;
    int reads = 0;
    ssize_t read(int fd, void* data, std::size_t size) override {
        if (failFrom && ++reads >= failFrom) {
            errno = EIO;
            return -1;
        }
        return FileOps::read(fd, data, size);
    }
};

struct Session : testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("jotwell-session-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};
    ScriptedPrompts prompts;
    FakeEditor editor;
    FailingReads files;
    NotesSession session{store, prompts, editor, files, (dir / "state").string()};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void start(const std::string& content) {
        WriteAll(dir / "default.jw", content);
        session.start(dir.string() + "/");
    }
};

} // namespace

// Every way of saving: which questions come, and what is written where.
TEST_F(Session, SaveDecisions) {
    enum class Before { Loaded, ChangedOnDisk, PartRead, NewDatabase };
    struct Case {
        const char* name;
        Before before;
        const char* chosen;
        std::vector<std::string> answers;
        std::vector<std::string> asked;
        const char* written; // the file that holds the notes afterwards, or none
        const char* current; // the current database afterwards
    };
    const Case cases[] = {
        {"a new name", Before::Loaded, "new.jw", {}, {}, "new.jw", "new.jw"},
        {"another database, No",
         Before::Loaded,
         "other.jw",
         {"No"},
         {"other.jw already exists. Replace it?"},
         nullptr,
         "default.jw"},
        {"another database, Yes",
         Before::Loaded,
         "other.jw",
         {"Yes"},
         {"other.jw already exists. Replace it?"},
         "other.jw",
         "other.jw"},
        {"the current database", Before::Loaded, "default.jw", {}, {}, "default.jw", "default.jw"},
        {"changed on disk, Cancel",
         Before::ChangedOnDisk,
         "default.jw",
         {"Cancel"},
         {"default.jw has changed on disk since Jotwell last read or saved it."},
         nullptr,
         "default.jw"},
        {"changed on disk, Replace",
         Before::ChangedOnDisk,
         "default.jw",
         {"Replace"},
         {"default.jw has changed on disk since Jotwell last read or saved it."},
         "default.jw",
         "default.jw"},
        {"part of a file, No",
         Before::PartRead,
         "new.jw",
         {"No"},
         {"Only 2 notes of default.jw could be read. Save them anyway?"},
         nullptr,
         ""},
        {"part of a file, Yes, over another database",
         Before::PartRead,
         "other.jw",
         {"Yes", "Yes"},
         {"Only 2 notes of default.jw could be read. Save them anyway?",
          "other.jw already exists. Replace it?"},
         "other.jw",
         "other.jw"},
        {"after New database", Before::NewDatabase, "new.jw", {}, {}, "new.jw", "new.jw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        prompts = {};
        WriteAll(dir / "other.jw", Other);
        files = {};
        files.failFrom = c.before == Before::PartRead ? 2 : 0;
        start(TwoNotes);
        files.failFrom = 0;
        prompts.failures.clear();
        if (c.before == Before::ChangedOnDisk)
            WriteAll(dir / "default.jw", Other + Other);
        if (c.before == Before::NewDatabase)
            session.newDatabase();
        store.AddNote("charlie", "third");
        const std::vector<std::string> expected = [&] {
            std::vector<std::string> lines;
            for (int i = 0; i < store.records().count(); ++i)
                lines.emplace_back(store.records()[i]);
            return lines;
        }();
        std::string notes;
        for (const std::string& line : expected)
            notes += line + "\r\n";
        const std::string defaultBefore = ReadAll(dir / "default.jw");

        prompts.answers.assign(c.answers.begin(), c.answers.end());
        prompts.fileNames = {path(c.chosen)};
        session.save();

        EXPECT_EQ(prompts.asked, c.asked);
        EXPECT_TRUE(prompts.failures.empty());
        for (const char* name : {"default.jw", "other.jw", "new.jw"}) {
            const bool written = c.written && std::string(name) == c.written;
            if (written)
                EXPECT_EQ(ReadAll(dir / name), notes) << name;
            else if (std::string(name) == "default.jw")
                EXPECT_EQ(ReadAll(dir / name), defaultBefore);
            else if (std::string(name) == "other.jw")
                EXPECT_EQ(ReadAll(dir / name), Other);
            else
                EXPECT_FALSE(fs::exists(dir / name));
        }
        EXPECT_EQ(session.currentFile(), *c.current ? path(c.current) : "");
        EXPECT_EQ(store.changed(), c.written == nullptr);
    }
}

// The save dialog starts on the current database; with no file of its own, it offers the name
// the next start reads.
TEST_F(Session, SaveDialogStartsOnTheCurrentDatabaseOrTheDefaultOne) {
    session.start(dir.string() + "/"); // no default.jw yet: a first start
    store.AddNote("alpha", "first");
    prompts.fileNames = {""};
    session.save();
    ASSERT_EQ(prompts.suggestions.size(), 1u);
    EXPECT_EQ(prompts.suggestions[0], path("default.jw"));

    prompts.fileNames = {path("default.jw")};
    session.save();
    EXPECT_EQ(prompts.suggestions.back(), path("default.jw"));
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(session.currentFile(), path("default.jw"));
    // A file of its own: the dialog starts on it, so that Return saves over it.
    prompts.fileNames = {path("other.jw"), ""};
    session.save();
    EXPECT_EQ(session.currentFile(), path("other.jw"));
    session.save();
    EXPECT_EQ(prompts.suggestions.back(), path("other.jw"));
    // Its file gone and a name chosen before: the dialog keeps that name.
    fs::remove(dir / "other.jw");
    prompts.fileNames = {""};
    session.save();
    EXPECT_EQ(prompts.suggestions.back(), "");
}

// Closing: the note being written first, then the unsaved notes.
TEST_F(Session, CloseDecisions) {
    struct Case {
        const char* name;
        bool writing;
        bool noteSaves;
        bool changed;
        bool saveOnExit;
        std::vector<std::string> answers;
        std::vector<std::string> asked;
        bool closes;
        bool written;
        int discarded;
    };
    const std::string noteQuestion = "The note you are writing is not saved yet.";
    const std::string changesQuestion = "Save the changes to default.jw?";
    const Case cases[] = {
        {"nothing to lose", false, true, false, false, {}, {}, true, false, 0},
        {"unsaved notes, Discard",
         false,
         true,
         true,
         false,
         {"Discard"},
         {changesQuestion},
         true,
         false,
         0},
        {"unsaved notes, Save",
         false,
         true,
         true,
         false,
         {"Save"},
         {changesQuestion},
         true,
         true,
         0},
        {"unsaved notes, Cancel", false, true, true, false, {}, {changesQuestion}, false, false, 0},
        {"save on exit", false, true, true, true, {}, {}, true, true, 0},
        {"a note being written, Cancel",
         true,
         true,
         false,
         false,
         {},
         {noteQuestion},
         false,
         false,
         0},
        {"a note being written, Discard",
         true,
         true,
         false,
         false,
         {"Discard"},
         {noteQuestion},
         true,
         false,
         1},
        {"a note being written, refused",
         true,
         false,
         false,
         false,
         {"Save Note"},
         {noteQuestion},
         false,
         false,
         0},
        {"a note being written, saved, then Save",
         true,
         true,
         true,
         false,
         {"Save Note", "Save"},
         {noteQuestion, changesQuestion},
         true,
         true,
         0},
        {"a note being written, saved on exit",
         true,
         true,
         true,
         true,
         {"Save Note"},
         {noteQuestion},
         true,
         true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts = {};
        editor.isWriting = false;
        editor.discarded = 0;
        start(TwoNotes);
        if (c.changed)
            store.AddNote("charlie", "third");
        editor.isWriting = c.writing;
        editor.saves = c.noteSaves;
        prompts.answers.assign(c.answers.begin(), c.answers.end());

        EXPECT_EQ(session.mayClose(c.saveOnExit), c.closes);
        EXPECT_EQ(prompts.asked, c.asked);
        EXPECT_EQ(ReadAll(dir / "default.jw") != TwoNotes, c.written);
        EXPECT_EQ(editor.discarded, c.discarded);
    }
}

// Save on exit without a file of its own goes through the dialog; cancelling it still closes.
TEST_F(Session, SaveOnExitWithoutAFileAsksForAName) {
    session.start(dir.string() + "/");
    store.AddNote("alpha", "first");
    prompts.fileNames = {""};
    EXPECT_TRUE(session.mayClose(true));
    EXPECT_EQ(prompts.suggestions, std::vector<std::string>{path("default.jw")});
    EXPECT_FALSE(fs::exists(dir / "default.jw"));
}

// A load that fails part-way leaves no current file; a load refused whole keeps the current one.
TEST_F(Session, AFailedLoadLeavesNoCurrentFile) {
    files.failFrom = 2;
    start(TwoNotes);
    EXPECT_EQ(session.currentFile(), "");
    EXPECT_EQ(views.status[0], "N/A");
    ASSERT_EQ(prompts.failures.size(), 1u);
    EXPECT_EQ(store.records().count(), 2);
    EXPECT_FALSE(store.changed());
}

namespace {

// A second program on the same files, or the same program after a crash.
struct Instance {
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};
    ScriptedPrompts prompts;
    FakeEditor editor;
    NotesSession session;
    Instance(const fs::path& dir, std::deque<std::string> answers = {})
        : session(store, prompts, editor, SystemFileOps(), (dir / "state").string()) {
        prompts.answers = std::move(answers);
        session.start(dir.string() + "/");
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int i = 0; i < store.records().count(); ++i)
            out.emplace_back(store.records()[i]);
        return out;
    }
};

const std::string Recover =
    "Jotwell was closed without saving changes to default.jw. Recover them?";

// A note added, one changed, one deleted and one being written.
void DoWork(Instance& instance) {
    instance.store.AddNote("charlie", "third");
    instance.store.ReplaceNote(0, "alpha", "changed");
    instance.store.DeleteNote(1, instance.store.titles().positionsOf("bravo").front());
    instance.session.noteBeingWritten({"delta", "fourth", std::nullopt, {}});
}

} // namespace

// Work not saved when the program ended is offered back at the next start, and only then.
TEST_F(Session, RecoveryAfterACrash) {
    WriteAll(dir / "default.jw", TwoNotes);
    std::vector<std::string> confirmed;
    {
        Instance crashed(dir);
        DoWork(crashed);
        confirmed = crashed.lines();
        // A second program meanwhile gets no journal, and says so.
        Instance second(dir);
        EXPECT_TRUE(second.prompts.asked.empty());
        EXPECT_EQ(second.prompts.statuses,
                  std::vector<std::string>{"Changes are not kept safe until you save: "
                                           "default.jw is open in another Jotwell."});
    } // killed: nothing closes the session

    Instance discarded(dir, {"Discard"});
    EXPECT_EQ(discarded.prompts.asked, std::vector<std::string>{Recover});
    EXPECT_EQ(discarded.lines(), (std::vector<std::string>{"alpha~01/01/2001 - 01:01:01~first~",
                                                           "bravo~02/02/2002 - 02:02:02~second~"}));
    EXPECT_FALSE(discarded.store.changed());
    EXPECT_TRUE(discarded.editor.restored.empty());
}

TEST_F(Session, RecoverReplaysTheWorkAndTheDraft) {
    WriteAll(dir / "default.jw", TwoNotes);
    std::vector<std::string> confirmed;
    {
        Instance crashed(dir);
        DoWork(crashed);
        confirmed = crashed.lines();
    }
    Instance recovered(dir, {"Recover"});
    EXPECT_EQ(recovered.prompts.asked, std::vector<std::string>{Recover});
    EXPECT_EQ(recovered.lines(), confirmed);
    EXPECT_TRUE(recovered.store.changed());
    ASSERT_EQ(recovered.editor.restored.size(), 1u);
    EXPECT_EQ(recovered.editor.restored[0].title, "delta");
    EXPECT_EQ(ReadAll(dir / "default.jw"), TwoNotes);
    // Still unsaved: the journal keeps it until it is saved.
    recovered.prompts.fileNames = {path("default.jw")};
    recovered.session.save();
    EXPECT_TRUE(recovered.prompts.failures.empty());
    Instance after(dir);
    EXPECT_TRUE(after.prompts.asked.empty());
    EXPECT_EQ(after.lines(), confirmed);
}

// Whatever has taken the journal's name is outside input: only a journal that is a regular file
// of this user, and names this database, is offered back; anything else is left as it is, and
// the notes go on without a journal. None of them holds the start up.
TEST_F(Session, ThingsAtTheJournalsNameAreOfferedOnlyWhenTheyAreThisDatabasesJournal) {
    WriteAll(dir / "default.jw", TwoNotes);
    const std::string journal =
        JournalFile((dir / "state").string(), path("default.jw"), dir.string() + "/");
    const std::optional<FileStamp> stamp = StampOf(path("default.jw"));
    ASSERT_TRUE(stamp);
    FileStamp before = *stamp;
    before.modifiedNs -= 1000;
    // A journal of database and stamp, holding a note added.
    const auto journalOf = [](const std::string& database, const std::optional<FileStamp>& of) {
        std::string bytes(JournalFirstLine);
        AppendEntry(bytes, EntryKind::Start, {database, StampField(of)});
        AppendEntry(bytes, EntryKind::Add, {Other.substr(0, Other.size() - 2)});
        return bytes;
    };
    const std::string unsaved = "Changes are not kept safe until you save: ";
    const std::string changedSince = "1 note added\ndefault.jw has changed since; Recover applies "
                                     "the changes to it as it is now.";
    const struct {
        const char* what;
        std::function<void()> make; // puts it at the journal's name
        bool offered;               // and recovered; else left as it is
        std::string detail;         // under the question
        std::string status;
    } cases[] = {
        {"this database's journal",
         [&] { WriteAll(journal, journalOf(path("default.jw"), stamp)); }, true, "1 note added",
         ""},
        {"this database's journal, reached another way",
         [&] { WriteAll(journal, journalOf(path("state/../default.jw"), stamp)); }, true,
         "1 note added", ""},
        {"this database's journal, the file changed since",
         [&] { WriteAll(journal, journalOf(path("default.jw"), before)); }, true, changedSince, ""},
        {"another database's journal",
         [&] { WriteAll(journal, journalOf(path("other.jw"), stamp)); }, false, "",
         unsaved + journal + " holds unsaved changes to " + path("other.jw") +
             ", and is left as it is."},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0); }, false, "",
         unsaved + "Not a regular file (" + journal + ")"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", journal); }, false, "",
         unsaved + "A link where a file was expected (" + journal + ")"},
        {"a link to this database's journal",
         [&] {
             WriteAll(dir / "elsewhere.journal", journalOf(path("default.jw"), stamp));
             fs::create_symlink(dir / "elsewhere.journal", journal);
         },
         false, "", unsaved + "A link where a file was expected (" + journal + ")"},
        {"this database's journal, another user's",
         [&] {
             WriteAll(journal, journalOf(path("default.jw"), stamp));
             GiveAway(journal);
         },
         false, "", unsaved + "File access denied (" + journal + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what).ends_with("another user's") && ::geteuid() != 0)
            GTEST_SKIP() << "only root may give a file away";
        fs::remove_all(dir / "state");
        fs::create_directories(dir / "state");
        c.make();
        const std::string found = Described(journal);
        Instance next(dir, {"Recover"});
        EXPECT_EQ(next.prompts.asked,
                  c.offered ? std::vector<std::string>{Recover} : std::vector<std::string>{});
        EXPECT_EQ(next.prompts.details,
                  c.offered ? std::vector<std::string>{c.detail} : std::vector<std::string>{});
        EXPECT_EQ(next.prompts.statuses, c.status.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.status});
        EXPECT_EQ(next.store.records().count(), c.offered ? 3 : 2);
        next.store.AddNote("delta", "fourth");
        if (c.offered) {
            EXPECT_NE(ReadAll(journal).find("delta~"), std::string::npos) << "it goes on keeping";
        } else {
            EXPECT_EQ(Described(journal), found) << "left as it was, and nothing kept in it";
        }
    }
}

// A journal that can't be written says so once; the notes work on.
TEST_F(Session, AJournalThatCantBeWrittenIsToldOnce) {
    WriteAll(dir / "state", "a file where the folder should be");
    start(TwoNotes);
    store.AddNote("charlie", "third");
    store.AddNote("delta", "fourth");
    ASSERT_EQ(prompts.statuses.size(), 1u);
    EXPECT_EQ(prompts.statuses[0].rfind("Changes are not kept safe until you save: ", 0), 0u);
    EXPECT_EQ(store.records().count(), 4);
}

// Logging out asks nothing: the notes are saved when the settings say so, else kept in the
// journal for the next start.
TEST_F(Session, TheEndOfTheDesktopSessionAsksNothing) {
    for (const bool saveOnExit : {false, true}) {
        SCOPED_TRACE(saveOnExit);
        WriteAll(dir / "default.jw", TwoNotes);
        {
            Instance ending(dir);
            ending.store.AddNote("charlie", "third");
            ending.session.sessionEnding(saveOnExit);
            EXPECT_TRUE(ending.prompts.asked.empty());
        }
        EXPECT_EQ(ReadAll(dir / "default.jw") != TwoNotes, saveOnExit);
        Instance next(dir, {"Recover"});
        EXPECT_EQ(next.prompts.asked.size(), saveOnExit ? 0u : 1u);
        EXPECT_EQ(next.store.records().count(), 3);
        next.prompts.answers = {"Discard"}; // "Save the changes to default.jw?"
        EXPECT_TRUE(next.session.mayClose(false));
    }
}

// The file changed elsewhere while notes were unsaved: the save merges them note by note.
TEST_F(Session, SaveMergesWithTheFileAsChangedElsewhere) {
    start(TwoNotes);
    store.AddNote("charlie", "third");
    store.DeleteNote(0, store.titles().positionsOf("alpha").front());
    const std::string ours = std::string(store.records()[store.records().count() - 1]) + "\r\n";
    WriteAll(dir / "default.jw", TwoNotes + Other); // they added a note
    prompts.answers = {"Merge"};
    prompts.fileNames = {path("default.jw")};
    session.save();
    EXPECT_EQ(prompts.asked, std::vector<std::string>{
                                 "default.jw has changed on disk since Jotwell last read or saved "
                                 "it."});
    EXPECT_EQ(ReadAll(dir / "default.jw"),
              "bravo~02/02/2002 - 02:02:02~second~\r\n" + Other + ours);
    EXPECT_EQ(store.records().count(), 3);
    EXPECT_FALSE(store.changed());
}

// Another program's change in place that keeps the size and sets the modification time back is
// seen all the same, while a save of ours is not taken for one.
TEST_F(Session, AChangeThatSetsTheTimeBackIsSeen) {
    start(TwoNotes);
    prompts.fileNames = {path("default.jw"), path("default.jw"), path("default.jw")};
    for (const char* title : {"charlie", "delta"}) {
        store.AddNote(title, "added");
        session.save();
    }
    EXPECT_TRUE(prompts.asked.empty());
    store.AddNote("echo", "fifth");
    struct stat saved {};
    ASSERT_EQ(::stat(path("default.jw").c_str(), &saved), 0);
    std::string theirs = ReadAll(dir / "default.jw");
    theirs[theirs.find("charlie")] = 'C';
    WriteAll(dir / "default.jw", theirs);
    const timespec times[2] = {saved.st_atim, saved.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path("default.jw").c_str(), times, 0), 0);
    prompts.answers = {"Merge"};
    session.save();
    EXPECT_EQ(prompts.asked, std::vector<std::string>{
                                 "default.jw has changed on disk since Jotwell last read or saved "
                                 "it."});
    EXPECT_NE(ReadAll(dir / "default.jw").find("Charlie"), std::string::npos);
}

// A copy that a sync tool set aside is offered, once, and merged in on demand.
TEST_F(Session, ConflictedCopiesAreOfferedAndMerged) {
    const std::string copy = "default.sync-conflict-20261216-101010-ABCDEFG.jw";
    WriteAll(dir / copy, TwoNotes + Other);
    start(TwoNotes);
    ASSERT_EQ(prompts.statuses.size(), 1u);
    EXPECT_EQ(prompts.statuses[0],
              "A sync tool set aside a copy of default.jw: Ctrl+Shift+M merges it.");
    prompts.fileNames = {path(copy)};
    session.mergeDatabase();
    EXPECT_EQ(prompts.suggestions.back(), path(copy));
    EXPECT_EQ(store.records().count(), 3);
    EXPECT_EQ(std::string(store.records()[2]) + "\r\n", Other);
    EXPECT_TRUE(store.changed());
    EXPECT_TRUE(fs::exists(dir / copy));
    session.fileChanged();                  // offered once only
    EXPECT_EQ(prompts.statuses.size(), 2u); // the merge's own message
}

namespace {

// The history's changes as "CAUSE before>after", oldest first.
std::vector<std::string> HistoryLines(const NotesSession& session) {
    std::vector<std::string> lines;
    const HistoryLog history = session.readHistory();
    for (const HistoryChange& change : history.changes())
        lines.push_back(std::string(NameOf(change.cause)) + " " + std::string(change.before) + ">" +
                        std::string(change.after));
    return lines;
}

} // namespace

// Every change reaches the history, whatever made it: the commands, another program's change
// read again or merged at a save, and work recovered after a crash.
TEST_F(Session, TheHistoryKeepsEveryChangeWhateverMadeIt) {
    const std::string alpha = "alpha~01/01/2001 - 01:01:01~first~";
    const std::string bravo = "bravo~02/02/2002 - 02:02:02~second~";
    start(TwoNotes);
    store.DeleteNote(1, store.titles().positionsOf("bravo").front());
    prompts.fileNames = {path("default.jw")};
    session.save();
    EXPECT_EQ(HistoryLines(session), std::vector<std::string>{"edit " + bravo + ">"});

    const std::string theirs = "alpha~04/04/2004 - 04:04:04~theirs~";
    WriteAll(dir / "default.jw", theirs + "\r\n");
    session.fileChanged(); // read again: nothing here was unsaved
    EXPECT_EQ(HistoryLines(session).back(), "reload " + alpha + ">" + theirs);

    store.AddNote("charlie", "third");
    const std::string charlie(store.records()[1]);
    WriteAll(dir / "default.jw", theirs + "\r\n" + Other);
    prompts.answers = {"Merge"};
    prompts.fileNames = {path("default.jw")};
    session.save();
    const std::string other = Other.substr(0, Other.size() - 2);
    EXPECT_EQ(HistoryLines(session),
              (std::vector<std::string>{"edit " + bravo + ">", "reload " + alpha + ">" + theirs,
                                        "edit >" + charlie, "merge >" + other}));
    const HistoryLog history = session.readHistory();
    const std::vector<NoteVersion> versions = VersionsOf(history, theirs);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].line, alpha); // as first loaded
    ASSERT_EQ(DeletedNotes(history, store.records()).size(), 1u);
    EXPECT_EQ(DeletedNotes(history, store.records())[0].line, bravo);

    session.forgetHistory();
    EXPECT_TRUE(HistoryLines(session).empty());
}

TEST_F(Session, RecoveredWorkReachesTheHistory) {
    WriteAll(dir / "default.jw", TwoNotes);
    {
        Instance crashed(dir);
        crashed.store.AddNote("charlie", "third");
        // Killed before the history reached the disk: the journal has the change.
        fs::remove(HistoryFileOf((dir / "state").string(), path("default.jw"), {}));
    }
    Instance recovered(dir, {"Recover"});
    const std::vector<std::string> lines = HistoryLines(recovered.session);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "recovery >" + std::string(recovered.store.records()[2]));
}

// An undo after a save is an unsaved change like any other, kept in the journal: the note
// restored comes back after a crash, at the end of the records as the journal appends it.
TEST_F(Session, AnUndoAfterASaveIsKeptInTheJournal) {
    WriteAll(dir / "default.jw", TwoNotes);
    const std::vector<std::string> two = {"alpha~01/01/2001 - 01:01:01~first~",
                                          "bravo~02/02/2002 - 02:02:02~second~"};
    {
        Instance crashed(dir);
        crashed.store.DeleteNote(0, crashed.store.titles().positionsOf("alpha").front());
        crashed.prompts.fileNames = {path("default.jw")};
        crashed.session.save();
        ASSERT_FALSE(crashed.store.changed());
        ASSERT_TRUE(crashed.store.Undo());
        EXPECT_TRUE(crashed.store.changed());
        EXPECT_EQ(crashed.lines(), two);
    }
    Instance recovered(dir, {"Recover"});
    EXPECT_EQ(recovered.prompts.asked, std::vector<std::string>{Recover});
    EXPECT_EQ(recovered.lines(), (std::vector<std::string>{two[1], two[0]}));
}

// Undoing every change, across a save, gives the file back byte for byte.
TEST_F(Session, UndoingEveryChangeSavesTheFileAsItWas) {
    const std::string three = TwoNotes + Other;
    start(three);
    store.ReplaceNote(1, "bravo", "changed");
    store.DeleteNote(0, store.titles().positionsOf("alpha").front());
    prompts.fileNames = {path("default.jw")};
    session.save();
    store.AddNote("delta", "fourth");
    store.ReplaceNote(0, "renamed", "again");
    int undone = 0;
    while (store.Undo())
        ++undone;
    EXPECT_EQ(undone, 4);
    EXPECT_TRUE(store.changed());
    prompts.fileNames = {path("default.jw")};
    session.save();
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(ReadAll(dir / "default.jw"), three);
}

// Whatever replaces the notes wholesale forgets the steps, which would fit them no more.
TEST_F(Session, EveryWholesaleChangeForgetsTheSteps) {
    const struct Case {
        const char* name;
        std::deque<std::string> answers;
        std::deque<std::string> fileNames;
        void (NotesSession::*command)();
        bool onDisk; // the notes are saved, then the file changes on disk
    } cases[] = {
        {"a reload", {}, {}, &NotesSession::fileChanged, true},
        {"a merge at the save", {"Merge"}, {"default.jw"}, &NotesSession::save, true},
        {"Merge a database...", {}, {"other.jw"}, &NotesSession::mergeDatabase, false},
        {"Open", {"Discard"}, {"other.jw"}, &NotesSession::open, false},
        {"New database", {"Discard"}, {}, &NotesSession::newDatabase, false},
    };
    WriteAll(dir / "other.jw", Other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(TwoNotes);
        store.AddNote("charlie", "third");
        if (c.onDisk) {
            prompts.fileNames = {path("default.jw")};
            session.save();
            if (c.command == &NotesSession::save) // notes unsaved: the save merges
                store.DeleteNote(0, store.titles().positionsOf("alpha").front());
            WriteAll(dir / "default.jw", TwoNotes + Other);
        }
        ASSERT_TRUE(store.canUndo());
        prompts.answers = c.answers;
        prompts.fileNames.clear();
        for (const std::string& name : c.fileNames)
            prompts.fileNames.push_back(path(name));
        (session.*c.command)();
        EXPECT_TRUE(prompts.failures.empty());
        EXPECT_FALSE(store.canUndo());
        EXPECT_FALSE(store.canRedo());
        EXPECT_FALSE(store.Undo());
        EXPECT_FALSE(store.Redo());
    }
}

// Notes brought back from the history are changes like any other, recorded as restores; an
// undo is recorded as one. Nothing is brought back over another note's title.
TEST_F(Session, NotesComeBackFromTheHistoryWhole) {
    const std::string alpha = "alpha~01/01/2001 - 01:01:01~first~";
    const std::string bravo = "bravo~02/02/2002 - 02:02:02~second~";
    start(TwoNotes);
    store.DeleteNote(1, store.titles().positionsOf("bravo").front());
    EXPECT_TRUE(session.restoreNote(bravo));
    EXPECT_EQ(store.records()[1], bravo);
    EXPECT_EQ(store.titles()[store.titles().selected()], "bravo");
    EXPECT_FALSE(session.restoreNote(bravo)); // its title is there

    store.ReplaceNote(0, "alpha", "changed");
    const std::string changed(store.records()[0]);
    EXPECT_FALSE(session.restoreVersion(alpha, bravo));   // no note has that line
    EXPECT_FALSE(session.restoreVersion(changed, bravo)); // bravo's title is taken
    EXPECT_TRUE(session.restoreVersion(changed, alpha));
    EXPECT_EQ(store.records()[0], alpha);

    EXPECT_FALSE(session.restoreCopy(changed, "BRAVO"));
    EXPECT_TRUE(session.restoreCopy(changed, "alpha (copy)"));
    const std::string copy(store.records()[2]);
    EXPECT_EQ(copy, "alpha (copy)~" + std::string(FieldView(changed, 2)) + "~changed~");
    ASSERT_TRUE(store.Undo());
    EXPECT_EQ(store.records().count(), 2);

    const std::vector<std::string> lines = HistoryLines(session);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "restore >" + bravo);
    EXPECT_EQ(lines[3], "restore " + changed + ">" + alpha);
    EXPECT_EQ(lines[4], "restore >" + copy);
    EXPECT_EQ(lines[5], "undo " + copy + ">");
}
