// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotesSession.h"

#include "AtomicFile.h"
#include "ConflictedCopies.h"
#include "Errors.h"
#include "LineChanges.h"
#include "NoteMerge.h"
#include "RecordLine.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

// About what a note takes in a database file, to tell a long load from a short one.
constexpr long long BytesPerNote = 150;

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Stops the store telling its observer while the session replaces the notes itself.
class Unobserved {
public:
    Unobserved(NoteStore& store, NoteObserver& observer) : store_(store), observer_(observer) {
        store_.setObserver(nullptr);
    }
    ~Unobserved() { store_.setObserver(&observer_); }
    Unobserved(const Unobserved&) = delete;
    Unobserved& operator=(const Unobserved&) = delete;

private:
    NoteStore& store_;
    NoteObserver& observer_;
};

// The title selected, if one is.
std::optional<std::string> SelectedTitle(const NoteStore& store) {
    const int position = store.titles().selected();
    if (position < 0)
        return std::nullopt;
    return std::string(store.titles()[position]);
}

// Selects title again where it still exists, and shows its note.
void SelectAgain(NoteStore& store, const std::optional<std::string>& title) {
    if (!title)
        return;
    const std::vector<int> same = store.titles().positionsOf(*title);
    if (same.empty())
        return;
    store.titles().select(same.front());
    store.ShowNote(*title);
}

} // namespace

NotesSession::NotesSession(NoteStore& store, SessionPrompts& prompts, NoteEditor& editor,
                           FileOps& files, const std::string& journalFolder)
    : store_(store), prompts_(prompts), editor_(editor), files_(files),
      journalFolder_(journalFolder), journal_(
                                         [this](const std::string& reason) {
                                             prompts_.status({MessageId::NotKeptSafe, {reason}});
                                         },
                                         files),
      history_(
          [this](const std::string& reason) {
              prompts_.status({MessageId::HistoryNotKept, {reason}});
          },
          files) {
    store_.setObserver(this);
}

NotesSession::~NotesSession() {
    store_.setObserver(nullptr);
}

template <class Work> bool NotesSession::guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        prompts_.showFailure(std::current_exception());
        return false;
    }
}

Message NotesSession::aboutNotes(MessageId named, MessageId untitled) const {
    return currentFile_.empty() ? Message{untitled, {}} : Message{named, {name()}};
}

Message NotesSession::nameMessage() const {
    if (currentFile_.empty())
        return {MessageId::Untitled, {}};
    return {MessageId::Text, {FileNameOf(currentFile_)}};
}

bool NotesSession::confirm(const Message& text) {
    return prompts_.ask({text, {{MessageId::Yes, {}}, {MessageId::No, {}}}, 1, 1, {}}) == 0;
}

void NotesSession::start(const std::string& baseDir, std::unique_ptr<ReadAhead> ahead) {
    baseDir_ = baseDir;
    const std::string path = baseDir_ + "default.jw";
    if (!ahead) {
        load(path);
        return;
    }
    load(path, [&] { return ahead->take(path); });
}

void NotesSession::open() {
    if (!mayDropChanges(false))
        return;
    const std::optional<std::string> path =
        prompts_.chooseFile(SessionPrompts::FileChoice::Open, {});
    if (!path)
        return;
    guarded([&] {
        if (LooksBinary(*path, files_) && !confirm({MessageId::NotADatabase, {FileNameOf(*path)}}))
            return;
        loadShowingWork(*path, MessageId::Opening);
    });
}

// Loads with busy feedback when the file holds many notes.
bool NotesSession::loadShowingWork(const std::string& path, MessageId doing,
                                   const ReadFirst& readFirst) {
    const std::optional<FileStamp> file = StampOf(path);
    const auto busy =
        prompts_.busy({doing, {FileNameOf(path)}}, file ? file->size / BytesPerNote : 0);
    return load(path, readFirst);
}

