// SPDX-License-Identifier: GPL-3.0-or-later
// A program for fuzz/kill-journal, which kills it. Works in the base folder FOLDER, on its
// database FOLDER/default.jw, with the journals in FOLDER/journal, through the session that owns
// the open database as the program's window does:
// - "prepare" writes the database: notes with titles of their own, titles shared, and lines that
//   are the same;
// - "run SEED" starts a session on the folder, which offers back what the journal holds as after
//   a crash (answered Recover), and then adds, modifies and deletes notes and writes notes on the
//   edit page at random until it is killed. It tells each command on standard output before it
//   starts it ("do ...") and once the command has returned ("done ...");
// - "check [tear]" reads what the output told (FOLDER/log) and recovers the journal through a
//   session of its own, and fails unless that brings back exactly the notes and the note being
//   written of the commands that were done, with the command that was under way in or out. It
//   writes which to the log, for the next check. With "tear", it first adds the start of one more
//   entry to the journal, as a power cut in the middle of a write would leave it.
#include "JournalPlace.h"
#include "KilledLoop.h"
#include "RecordLine.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void Prepare(const std::string& database) {
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    for (int i = 0; i < 2000; ++i) {
        const std::string title = "Note " + std::to_string(i % 1900); // some titles twice
        store.records().append(title + "~01/01/2003 - 00:00:00~body " + std::to_string(i % 1950) +
                               "^of two lines~");
    }
    for (int i = 0; i < 300; ++i)
        store.records().append("Same " + std::to_string(i % 100) + "~02/02/2004 - 10:00:00~~");
    SaveDatabase(store, database);
}

class Commands {
public:
    Commands(Started& started, unsigned seed)
        : store_(started.store), session_(started.session), random_(seed),
          drafting_(started.editor.draft.has_value()) {}

    [[noreturn]] void loop() {
        for (;;) {
            const unsigned roll = random_() % 100;
            if (roll < 35 || store_.titles().count() == 0)
                add();
            else if (roll < 60)
                modify();
            else if (roll < 75)
                remove();
            else if (roll < 95 || !drafting_)
                draft();
            else
                cancel();
        }
    }

private:
    // Words, line breaks as CR LF, a lone LF, and with anyByte any byte at all, as the edit
    // page may hold before its note is kept.
    std::string text(std::size_t most, bool anyByte) {
        static constexpr const char* Pieces[] = {"milk", "bread", "Ünïcode", "a^b", "\r\n",
                                                 "\n",   " ",     "ticket",  "é",   "42"};
        std::string out;
        for (std::size_t n = 1 + random_() % most; n > 0; --n) {
            out += Pieces[random_() % std::size(Pieces)];
            if (anyByte && random_() % 4 == 0)
                out += static_cast<char>(random_() % 256);
        }
        return out;
    }
    std::string title() {
        static constexpr const char* Words[] = {"", " milk", " Ünïcode", " é", " a^b"};
        return "T" + std::to_string(random_() % 100000) + Words[random_() % std::size(Words)];
    }
    // The title of a random entry and its first record, as the note commands find them.
    std::pair<int, int> chosen() {
        const int position = static_cast<int>(random_() % store_.titles().count());
        store_.titles().select(position);
        const std::string title(store_.titles()[position]);
        return {position, store_.records().first(title)};
    }

