// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"
#include "ExportNotes.h"
#include "HistoryFile.h"
#include "Journal.h"
#include "JournalPlace.h"
#include "NoteGenerator.h"
#include "NoteMerge.h"
#include "NoteStore.h"
#include "NotesSession.h"
#include "RecordLine.h"
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct NoViews : NoteViews {
    void setViewerText(std::string_view text) override { benchmark::DoNotOptimize(text); }
    void setTitleEditorText(std::string_view text) override { benchmark::DoNotOptimize(text); }
    void setBodyEditorText(std::string_view text) override { benchmark::DoNotOptimize(text); }
    void setStatusText(int, std::string_view text) override { benchmark::DoNotOptimize(text); }
};

// The folder of the generated databases: JOTWELL_BENCH_DIR, or one in the temporary folder.
std::filesystem::path BenchDir() {
    const char* dir = std::getenv("JOTWELL_BENCH_DIR");
    std::filesystem::path path =
        dir ? dir : std::filesystem::temp_directory_path() / "jotwell-bench";
    std::filesystem::create_directories(path);
    return path;
}

// notes-COUNT.jw in the bench folder, generated when it isn't there yet.
std::string Database(int count) {
    const std::filesystem::path path = BenchDir() / ("notes-" + std::to_string(count) + ".jw");
    if (!std::filesystem::exists(path)) {
        const std::filesystem::path partial = path.string() + ".partial";
        WriteGeneratedDatabase(partial.string(), count);
        std::filesystem::rename(partial, path);
    }
    return path.string();
}

// Loads keep the title order of their databases in a state folder, which main() makes the
// bench folder's own. A load that sorts as the first load of a database does has its kept order
// taken away first.
void ForgetOrder(const std::string& database, const std::string& folder = JournalFolder()) {
    std::filesystem::remove(KeptOrderFile(folder, database));
}

// The notes of a database, to be measured: loaded without keeping their order.
struct Loaded {
    NoViews views;
    NoteStore store{views, MakeLocaleCollator()};
    explicit Loaded(int count) { LoadDatabase(store, Database(count), SystemFileOps(), {}); }
    std::string lastTitle() const {
        return std::string(store.titles()[store.titles().count() - 1]);
    }
};

// The first load of a database: its titles sorted, and their order kept.
void BM_LoadDatabase(benchmark::State& state) {
    const std::string path = Database(static_cast<int>(state.range(0)));
    NoViews views;
    NoteStore store(views, MakeLocaleCollator());
    for (auto _ : state) {
        state.PauseTiming();
        ForgetOrder(path);
        state.ResumeTiming();
        LoadDatabase(store, path);
    }
    state.counters["notes"] = store.records().count();
}

// A load of a database unchanged since the last: the order kept checked and used.
void BM_LoadDatabaseKept(benchmark::State& state) {
    const std::string path = Database(static_cast<int>(state.range(0)));
    NoViews views;
    NoteStore store(views, MakeLocaleCollator());
    LoadDatabase(store, path);
    for (auto _ : state)
        LoadDatabase(store, path);
    state.counters["notes"] = store.records().count();
}

// A load of a database that the program saved with changes: the order the save kept checked
// and used. Each timed load follows a save of its own.
void BM_LoadDatabaseSaved(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loaded changed(count);
    // A note in a thousand renamed in place, out of its title's order, and as many added.
    for (int index = 0; index < count; index += 1000) {
        changed.store.ReplaceNote(index, "Renamed " + std::to_string(index), "body");
        changed.store.AddNote("Added " + std::to_string(index), "body");
    }
    const std::string path = (BenchDir() / "saved.jw").string();
    NoViews views;
    NoteStore store(views, MakeLocaleCollator());
    for (auto _ : state) {
        state.PauseTiming();
        SaveDatabase(changed.store, path);
        state.ResumeTiming();
        LoadDatabase(store, path);
    }
    state.counters["notes"] = store.records().count();
}

void BM_SaveDatabase(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    const std::string path = (BenchDir() / "saved.jw").string();
    SaveDatabase(loaded.store, path); // so that every timed save makes a backup
    for (auto _ : state)
        SaveDatabase(loaded.store, path);
}

void Search(benchmark::State& state, const char* needle, bool found) {
    Loaded loaded(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (loaded.store.SearchNotes(needle) != found)
            state.SkipWithError("the search found the wrong thing");
    }
}
void BM_SearchNotesNowhere(benchmark::State& state) {
    Search(state, NeedleNowhere, false);
}
void BM_SearchNotesEverywhere(benchmark::State& state) {
    Search(state, NeedleEverywhere, true);
}

void BM_ShowNote(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    const std::string title = loaded.lastTitle();
    for (auto _ : state)
        loaded.store.ShowNote(title);
}