// Loads path as the current database. After a failure part-way what was read is not the whole
// file, so there is no current file: nothing saves the part over the original unasked. Work
// left unsaved by a program that ended is offered back.
bool NotesSession::load(const std::string& path, const ReadFirst& readFirst) {
    bool refused = false; // before anything was read: the lists still match the current file
    const bool loaded = guarded([&] {
        const Unobserved quiet(store_, *this);
        try {
            std::optional<DatabaseRead> read;
            if (readFirst)
                read = readFirst();
            stamp_ = read ? ShowDatabase(store_, std::move(*read))
                          : LoadDatabase(store_, path, files_, journalFolder_);
        } catch (const TooLargeError&) {
            refused = true;
            throw;
        }
        setCurrentFile(path);
        partRead_.reset();
    });
    if (!loaded && !refused) {
        setCurrentFile({});
        partRead_ = PartRead{path, store_.records().count()};
    }
    if (!refused) {
        // The notes of before are gone, as the user chose: so is their journal.
        journal_.remove();
        takeJournal(true);
    }
    // Said at once, not first by a save that fails.
    if (const std::optional<MessageId> why = loaded ? WhyNotWritable(path) : std::nullopt)
        prompts_.status({*why, {FileNameOf(path)}});
    return loaded;
}

void NotesSession::setCurrentFile(const std::string& path) {
    currentFile_ = path;
    if (path.empty()) {
        stamp_.reset();
        store_.views().setNoDatabaseFile();
    }
    prompts_.follow(path);
    offerCopies();
}

// Takes the journal of the current notes; work that a program which ended left in it is offered
// back. Work of another database (its journal's name shared by chance or made so) is neither
// offered nor emptied: it stays as it is, and these notes keep no journal.
void NotesSession::takeJournal(bool offerLeftover) {
    changes_.clear();
    dropped_ = false;
    history_.follow({});
    if (journalFolder_.empty())
        return;
    const std::string file = JournalFile(journalFolder_, currentFile_, baseDir_);
    switch (journal_.take(file)) {
    case Journal::Taken::Yes:
        history_.follow(HistoryFileOf(journalFolder_, currentFile_, baseDir_));
        break;
    case Journal::Taken::HeldElsewhere:
        prompts_.status(aboutNotes(MessageId::OpenElsewhere, MessageId::OpenElsewhereUntitled));
        return;
    case Journal::Taken::Failed: // told by the journal
        return;
    }
    if (const std::optional<JournalContent>& work = journal_.leftover()) {
        if (!SameDatabase(work->database, currentFile_)) {
            prompts_.status(work->database.empty()
                                ? Message{MessageId::JournalOfUntitled, {file}}
                                : Message{MessageId::JournalOfOther, {file, work->database}});
            journal_.letGo();
            return;
        }
        if (offerLeftover && offerRecovery(*work)) {
            journal_.resume();
            return;
        }
    }
    journal_.startOver(currentFile_, stamp_);
}

// Asks whether to recover work; a file changed since the work was done is said to have.
bool NotesSession::offerRecovery(const JournalContent& work) {
    enum { Recover, Discard };
    std::vector<Message> detail = {work.summary()};
    if (work.stamp != stamp_)
        detail.push_back(
            aboutNotes(MessageId::ChangedSinceJournal, MessageId::ChangedSinceJournalUntitled));
    const int answer = prompts_.ask(
        {aboutNotes(MessageId::ClosedWithoutSaving, MessageId::ClosedWithoutSavingUntitled),
         {{MessageId::Recover, {}}, {MessageId::Discard, {}}},
         Recover,
         Discard,
         detail});
    if (answer != Recover)
        return false;
    const ReplayedLines replayed = work.replay(store_);
    for (const std::string_view line : replayed.left)
        count(line, -1);
    for (const std::string_view line : replayed.arrived)
        count(line, +1);
    for (const JournalChange* change : work.changesReplayed())
        history_.record(HistoryCause::Recovery, change->before, change->after);
    store_.markChanged();
    if (work.draft)
        editor_.restoreDraft(*work.draft);
    return true;
}