    void add() {
        std::string newTitle = title();
        while (store_.IsDuplicateTitle(newTitle))
            newTitle = title();
        const std::string newBody = text(6, false);
        Tell("do add " + Field(newTitle) + " " + Field(newBody));
        store_.AddNote(newTitle, newBody);
        drafting_ = false;
        Tell("done " + Field(store_.records()[store_.records().count() - 1]));
    }
    void modify() {
        const auto [position, index] = chosen();
        const std::string newTitle =
            random_() % 3 ? title() : std::string(store_.titles()[position]);
        const std::string newBody = text(6, false);
        Tell("do modify " + std::to_string(index) + " " + Field(newTitle) + " " + Field(newBody));
        store_.ReplaceNote(index, newTitle, newBody);
        drafting_ = false;
        Tell("done " + Field(store_.records()[index]));
    }
    void remove() {
        const auto [position, index] = chosen();
        Tell("do delete " + std::to_string(index));
        store_.DeleteNote(index, position);
        Tell("done");
    }
    void draft() {
        JournalDraft draft{title(), text(8, true), {}, {}};
        if (random_() % 2 && store_.records().count() > 0)
            draft.modifies = std::string(store_.records()[chosen().second]);
        Tell("do draft " + Field(draft.title) + " " + Field(draft.body) +
             (draft.modifies ? " " + Field(*draft.modifies) : ""));
        session_.noteBeingWritten(draft);
        drafting_ = true;
        Tell("done");
    }
    void cancel() {
        Tell("do cancel");
        session_.noteDropped();
        drafting_ = false;
        Tell("done");
    }

    NoteStore& store_;
    NotesSession& session_;
    std::mt19937 random_;
    bool drafting_;
};

void Run(const std::string& folder, unsigned seed) {
    Started started(folder, JournalsOf(folder));
    Commands(started, seed).loop();
}

// What the log says: the notes and the note being written after the commands it tells were done,
// and the command under way when the program was killed, if any.
struct Told {
    Lines lines;
    std::optional<JournalDraft> draft;
    std::vector<std::string> underWay;
};

Told ReadLog(const std::string& log, Lines lines) {
    // A line torn by the kill: its command either had not started, or is found in the journal.
    Told told{std::move(lines), {}, {}};
    std::istringstream in(WholeLog(log));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.at(0) == "do") {
            told.underWay = words;
            continue;
        }
        if (words.at(0) == "done") {
            const std::vector<std::string>& w = told.underWay;
            if (w.at(1) == "add")
                told.lines.push_back(Unfield(words.at(1)));
            else if (w.at(1) == "modify")
                told.lines.at(std::stoul(w.at(2))) = Unfield(words.at(1));
            else if (w.at(1) == "delete")
                told.lines.erase(told.lines.begin() + static_cast<long>(std::stoul(w.at(2))));
            if (w.at(1) == "add" || w.at(1) == "modify" || w.at(1) == "cancel")
                told.draft.reset();
            if (w.at(1) == "draft")
                told.draft =
                    JournalDraft{Unfield(w.at(2)),
                                 Unfield(w.at(3)),
                                 w.size() > 4 ? std::optional(Unfield(w.at(4))) : std::nullopt,
                                 {}};
        }
        told.underWay.clear(); // "done" or "lost"
    }
    return told;
}

// Whether line is the record of the title and body, whatever its time stamp.
bool Holds(std::string_view line, const std::string& titleField, const std::string& bodyField) {
    const std::string_view stamp = FieldView(line, 2);
    return stamp.size() == 21 &&
           line == MakeRecordLine(Unfield(titleField), stamp, Unfield(bodyField));
}

// The line that the command under way left in lines when it was done, or none when lines are not
// what it leaves. A deletion or a note being written leaves no line: then "".
std::optional<std::string> DoneAs(const Told& told, const Lines& lines,
                                  const std::optional<JournalDraft>& draft) {
    const std::vector<std::string>& w = told.underWay;
    const std::string& command = w.at(1);
    Lines expected = told.lines;
    std::optional<JournalDraft> expectedDraft = told.draft;
    std::string line;
    if (command == "add") {
        if (lines.empty() || !Holds(lines.back(), w.at(2), w.at(3)))
            return std::nullopt;
        line = lines.back();
        expected.push_back(line);
        expectedDraft.reset();
    } else if (command == "modify") {
        const std::size_t index = std::stoul(w.at(2));
        if (index >= lines.size() || !Holds(lines[index], w.at(3), w.at(4)))
            return std::nullopt;
        line = lines[index];
        expected.at(index) = line;
        expectedDraft.reset();
    } else if (command == "delete") {
        expected.erase(expected.begin() + static_cast<long>(std::stoul(w.at(2))));
    } else if (command == "draft") {
        expectedDraft = JournalDraft{Unfield(w.at(2)),
                                     Unfield(w.at(3)),
                                     w.size() > 4 ? std::optional(Unfield(w.at(4))) : std::nullopt,
                                     {}};
    } else {
        expectedDraft.reset();
    }
    if (lines != expected || draft != expectedDraft)
        return std::nullopt;
    return line;
}