void BM_LoadNoteIntoEditor(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    const std::string title = loaded.lastTitle();
    for (auto _ : state)
        loaded.store.LoadNoteIntoEditor(loaded.store.recordOf(title, NoteStore::RecordOf::Edited));
}

void BM_ExportNotes(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    const std::string path = (BenchDir() / "notes.txt").string();
    for (auto _ : state)
        ExportNotes(loaded.store.records(), path);
}

// A journal in the bench folder, on the disk of the databases, started on the database.
struct Journaled : Loaded {
    std::string failure;
    Journal journal{[this](const std::string& reason) { failure = reason; }};
    explicit Journaled(int count) : Loaded(count) {
        journal.take((BenchDir() / "state" / "journaled.journal").string());
        journal.startOver(Database(count), StampOf(Database(count)));
        store.setObserver(&journal);
    }
};

const std::string JournaledBody = "a note of a few words\r\non two lines";

// A note added, its record and its journal entry made durable.
void BM_JournaledAdd(benchmark::State& state) {
    Journaled journaled(static_cast<int>(state.range(0)));
    int serial = 0;
    for (auto _ : state)
        journaled.store.AddNote("Journaled note " + std::to_string(serial++), JournaledBody);
    if (!journaled.failure.empty())
        state.SkipWithError(journaled.failure.c_str());
}

// The body of the last note modified, again and again.
void BM_JournaledModify(benchmark::State& state) {
    Journaled journaled(static_cast<int>(state.range(0)));
    const std::string title = journaled.lastTitle();
    const int index = journaled.store.recordOf(title, NoteStore::RecordOf::Edited);
    int serial = 0;
    for (auto _ : state)
        journaled.store.ReplaceNote(index, title, JournaledBody + std::to_string(serial++ % 2));
    if (!journaled.failure.empty())
        state.SkipWithError(journaled.failure.c_str());
}

// The same with the history on, as the session keeps both: each change goes to the journal,
// durably, and is appended to the history, which a save makes durable.
struct Recorded : Journaled, NoteObserver {
    HistoryFile history{[this](const std::string& reason) { failure = reason; }};
    explicit Recorded(int count) : Journaled(count) {
        const std::string file = (BenchDir() / "state" / "recorded.history").string();
        std::filesystem::remove(file);
        history.follow(file);
        store.setObserver(this);
    }
    void noteAdded(std::string_view line) override {
        journal.noteAdded(line);
        history.record(HistoryCause::Edit, {}, line);
    }
    void noteReplaced(std::string_view before, std::string_view after) override {
        journal.noteReplaced(before, after);
        history.record(HistoryCause::Edit, before, after);
    }
    void noteDeleted(std::string_view line) override {
        journal.noteDeleted(line);
        history.record(HistoryCause::Edit, line, {});
    }
    void notesCleared() override { journal.notesCleared(); }
};

void BM_RecordedAdd(benchmark::State& state) {
    Recorded recorded(static_cast<int>(state.range(0)));
    int serial = 0;
    for (auto _ : state)
        recorded.store.AddNote("Journaled note " + std::to_string(serial++), JournaledBody);
    if (!recorded.failure.empty())
        state.SkipWithError(recorded.failure.c_str());
}

// What a journaled add or modify writes, written and made durable by hand.
void SyncedWrite(benchmark::State& state, const std::string& bytes) {
    const std::string path = (BenchDir() / "state" / "synced.bin").string();
    std::filesystem::create_directories(BenchDir() / "state");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    for (auto _ : state) {
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fdatasync(fd) != 0)
            state.SkipWithError("the write failed");
    }
    ::close(fd);
}
std::string AddedLine(int serial) {
    return MakeRecordLine("Journaled note " + std::to_string(serial), MakeTimestamp(),
                          JournaledBody);
}
void BM_SyncedAdd(benchmark::State& state) {
    std::string entry;
    AppendEntry(entry, EntryKind::Add, {AddedLine(100000)});
    SyncedWrite(state, entry);
}
void BM_SyncedModify(benchmark::State& state) {
    std::string entry;
    AppendEntry(entry, EntryKind::Modify, {AddedLine(100000) + "0", AddedLine(100000) + "1"});
    SyncedWrite(state, entry);
}

