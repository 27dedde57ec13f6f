// SPDX-License-Identifier: GPL-3.0-or-later
// A program for fuzz/kill-history, which kills it. Works in the base folder FOLDER, on its
// database FOLDER/default.jw, with the journal and the history in FOLDER/journal, through the
// session that owns the open database as the program's window does:
// - "prepare" writes the database: notes with titles of their own;
// - "run SEED" starts a session on the folder, which offers back what the journal holds as after
//   a crash, with a history kept within a few kilobytes, so that most saves compact it. Then it
//   adds, modifies and deletes notes at random, never giving a title twice nor changing one, and
//   saves now and then, until it is killed. It tells each command on standard output before it
//   starts it ("do KIND TITLE [LINE BEFORE]"), once it has returned ("done [LINE AFTER]"), and
//   each save once it has returned ("saved", "saved compacted" when the history was rewritten);
// - "check" reads what the output told (FOLDER/log), the database and the history, and fails
//   unless the history reads whole but for a torn last entry, has at most one temporary file of
//   a compaction cut off beside it, and, for every note of the database whose title a command
//   done before the last save told had changed, holds the note's line as made by a change and
//   leads back from it to the first line told of that title (the note as the first command found
//   it, or as added). It adds to the log how many notes it checked.
#include "JournalFormat.h"
#include "JournalPlace.h"
#include "KilledLoop.h"
#include "RecordLine.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// Small enough that a save finds the history too large every few changes: then only the first
// and the last change of each note held stays.
constexpr HistoryLimits Limits{1, 4096};

std::string HistoryOf(const std::string& folder) {
    return HistoryFileOf(JournalsOf(folder), DatabaseOf(folder), folder);
}

void Prepare(const std::string& folder) {
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    for (int i = 0; i < 50; ++i)
        store.records().append("Base " + std::to_string(i) + "~01/01/2003 - 00:00:00~first " +
                               std::to_string(i) + "^of two lines~");
    SaveDatabase(store, DatabaseOf(folder));
}

// Recovers a killed run's work, but drops what a save wrote already: the journal of a run killed
// between its save and the journal's new start holds the changes that save wrote, and nobody
// else writes the database.
class LoopPrompts : public RecoveringPrompts {
public:
    using RecoveringPrompts::RecoveringPrompts;
    int ask(const SessionQuestion& question) override {
        const int recover = RecoveringPrompts::ask(question);
        std::string detail;
        for (const Message& line : question.detail)
            detail += English(line) + "\n";
        if (detail.find("has changed since") == std::string::npos)
            return recover;
        Tell("discarded what the last save wrote");
        const auto& buttons = question.buttons;
        return static_cast<int>(
            std::find_if(buttons.begin(), buttons.end(),
                         [](const Message& button) { return English(button) == "Discard"; }) -
            buttons.begin());
    }
};