std::string Difference(const Lines& found, const Lines& told) {
    std::size_t at = 0;
    while (at < found.size() && at < told.size() && found[at] == told[at])
        ++at;
    return std::to_string(found.size()) + " records where " + std::to_string(told.size()) +
           " were told, the first difference at record " + std::to_string(at);
}

// Adds the start of an entry, cut short, to the journal.
void Tear(const std::string& journal, unsigned seed) {
    std::string entry;
    AppendEntry(entry, EntryKind::Add, {"Torn~01/01/2005 - 00:00:00~never kept~"});
    entry.resize(1 + seed % (entry.size() - 1));
    std::ofstream(journal, std::ios::binary | std::ios::app) << entry;
}

// Recovers as the program started after the kill would, through a session of its own. That
// session works on a copy of the journal, so that the next run finds the journal as the kill (and
// the tear) left it, and recovers it itself.
int Check(const std::string& folder, bool tear) {
    const std::string database = DatabaseOf(folder);
    const std::string file = JournalFile(JournalsOf(folder), database, folder);
    if (tear)
        Tear(file, static_cast<unsigned>(::getpid()));
    const Lines loaded = DatabaseLines(database);
    const Told told = ReadLog(folder + "log", loaded);

    const std::string copies = folder + "check";
    fs::remove_all(copies);
    fs::create_directories(copies);
    const std::string copy = JournalFile(copies, database, folder);
    std::size_t size = 0;
    if (fs::exists(file)) { // none when the kill came before the session took it
        fs::copy_file(file, copy);
        std::string bytes;
        ReadFileBytes(copy, bytes);
        size = bytes.size();
        const std::optional<JournalContent> content = ReadJournalContent(bytes);
        if (content && (content->database != database || content->stamp != StampOf(database)))
            Fail("the journal belongs to another database");
    }
    const Started started(folder, copies);
    Lines lines;
    for (int index = 0; index < started.store.records().count(); ++index)
        lines.emplace_back(started.store.records()[index]);
    const std::optional<JournalDraft>& draft = started.editor.draft;
    // Recovery cuts what follows the whole entries off the journal it goes on with.
    const char* tail = !started.prompts.asked()     ? "no work in the journal"
                       : fs::file_size(copy) < size ? "a torn last entry left out"
                                                    : "no torn entry";

    std::ofstream log(folder + "log", std::ios::binary | std::ios::app);
    std::string state;
    if (told.underWay.empty()) {
        if (lines != told.lines)
            Fail("killed between commands: " + Difference(lines, told.lines));
        if (draft != told.draft)
            Fail("killed between commands: not the note being written that was told");
        state = "between commands";
    } else if (lines == told.lines && draft == told.draft) {
        log << "lost\n";
        state = "under way, not in the journal: " + told.underWay.at(1);
    } else if (const std::optional<std::string> line = DoneAs(told, lines, draft)) {
        log << "done" << (line->empty() ? "" : " " + Field(*line)) << "\n";
        state = "under way, in the journal: " + told.underWay.at(1);
    } else {
        Fail("killed during a " + told.underWay.at(1) + ": " + Difference(lines, told.lines));
    }
    std::printf("%s; %s\n", state.c_str(), tail);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return LoopMain(argc, argv,
                    {[](const std::string& folder) { Prepare(DatabaseOf(folder)); }, Run,
                     [](const std::string& folder, const std::string& word) {
                         return Check(folder, word == "tear");
                     }});
}