// Replaces the notes by lines, which may view the notes themselves, keeping the title that was
// selected where it still exists.
void NotesSession::show(const std::vector<std::string_view>& lines) {
    const std::optional<std::string> selected = SelectedTitle(store_);
    DatabaseRead read = DatabaseOfLines(currentFile_, lines, store_.titles().collator());
    read.encoding = store_.encoding(); // the lines are the notes', in their encoding
    {
        const Unobserved quiet(store_, *this);
        ShowDatabase(store_, std::move(read));
    }
    if (currentFile_.empty())
        store_.views().setNoDatabaseFile();
    SelectAgain(store_, selected);
}

void NotesSession::save() {
    saveThroughDialog();
}

NotesSession::SaveOutcome NotesSession::saveThroughDialog() {
    // The dialog starts on the current database, so that Return saves over it. With no file of
    // its own the notes are offered the name the next start reads, until a name is chosen.
    std::string suggestion;
    if (!currentFile_.empty() && IsRegularFile(currentFile_))
        suggestion = currentFile_;
    else if (!nameChosen_)
        suggestion = baseDir_ + "default.jw";
    const std::optional<std::string> path =
        prompts_.chooseFile(SessionPrompts::FileChoice::Save, suggestion);
    if (!path)
        return SaveOutcome::Cancelled;
    nameChosen_ = true;
    return saveTo(*path, true);
}

// The save on exit: to the current database when its file exists, else through the dialog.
NotesSession::SaveOutcome NotesSession::saveCurrent() {
    if (IsRegularFile(currentFile_))
        return saveTo(currentFile_, false);
    return saveThroughDialog();
}

// Saves the notes to path, which becomes the current database. Nothing is written over another
// program's changes, another database or with part of a file unless the user says so.
NotesSession::SaveOutcome NotesSession::saveTo(const std::string& path, bool chosen) {
    if (partRead_ &&
        !confirm({MessageId::PartRead, {FileNameOf(partRead_->path)}, partRead_->notes}))
        return SaveOutcome::Declined;
    if (SamePath(path, currentFile_)) {
        if (const std::optional<FileStamp> now = StampOf(path); now && now != stamp_) {
            enum { Merge, Replace, Cancel };
            const int answer = prompts_.ask(
                {{MessageId::ChangedOnDisk, {FileNameOf(path)}},
                 {{MessageId::Merge, {}}, {MessageId::Replace, {}}, {MessageId::Cancel, {}}},
                 Merge,
                 Cancel,
                 {{MessageId::MergeOrReplace, {}}}});
            if (answer == Cancel || (answer == Merge && !merge(path)))
                return SaveOutcome::Declined;
        }
    } else if (chosen && Exists(path) && !confirm({MessageId::AlreadyExists, {FileNameOf(path)}})) {
        return SaveOutcome::Declined;
    }
    const bool saved = guarded([&] {
        const auto busy =
            prompts_.busy({MessageId::Saving, {FileNameOf(path)}}, store_.records().count());
        history_.sync();
        stamp_ = SaveDatabase(store_, path, files_, journalFolder_);
    });
    if (!saved)
        return SaveOutcome::Failed;
    const bool moved = path != currentFile_;
    setCurrentFile(path);
    partRead_.reset();
    if (moved) {
        journal_.remove();
        takeJournal(false);
    } else {
        changes_.clear();
        journal_.startOver(currentFile_, stamp_);
    }
    // Once the journal no longer holds what was saved: a crash meanwhile offers nothing again.
    history_.keepWithin(historyLimits_, store_.records());
    return SaveOutcome::Saved;
}

