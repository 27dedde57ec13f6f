#include "NotesSession.h"

#include "AtomicFile.h"
#include "Errors.h"

#include <sys/stat.h>

#include <utility>

namespace {

// About what a note takes in a database file, to tell a long load from a short one.
constexpr long long BytesPerNote = 150;

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

NotesSession::NotesSession(NoteStore& store, SessionPrompts& prompts, NoteEditor& editor,
                           FileOps& files)
    : store_(store), prompts_(prompts), editor_(editor), files_(files) {}

template <class Work> bool NotesSession::guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        prompts_.showFailure(std::current_exception());
        return false;
    }
}

std::string NotesSession::name() const {
    return Label1_.empty() ? "Untitled" : FileNameOf(Label1_);
}

bool NotesSession::confirm(const std::string& text) {
    return prompts_.ask({text, {"Yes", "No"}, 1, 1}) == 0;
}

void NotesSession::start(const std::string& baseDir, std::unique_ptr<ReadAhead> ahead) {
    baseDir_ = baseDir;
    load(baseDir_ + "default.jw", std::move(ahead));
}

void NotesSession::open() {
    if (!mayDropChanges(false))
        return;
    const std::optional<std::string> path =
        prompts_.chooseFile(SessionPrompts::FileChoice::Open, {});
    if (!path)
        return;
    guarded([&] {
        if (LooksBinary(*path, files_) &&
            !confirm(FileNameOf(*path) + " does not look like a Jotwell database. Open it anyway?"))
            return;
        loadShowingWork(*path, "Opening");
    });
}

// Loads with busy feedback when the file holds many notes.
bool NotesSession::loadShowingWork(const std::string& path, const std::string& doing) {
    const std::optional<FileStamp> file = StampOf(path);
    const auto busy =
        prompts_.busy(doing + " " + FileNameOf(path) + "...", file ? file->size / BytesPerNote : 0);
    return load(path);
}

// Loads path as the current database. After a failure part-way what was read is not the whole
// file, so there is no current file: nothing saves the part over the original unasked.
bool NotesSession::load(const std::string& path, std::unique_ptr<ReadAhead> ahead) {
    bool refused = false; // before anything was read: the lists still match the current file
    const bool loaded = guarded([&] {
        try {
            std::optional<DatabaseRead> read;
            if (ahead)
                read = ahead->take(path);
            stamp_ =
                read ? ShowDatabase(store_, std::move(*read)) : LoadDatabase(store_, path, files_);
        } catch (const TooLargeError&) {
            refused = true;
            throw;
        }
        setCurrentFile(path);
        partRead_.reset();
    });
    if (!loaded && !refused) {
        setCurrentFile({});
        partRead_ = PartRead{path, store_.ListBox1.count()};
    }
    return loaded;
}

void NotesSession::setCurrentFile(const std::string& path) {
    Label1_ = path;
    changedUnderUs_ = false;
    if (path.empty()) {
        stamp_.reset();
        store_.views().setStatusText(0, "N/A");
    }
    prompts_.follow(path);
}

void NotesSession::save() {
    saveThroughDialog();
}

NotesSession::SaveOutcome NotesSession::saveThroughDialog() {
    // With no file of its own the notes are offered the name the next start reads.
    const bool noFile = Label1_.empty() || !IsRegularFile(Label1_);
    const std::optional<std::string> path = prompts_.chooseFile(
        SessionPrompts::FileChoice::Save, noFile && !nameChosen_ ? baseDir_ + "default.jw" : "");
    if (!path)
        return SaveOutcome::Cancelled;
    nameChosen_ = true;
    return saveTo(*path, true);
}

// The save on exit: to the current database when its file exists, else through the dialog.
NotesSession::SaveOutcome NotesSession::saveCurrent() {
    if (IsRegularFile(Label1_))
        return saveTo(Label1_, false);
    return saveThroughDialog();
}