ino_t InodeOf(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

class Commands {
public:
    Commands(NoteStore& store, NotesSession& session, std::string history, unsigned seed)
        : store_(store), session_(session), history_(std::move(history)), random_(seed),
          prefix_(std::to_string(seed) + "-") {}

    [[noreturn]] void loop() {
        for (;;) {
            const unsigned roll = random_() % 100;
            const int count = store_.records().count();
            if (count < 30 || (roll < 25 && count < 90))
                add();
            else if (roll < 70)
                modify();
            else if (roll < 85)
                remove();
            else
                save();
        }
    }

private:
    // Of a length that varies, so that compaction keeps some notes' changes and drops others'.
    std::string body() {
        std::string out = "version " + prefix_ + std::to_string(++made_);
        for (unsigned n = random_() % 12; n > 0; --n)
            out += random_() % 2 ? " milk^bread" : " Ünïcode ticket";
        return out;
    }
    // The first record of a random entry, as the note commands find it.
    std::pair<int, int> chosen() {
        const int position = static_cast<int>(random_() % store_.titles().count());
        store_.titles().select(position);
        return {position, store_.records().first(store_.titles()[position])};
    }

    void add() {
        const std::string title = "Note " + prefix_ + std::to_string(++made_);
        Tell("do add " + Field(title));
        store_.AddNote(title, body());
        Tell("done " + Field(store_.records()[store_.records().count() - 1]));
    }
    void modify() {
        const auto [position, index] = chosen();
        const std::string before(store_.records()[index]);
        const std::string title(FieldView(before, 1));
        Tell("do modify " + Field(title) + " " + Field(before));
        store_.ReplaceNote(index, title, body());
        Tell("done " + Field(store_.records()[index]));
    }
    void remove() {
        const auto [position, index] = chosen();
        const std::string line(store_.records()[index]);
        Tell("do delete " + Field(FieldView(line, 1)) + " " + Field(line));
        store_.DeleteNote(index, position);
        Tell("done");
    }
    void save() {
        const ino_t before = InodeOf(history_);
        session_.save();
        const ino_t after = InodeOf(history_);
        Tell(before != 0 && after != before ? "saved compacted" : "saved");
    }

    NoteStore& store_;
    NotesSession& session_;
    std::string history_;
    std::mt19937 random_;
    std::string prefix_; // of this run's titles and bodies, which no other run gives
    unsigned made_ = 0;
};

void Run(const std::string& folder, unsigned seed) {
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    LoopPrompts prompts(DatabaseOf(folder));
    DraftEditor editor;
    NotesSession session(store, prompts, editor, SystemFileOps(), JournalsOf(folder));
    session.setHistoryLimits(Limits);
    session.start(folder);
    Commands(store, session, HistoryOf(folder), seed).loop();
}

// What the log says of each title: the first line told of it, and whether a command done before
// the last save changed it.
struct Told {
    std::unordered_map<std::string, std::string> first;
    std::set<std::string> covered;
};

Told ReadLog(const std::string& log) {
    Told told;
    std::set<std::string> changed; // since the last save
    std::string title;             // of the command under way
    std::istringstream in(WholeLog(log));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.at(0) == "do") {
            title = Unfield(words.at(2));
            if (words.size() > 3)
                told.first.try_emplace(title, Unfield(words.at(3)));
        } else if (words.at(0) == "done") {
            if (words.size() > 1)
                told.first.try_emplace(title, Unfield(words.at(1)));
            changed.insert(title);
        } else if (words.at(0) == "saved") {
            told.covered.merge(changed);
        }
    }
    return told;
}

// Fails unless the history reads whole but for a torn last entry; tells whether it has one.
bool TornTail(const std::string& bytes, const HistoryLog& history) {
    EntryReader strict(bytes, HistoryFirstLine);
    std::size_t entries = 0;
    while (strict.next())
        ++entries;
    if (entries != history.changes().size())
        Fail("the history is damaged before its last entry: " + std::to_string(entries) +
             " entries read whole of " + std::to_string(history.changes().size()));
    const std::string_view tail = std::string_view(bytes).substr(strict.intact());
    if (!tail.empty() && !tail.starts_with("change "))
        Fail("the history ends in " + std::to_string(tail.size()) + " bytes of no entry");
    return !tail.empty();
}

int Check(const std::string& folder) {
    const Told told = ReadLog(folder + "log");
    const std::string file = HistoryOf(folder);
    std::string bytes;
    if (fs::exists(file))
        ReadFileBytes(file, bytes);
    const HistoryLog history(bytes);
    const bool torn = TornTail(bytes, history);

    std::set<std::string_view> made;
    for (const HistoryChange& change : history.changes())
        made.insert(change.after);
    std::size_t checked = 0;
    for (const std::string& line : DatabaseLines(DatabaseOf(folder))) {
        const std::string title(FieldView(line, 1));
        if (!told.covered.contains(title))
            continue;
        ++checked;
        if (!made.contains(line))
            Fail("the history lost the newest version of " + title);
        const std::string_view first = VersionsOf(history, line).front().line;
        if (first != told.first.at(title))
            Fail("the history of " + title + " starts at " + std::string(first) + " instead of " +
                 told.first.at(title));
    }
    // A kill during a compaction leaves its temporary file beside the history, which the next
    // compaction removes.
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(JournalsOf(folder)))
        leftovers += entry.path().extension() == ".tmp";
    if (leftovers > 1)
        Fail(std::to_string(leftovers) + " temporary files of compactions cut off are left");
    std::printf("%s%s\n", torn ? "a torn last entry" : "whole",
                leftovers ? ", a cut off compaction's temporary file beside it" : "");
    std::ofstream(folder + "log", std::ios::binary | std::ios::app)
        << "checked " << checked << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return LoopMain(argc, argv, {Prepare, Run, [](const std::string& folder, const std::string&) {
                                     return Check(folder);
                                 }});
}