// Merges the notes with the file at path as another program left it, note by note, and shows
// the result. The notes as last read or saved are the notes less what changed since.
bool NotesSession::merge(const std::string& path) {
    return guarded([&] {
        const auto busy =
            prompts_.busy({MessageId::Merging, {FileNameOf(path)}}, store_.records().count());
        DatabaseRead theirs =
            ReadDatabase(path, store_.titles().collator(), files_, {}, journalFolder_);
        if (theirs.failure)
            std::rethrow_exception(theirs.failure);
        std::unordered_map<std::string_view, int> added;
        std::vector<std::string_view> base;
        base.reserve(static_cast<std::size_t>(store_.records().count()));
        for (const auto& [line, change] : changes_) {
            if (change > 0)
                added.emplace(line, change);
            for (int n = change; n < 0; ++n)
                base.push_back(line);
        }
        for (int index = 0; index < store_.records().count(); ++index) {
            const std::string_view line = store_.records()[index];
            if (const auto at = added.find(line); at != added.end() && at->second > 0)
                --at->second;
            else
                base.push_back(line);
        }
        const MergedNotes merged = MergeNotes(base, store_.records(), theirs.records);
        recordChanges(HistoryCause::Merge, store_.records(), merged.lines);
        show(std::vector<std::string_view>(merged.lines.begin(), merged.lines.end()));
        stamp_ = theirs.stamp;
        changes_.clear();
        store_.markChanged();
    });
}

void NotesSession::mergeDatabase() {
    const std::string suggestion = copiesOffered_.empty() ? "" : copiesOffered_.front();
    const std::optional<std::string> path =
        prompts_.chooseFile(SessionPrompts::FileChoice::Merge, suggestion);
    if (!path)
        return;
    guarded([&] {
        const auto busy =
            prompts_.busy({MessageId::Merging, {FileNameOf(*path)}}, store_.records().count());
        DatabaseRead copy =
            ReadDatabase(*path, store_.titles().collator(), files_, {}, journalFolder_);
        if (!copy.found)
            throw InOutError(ENOENT);
        if (copy.failure)
            std::rethrow_exception(copy.failure);
        const MergedNotes merged = MergeCopy(store_.records(), copy.records);
        const std::vector<std::string_view> lines(merged.lines.begin(), merged.lines.end());
        const std::vector<std::string_view> came(lines.begin() + store_.records().count(),
                                                 lines.end());
        for (const std::string_view line : came) {
            count(line, +1);
            history_.record(HistoryCause::Merge, {}, line);
        }
        journal_.notesAdded(came);
        show(lines);
        if (!came.empty())
            store_.markChanged();
        prompts_.status({MessageId::NotesOfCopyAdded,
                         {FileNameOf(*path)},
                         static_cast<long long>(came.size())});
    });
}

// The copies that sync tools set aside beside the current file are offered once.
void NotesSession::offerCopies() {
    if (currentFile_.empty())
        return;
    std::vector<std::string> fresh;
    try {
        for (std::string& copy : ConflictedCopies(currentFile_))
            if (std::find(copiesOffered_.begin(), copiesOffered_.end(), copy) ==
                copiesOffered_.end())
                fresh.push_back(std::move(copy));
    } catch (const PlatformError&) {
        return; // a folder that can't be read offers nothing
    }
    if (fresh.empty())
        return;
    // Short enough for the status bar, with the key that merges: the merge's file dialog starts
    // on the copy, whose long name is shown there.
    prompts_.status({MessageId::CopiesSetAside, {name()}, static_cast<long long>(fresh.size())});
    copiesOffered_.insert(copiesOffered_.begin(), fresh.begin(), fresh.end());
}

void NotesSession::newDatabase() {
    if (!mayDropChanges(false))
        return;
    {
        const Unobserved quiet(store_, *this);
        store_.views().setViewerText({});
        store_.ClearNotes();
    }
    setCurrentFile({});
    partRead_.reset();
    journal_.remove();
    takeJournal(true);
}

bool NotesSession::mayClose(bool saveOnExit) {
    if (!mayDropNoteBeingWritten())
        return false;
    const bool closes =
        saveOnExit ? goOnAfterSaving(saveCurrent(), true, true) : mayDropChanges(true);
    // What was not saved and not dropped stays in the journal for the next start.
    if (closes && (!store_.changed() || dropped_))
        journal_.remove();
    return closes;
}