// Writes at path the journal of a program that ended before saving database, whose notes are
// records: 10,000 changes, half adds, the others modifications and deletions of notes spread
// over the file.
void WriteLeftoverJournal(const std::string& path, const std::string& database,
                          const RecordList& records) {
    std::string bytes(JournalFirstLine);
    AppendEntry(bytes, EntryKind::Start, {database, ""});
    constexpr int Changes = 10000;
    const int step = std::max(1, records.count() / Changes);
    for (int i = 0; i < Changes; ++i) {
        const std::string_view line = records[(i * step) % records.count()];
        if (i % 2 == 0)
            AppendEntry(bytes, EntryKind::Add, {AddedLine(i)});
        else if (i % 4 == 1)
            AppendEntry(bytes, EntryKind::Modify, {line, AddedLine(i)});
        else
            AppendEntry(bytes, EntryKind::Delete, {line});
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Such a journal read and replayed onto the notes just loaded.
void BM_JournalRecovery(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    const std::string database = Database(static_cast<int>(state.range(0)));
    const std::string path = (BenchDir() / "state" / "recovered.journal").string();
    WriteLeftoverJournal(path, database, loaded.store.records());
    for (auto _ : state) {
        state.PauseTiming();
        LoadDatabase(loaded.store, database);
        state.ResumeTiming();
        Journal journal({});
        journal.take(path);
        if (!journal.leftover()) {
            state.SkipWithError("the journal holds nothing");
            break;
        }
        journal.leftover()->replay(loaded.store);
    }
    state.counters["notes"] = loaded.store.records().count();
}

// A start after a crash: the leftover work is recovered, and nothing else may be asked or fail.
struct RecoveringPrompts : SessionPrompts {
    int recovered = 0;
    std::string trouble;
    int ask(const SessionQuestion& question) override {
        if (question.buttons.empty() || question.buttons.front().id != MessageId::Recover) {
            trouble = "asked: " + English(question.text);
            return question.cancelButton;
        }
        ++recovered;
        return 0;
    }
    std::optional<std::string> chooseFile(FileChoice, const std::string&) override {
        trouble = "a file dialog was asked for";
        return std::nullopt;
    }
    void showFailure(std::exception_ptr) override { trouble = "a failure was shown"; }
    std::unique_ptr<BusyWork> busy(const Message&, long long) override {
        return std::make_unique<BusyWork>();
    }
    void status(const Message& message) override { trouble = "told: " + English(message); }
    void follow(const std::string&) override {}
};

struct NoEditor : NoteEditor {
    bool writing() const override { return false; }
    bool saveNote() override { return false; }
    void discardNote() override {}
    void restoreDraft(const JournalDraft&) override {}
};

// The session's start on the database of count notes, the work a program left in the journal
// answered Recover: the database loaded, the journal read and replayed onto it, and the notes
// that makes shown. The recovered journal stays as it was, for the next start.
void BM_SessionRecovery(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loaded loaded(count);
    const std::filesystem::path base = BenchDir() / ("session-" + std::to_string(count));
    std::filesystem::create_directories(base);
    const std::string baseDir = base.string() + "/";
    const std::string database = baseDir + "default.jw";
    if (!std::filesystem::exists(database))
        std::filesystem::create_hard_link(Database(count), database);
    const std::string journals = (BenchDir() / "state").string();
    WriteLeftoverJournal(JournalFile(journals, database, baseDir), database,
                         loaded.store.records());
    NoEditor editor;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetOrder(database, journals); // as the load that it is measured against
        state.ResumeTiming();
        RecoveringPrompts prompts;
        NotesSession session(loaded.store, prompts, editor, SystemFileOps(), journals);
        session.start(baseDir);
        if (prompts.recovered != 1 || !prompts.trouble.empty()) {
            state.SkipWithError(prompts.trouble.empty() ? "nothing was recovered"
                                                        : prompts.trouble.c_str());
            break;
        }
    }
    state.counters["notes"] = loaded.store.records().count();
}

// Changes count notes of records, spread evenly from the one at offset on: a third of them
// changed, a third deleted, and as many new notes added at the end.
void EditNotes(RecordList& records, int count, int offset) {
    NoteGenerator generator(static_cast<std::uint64_t>(offset));
    const int stride = std::max(1, records.count() / std::max(1, count));
    for (int edit = 0; edit < count; ++edit) {
        const int index = (offset + edit * stride) % records.count();
        if (edit % 3 == 0) {
            std::string line(records[index]);
            line.insert(line.size() - 1, " (edited)");
            records.replace(index, line);
        } else if (edit % 3 == 1) {
            records.erase(index);
        } else {
            records.append(generator.nextRecordLine());
        }
    }
}

// The notes of the database of count notes, edits of them changed from the one at offset on.
RecordList EditedNotes(int count, int edits, int offset) {
    DatabaseRead read =
        ReadDatabase(Database(count), *MakeLocaleCollator(), SystemFileOps(), {}, {});
    EditNotes(read.records, edits, offset);
    return std::move(read.records);
}

// A merge of the notes changed here with the file another program changed meanwhile: each side
// changed other notes, so that the two differ in a thousandth of the notes.
void BM_MergeNotes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const RecordList base = EditedNotes(count, 0, 0);
    const RecordList ours = EditedNotes(count, count / 2000, 1);
    const RecordList theirs = EditedNotes(count, count / 2000, 2);
    std::size_t merged = 0;
    for (auto _ : state)
        merged = MergeNotes(base, ours, theirs).lines.size();
    state.counters["notes"] = static_cast<double>(merged);
}