// Saves the notes to path, which becomes the current database. Nothing is written over another
// program's changes, another database or with part of a file unless the user says so.
NotesSession::SaveOutcome NotesSession::saveTo(const std::string& path, bool chosen) {
    if (partRead_ && !confirm("Only " + std::to_string(partRead_->notes) + " notes of " +
                              FileNameOf(partRead_->path) + " could be read. Save them anyway?"))
        return SaveOutcome::Declined;
    if (SamePath(path, Label1_)) {
        if (StampOf(path) != stamp_ &&
            !confirm(FileNameOf(path) +
                     " has changed on disk since Jotwell last read or saved it. Replace it?"))
            return SaveOutcome::Declined;
    } else if (chosen && Exists(path) &&
               !confirm(FileNameOf(path) + " already exists. Replace it?")) {
        return SaveOutcome::Declined;
    }
    const bool saved = guarded([&] {
        const auto busy =
            prompts_.busy("Saving " + FileNameOf(path) + "...", store_.ListBox1.count());
        stamp_ = SaveDatabase(store_, path, files_);
        setCurrentFile(path);
        partRead_.reset();
    });
    return saved ? SaveOutcome::Saved : SaveOutcome::Failed;
}

void NotesSession::newDatabase() {
    if (!mayDropChanges(false))
        return;
    store_.ListBox2.clear();
    store_.views().setViewerText({});
    store_.ListBox1.clear();
    store_.markUnchanged();
    setCurrentFile({});
    partRead_.reset();
}

void NotesSession::fileChanged() {
    if (Label1_.empty())
        return;
    const std::optional<FileStamp> now = StampOf(Label1_);
    if (now == stamp_) // our own save, or nothing that counts
        return;
    const std::string name = FileNameOf(Label1_);
    if (!now && !Exists(Label1_)) {
        // Saved under the same name, the notes make a new file: nothing to ask about.
        stamp_.reset();
        prompts_.status(name + " was removed by another program. Your notes are still here: "
                               "save them to keep them.");
    } else if (store_.changed()) {
        changedUnderUs_ = true;
        prompts_.status(name + " was changed by another program. Your changes will be merged "
                               "when you save.");
    } else {
        reload();
    }
}

// Reads the current file again, keeping the title that was selected where it still exists.
void NotesSession::reload() {
    const int position = store_.ListBox2.selected();
    const std::string title = position < 0 ? "" : std::string(store_.ListBox2[position]);
    const std::string path = Label1_;
    if (!loadShowingWork(path, "Reading"))
        return;
    if (position >= 0) {
        const std::vector<int> same = store_.ListBox2.positionsOf(title);
        if (!same.empty()) {
            store_.ListBox2.select(same.front());
            store_.ShowNote(title);
        }
    }
    prompts_.status(FileNameOf(path) + " was changed by another program and has been reloaded.");
}

bool NotesSession::mayClose(bool saveOnExit) {
    if (!mayDropNoteBeingWritten())
        return false;
    if (!saveOnExit)
        return mayDropChanges(true);
    return goOnAfterSaving(saveCurrent(), true, true);
}

// The note on the edit page is saved, dropped or kept as the user says.
bool NotesSession::mayDropNoteBeingWritten() {
    if (!editor_.writing())
        return true;
    enum { SaveNote, Discard, Cancel };
    const int answer = prompts_.ask({"The note you are writing is not saved yet.",
                                     {"Save Note", "Discard", "Cancel"},
                                     SaveNote,
                                     Cancel});
    if (answer == Discard)
        editor_.discardNote();
    return answer == Discard || (answer == SaveNote && editor_.saveNote());
}

// Asks before notes that were never saved are dropped; true when the caller may go on.
bool NotesSession::mayDropChanges(bool closing) {
    if (!store_.changed())
        return true;
    enum { Save, Discard, Cancel };
    const int answer = prompts_.ask(
        {"Save the changes to " + name() + "?", {"Save", "Discard", "Cancel"}, Save, Cancel});
    if (answer == Discard)
        return true;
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
        const int answer = prompts_.ask(
            {"The notes could not be saved to " + name() + ".",
             {"Save Elsewhere...", closing ? "Close Without Saving" : "Don't Save", "Stay"},
             Elsewhere,
             Stay});
        if (answer == Stay)
            return false;
        if (answer == WithoutSaving && confirm("The notes added or changed since the last save "
                                               "will be lost. Go on without saving?"))
            return true;
        outcome = answer == Elsewhere ? saveThroughDialog() : SaveOutcome::Failed;
        if (outcome == SaveOutcome::Cancelled || outcome == SaveOutcome::Declined)
            outcome = SaveOutcome::Failed; // back to the three ways
    }
}