void NotesSession::sessionEnding(bool saveOnExit) {
    if (saveOnExit && store_.changed() && IsRegularFile(currentFile_) &&
        StampOf(currentFile_) == stamp_) {
        try {
            history_.sync();
            stamp_ = SaveDatabase(store_, currentFile_, files_, journalFolder_);
            changes_.clear();
        } catch (const std::exception&) {
            // Nothing may be shown now: the journal keeps the notes.
        }
    }
    if (!store_.changed() && !editor_.writing())
        journal_.remove();
}

void NotesSession::noteBeingWritten(const JournalDraft& draft) {
    journal_.draftChanged(draft);
}

void NotesSession::noteDropped() {
    journal_.draftEnded();
}

void NotesSession::fileChanged() {
    if (currentFile_.empty())
        return;
    offerCopies();
    const std::optional<FileStamp> now = StampOf(currentFile_);
    if (now == stamp_) // our own save, or nothing that counts
        return;
    const std::string name = FileNameOf(currentFile_);
    if (!now && !Exists(currentFile_)) {
        // Saved under the same name, the notes make a new file: nothing to ask about.
        stamp_.reset();
        prompts_.status({MessageId::RemovedElsewhere, {name}});
    } else if (store_.changed()) {
        prompts_.status({MessageId::ChangedElsewhere, {name}});
    } else {
        reload();
    }
}

// Reads the current file again, keeping the title that was selected where it still exists.
void NotesSession::reload() {
    const std::optional<std::string> selected = SelectedTitle(store_);
    const std::string path = currentFile_;
    const bool loaded = loadShowingWork(path, MessageId::Reading, [&] {
        DatabaseRead read =
            ReadDatabase(path, store_.titles().collator(), files_, {}, journalFolder_);
        if (!read.failure)
            recordChanges(HistoryCause::Reload, store_.records(), read.records);
        return read;
    });
    if (!loaded)
        return;
    SelectAgain(store_, selected);
    prompts_.status({MessageId::Reloaded, {FileNameOf(path)}});
}

// The note on the edit page is saved, dropped or kept as the user says.
bool NotesSession::mayDropNoteBeingWritten() {
    if (!editor_.writing())
        return true;
    enum { SaveNote, Discard, Cancel };
    const int answer = prompts_.ask(
        {{MessageId::NoteNotSaved, {}},
         {{MessageId::SaveNote, {}}, {MessageId::Discard, {}}, {MessageId::Cancel, {}}},
         SaveNote,
         Cancel,
         {}});
    if (answer == Discard)
        editor_.discardNote();
    return answer == Discard || (answer == SaveNote && editor_.saveNote());
}

// Asks before notes that were never saved are dropped; true when the caller may go on.
bool NotesSession::mayDropChanges(bool closing) {
    if (!store_.changed())
        return true;
    enum { Save, Discard, Cancel };
    const int answer =
        prompts_.ask({aboutNotes(MessageId::SaveChanges, MessageId::SaveChangesUntitled),
                      {{MessageId::Save, {}}, {MessageId::Discard, {}}, {MessageId::Cancel, {}}},
                      Save,
                      Cancel,
                      {}});
    if (answer == Discard) {
        dropped_ = true;
        return true;
    }
    return answer == Save && goOnAfterSaving(saveCurrent(), false, closing);
}