// The file of count notes as another program left it: count / 1,000 notes changed.
std::string ChangedDatabase(int count) {
    const std::filesystem::path path =
        BenchDir() / ("notes-" + std::to_string(count) + "-changed.jw");
    if (!std::filesystem::exists(path)) {
        const RecordList changed = EditedNotes(count, count / 1000, 3);
        TextFileWriter writer;
        writer.create(path.string() + ".partial");
        for (int index = 0; index < changed.count(); ++index)
            writer.writeLine(changed[index]);
        writer.close();
        std::filesystem::rename(path.string() + ".partial", path);
    }
    return path.string();
}

// Reading the file again after another program changed it, with nothing unsaved here: the notes
// held stay until the file has been read whole, so that a failed read loses none of them.
void BM_ReloadDatabase(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loaded loaded(count);
    const std::string changed = ChangedDatabase(count);
    for (auto _ : state) {
        state.PauseTiming();
        ForgetOrder(changed); // changed since its order was kept
        state.ResumeTiming();
        ShowDatabase(loaded.store, ReadDatabase(changed, loaded.store.titles().collator()));
    }
    state.counters["notes"] = loaded.store.records().count();
}

// An undo of a deletion as the user makes one: a note deleted (not timed), then brought back at
// its place. Each iteration times a batch of them, spread over the notes, and reports the 95th
// percentile of the batch.
void BM_UndoDeleteP95(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    NoteStore& store = loaded.store;
    std::mt19937 random(1);
    std::vector<double> seconds(100);
    for (auto _ : state) {
        for (double& taken : seconds) {
            const int position = static_cast<int>(random() % store.titles().count());
            store.titles().select(position);
            store.DeleteNote(store.recordAt(position, NoteStore::RecordOf::Edited), position);
            const auto start = std::chrono::steady_clock::now();
            if (!store.Undo()) {
                state.SkipWithError("nothing was undone");
                return;
            }
            taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const auto p95 = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() * 95 / 100);
        std::nth_element(seconds.begin(), p95, seconds.end());
        state.SetIterationTime(*p95);
    }
    state.counters["notes"] = store.records().count();
}

// The numbers of notes measured: JOTWELL_BENCH_NOTES, numbers split by commas, or 10 k, 100 k
// and 1 M; in milliseconds.
void Counts(benchmark::internal::Benchmark* bench) {
    const char* asked = std::getenv("JOTWELL_BENCH_NOTES");
    std::istringstream sizes(asked ? asked : "10000,100000,1000000");
    for (std::string size; std::getline(sizes, size, ',');)
        bench->Arg(std::stoll(size));
    bench->Unit(benchmark::kMillisecond);
}

// The same, each measured by the clock on the wall.
void Sizes(benchmark::internal::Benchmark* bench) {
    Counts(bench);
    bench->UseRealTime();
}

} // namespace

BENCHMARK(BM_LoadDatabase)->Apply(Sizes);
BENCHMARK(BM_LoadDatabaseKept)->Apply(Sizes);
BENCHMARK(BM_LoadDatabaseSaved)->Apply(Sizes);
BENCHMARK(BM_ReloadDatabase)->Apply(Sizes);
BENCHMARK(BM_MergeNotes)->Apply(Sizes);
BENCHMARK(BM_SaveDatabase)->Apply(Sizes);
BENCHMARK(BM_SearchNotesNowhere)->Apply(Sizes);
BENCHMARK(BM_SearchNotesEverywhere)->Apply(Sizes);
BENCHMARK(BM_ShowNote)->Apply(Sizes);
BENCHMARK(BM_LoadNoteIntoEditor)->Apply(Sizes);
BENCHMARK(BM_ExportNotes)->Apply(Sizes);
BENCHMARK(BM_JournaledAdd)->Apply(Sizes);
BENCHMARK(BM_JournaledModify)->Apply(Sizes);
BENCHMARK(BM_RecordedAdd)->Apply(Sizes);
BENCHMARK(BM_SyncedAdd)->Apply(Sizes);
BENCHMARK(BM_SyncedModify)->Apply(Sizes);
BENCHMARK(BM_JournalRecovery)->Apply(Sizes);
BENCHMARK(BM_SessionRecovery)->Apply(Sizes);
// A few batches: at a million notes each deletion that sets up an undo takes longer than it.
BENCHMARK(BM_UndoDeleteP95)->Apply(Counts)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) {
    ::setenv("XDG_STATE_HOME", (BenchDir() / "state-home").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