// Whether the window may close, or the command go on, after a save of the notes on the way. A
// failed save offers another name, going on without saving (once confirmed) or staying.
bool NotesSession::goOnAfterSaving(SaveOutcome outcome, bool cancelGoesOn, bool closing) {
    enum { Elsewhere, WithoutSaving, Stay };
    for (;;) {
        switch (outcome) {
        case SaveOutcome::Saved:
            return true;
        case SaveOutcome::Cancelled:
            return cancelGoesOn;
        case SaveOutcome::Declined:
            return false;
        case SaveOutcome::Failed:
            break;
        }
        const int answer =
            prompts_.ask({aboutNotes(MessageId::NotSaved, MessageId::NotSavedUntitled),
                          {{MessageId::SaveElsewhere, {}},
                           {closing ? MessageId::CloseWithoutSaving : MessageId::DontSave, {}},
                           {MessageId::Stay, {}}},
                          Elsewhere,
                          Stay,
                          {}});
        if (answer == Stay)
            return false;
        if (answer == WithoutSaving && confirm({MessageId::LoseChanges, {}})) {
            dropped_ = true;
            return true;
        }
        outcome = answer == Elsewhere ? saveThroughDialog() : SaveOutcome::Failed;
        if (outcome == SaveOutcome::Cancelled || outcome == SaveOutcome::Declined)
            outcome = SaveOutcome::Failed; // back to the three ways
    }
}

void NotesSession::count(std::string_view line, int change) {
    const auto [at, made] = changes_.try_emplace(std::string(line), 0);
    if ((at->second += change) == 0)
        changes_.erase(at);
}

void NotesSession::noteAdded(std::string_view line) {
    count(line, +1);
    journal_.noteAdded(line);
    history_.record(cause(), {}, line);
}

void NotesSession::noteReplaced(std::string_view before, std::string_view after) {
    count(before, -1);
    count(after, +1);
    journal_.noteReplaced(before, after);
    history_.record(cause(), before, after);
}

void NotesSession::noteDeleted(std::string_view line) {
    count(line, -1);
    journal_.noteDeleted(line);
    history_.record(cause(), line, {});
}

HistoryCause NotesSession::cause() const {
    return store_.takingStep() ? HistoryCause::Undo : cause_;
}

// Makes the change as a restore.
template <class Change> void NotesSession::restoring(Change&& change) {
    cause_ = HistoryCause::Restore;
    try {
        change();
    } catch (...) {
        cause_ = HistoryCause::Edit;
        throw;
    }
    cause_ = HistoryCause::Edit;
}

bool NotesSession::restoreNote(std::string_view line) {
    const std::string_view title = FieldView(line, 1);
    if (store_.IsDuplicateTitle(title))
        return false;
    restoring([&] { store_.AddLine(line); });
    store_.ShowNote(title);
    return true;
}

bool NotesSession::restoreVersion(std::string_view current, std::string_view version) {
    const std::string_view title = FieldView(version, 1);
    const std::vector<int> records = store_.records().recordsOf(FieldView(current, 1));
    const auto held = std::find_if(records.begin(), records.end(),
                                   [&](int record) { return store_.records()[record] == current; });
    if (held == records.end() || (NormaliseTitle(title) != NormaliseTitle(FieldView(current, 1)) &&
                                  store_.IsDuplicateTitle(title)))
        return false;
    restoring([&] { store_.ReplaceLine(*held, version); });
    store_.ShowNote(title);
    return true;
}

bool NotesSession::restoreCopy(std::string_view version, std::string_view title) {
    if (store_.IsDuplicateTitle(title))
        return false;
    const std::string line =
        MakeRecordLine(title, FieldView(version, 2), DecodeBody(FieldView(version, 3)));
    restoring([&] { store_.AddLine(line); });
    store_.ShowNote(title);
    return true;
}

void NotesSession::recordChanges(HistoryCause cause, LineSource before, LineSource after) {
    for (const LineChange& change : ChangesBetween(before, after))
        history_.record(cause, change.before, change.after);
}

HistoryLog NotesSession::readHistory() const {
    return history_.file().empty() ? HistoryLog() : ReadHistory(history_.file(), files_);
}

void NotesSession::forgetHistory() {
    history_.forget();
}

// Only a load clears the notes, and the session loads them unobserved.
void NotesSession::notesCleared() {
    journal_.notesCleared();
}
