// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database.h"
#include "HistoryFile.h"
#include "Journal.h"
#include "JournalPlace.h"
#include "LineSource.h"
#include "Message.h"
#include "NoteStore.h"
#include "TextFile.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// A question with buttons of its own. The answer is the number of the button pressed, counted
// from 0 in the order given; Escape and the close box answer the cancel button.
struct SessionQuestion {
    Message text;
    std::vector<Message> buttons;
    int defaultButton = 0;
    int cancelButton = 0;
    std::vector<Message> detail; // said under the text, a line each
};

// Shows that long work goes on while it lives.
class BusyWork {
public:
    virtual ~BusyWork() = default;
};

// What the open database asks of the person at the window.
class SessionPrompts {
public:
    virtual ~SessionPrompts() = default;
    virtual int ask(const SessionQuestion& question) = 0;
    enum class FileChoice { Open, Save, Merge };
    // Runs the open or the save dialog; suggestion, when not empty, replaces the name it starts
    // with. The full name chosen, or none when cancelled.
    virtual std::optional<std::string> chooseFile(FileChoice which,
                                                  const std::string& suggestion) = 0;
    // Shows a failure in the error box.
    virtual void showFailure(std::exception_ptr failure) = 0;
    // Busy feedback for work on about that many notes, until the object goes.
    virtual std::unique_ptr<BusyWork> busy(const Message& message, long long notes) = 0;
    // A message in the status bar, for news that needs no answer.
    virtual void status(const Message& message) = 0;
    // The current file is now path (empty: none): changes that other programs make to it are
    // to be told through fileChanged().
    virtual void follow(const std::string& path) = 0;
};

// The note on the edit page, as closing the window needs it.
class NoteEditor {
public:
    virtual ~NoteEditor() = default;
    // Whether the edit page holds a note typed or changed and not yet saved.
    virtual bool writing() const = 0;
    // Saves it as the edit page's save button does; false when refused (the page stays).
    virtual bool saveNote() = 0;
    // Leaves the edit page without it.
    virtual void discardNote() = 0;
    // Puts a note that was being written when the program ended back on the edit page.
    virtual void restoreDraft(const JournalDraft& draft) = 0;
};

// The open database: which file it is, how that file was when last read or saved, whether the
// notes were read whole, what changed since, and every decision of loading, saving, starting
// over, merging and closing. What changed is kept in a journal until it is saved, and offered
// back after a crash.
class NotesSession : private NoteObserver {
public:
    // journalFolder: where the journals live; empty keeps none.
    NotesSession(NoteStore& store, SessionPrompts& prompts, NoteEditor& editor, FileOps& files,
                 const std::string& journalFolder = JournalFolder());
    ~NotesSession() override;
    NotesSession(const NotesSession&) = delete;
    NotesSession& operator=(const NotesSession&) = delete;

    // Start-up: the base folder's "default.jw" becomes the current database, read ahead when
    // the read was started beforehand.
    void start(const std::string& baseDir, std::unique_ptr<ReadAhead> ahead = {});
    // The commands.
    void open();
    void save();
    void newDatabase();
    // Saves to the current database as the save on exit does (through the save dialog while
    // there is no file); whether the notes were saved.
    bool saveInPlace() { return saveCurrent() == SaveOutcome::Saved; }
    // Whether the window may close; saves on the way when saveOnExit.
    bool mayClose(bool saveOnExit);
    // The current file was changed or removed by another program and has been still since:
    // reloaded when nothing is unsaved, else kept for the save to deal with.
    void fileChanged();
    // "Merge a database...": the notes of another file that the open ones lack are added.
    void mergeDatabase();
    // The note on the edit page as it now stands, and its end without being kept.
    void noteBeingWritten(const JournalDraft& draft);
    void noteDropped();
    // The desktop session ends, or the system asks the program to end: nothing may be asked. The
    // notes are saved when the settings ask for it and that needs no question; the journal keeps
    // the rest for the next start.
    void sessionEnding(bool saveOnExit);

    // Notes brought back from the history, each an ordinary change of the notes, recorded as a
    // restore and shown. A deleted note added back as it was, its line whole; false when a note
    // of its title is there.
    bool restoreNote(std::string_view line);
    // The note whose line is now current replaced by version, its line whole; false when no note
    // has that line any more, or the version's title is another note's.
    bool restoreVersion(std::string_view current, std::string_view version);
    // A new note of title with the version's time stamp and body; false when the title is taken.
    bool restoreCopy(std::string_view version, std::string_view title);

    // How much history the database keeps.
    void setHistoryLimits(const HistoryLimits& limits) { historyLimits_ = limits; }
    // The history of the notes, read now; throws InOutError when it can't be read. Empty when
    // none is kept.
    HistoryLog readHistory() const;
    // Removes the history of the notes.
    void forgetHistory();

    // The file that a save on exit writes; empty after "New database" or a failed load.
    const std::string& currentFile() const { return currentFile_; }
    const std::string& baseDir() const { return baseDir_; }
    // The name the questions give the notes: the file's name, or "Untitled"; in English, and as
    // a message.
    std::string name() const { return English(nameMessage()); }
    Message nameMessage() const;

private:
    enum class SaveOutcome { Saved, Cancelled, Declined, Failed };

    using ReadFirst = std::function<std::optional<DatabaseRead>()>;
    bool load(const std::string& path, const ReadFirst& readFirst = {});
    bool loadShowingWork(const std::string& path, MessageId doing, const ReadFirst& readFirst = {});
    void reload();
    void show(const std::vector<std::string_view>& lines);
    bool merge(const std::string& path);
    void offerCopies();
    void takeJournal(bool offerLeftover);
    bool offerRecovery(const JournalContent& work);
    void noteAdded(std::string_view line) override;
    void noteReplaced(std::string_view before, std::string_view after) override;
    void noteDeleted(std::string_view line) override;
    void notesCleared() override;
    void count(std::string_view line, int change);
    void recordChanges(HistoryCause cause, LineSource before, LineSource after);
    HistoryCause cause() const;
    template <class Change> void restoring(Change&& change);
    SaveOutcome saveTo(const std::string& path, bool chosen);
    SaveOutcome saveThroughDialog();
    SaveOutcome saveCurrent();
    bool mayDropChanges(bool closing);
    bool goOnAfterSaving(SaveOutcome outcome, bool cancelGoesOn, bool closing);
    bool mayDropNoteBeingWritten();
    bool confirm(const Message& text);
    // A message that names the notes by their file, or its own for notes without one.
    Message aboutNotes(MessageId named, MessageId untitled) const;
    void setCurrentFile(const std::string& path);
    template <class Work> bool guarded(Work&& work);

    NoteStore& store_;
    SessionPrompts& prompts_;
    NoteEditor& editor_;
    FileOps& files_;
    std::string baseDir_;
    std::string currentFile_;
    // The current file as it was last read or saved; none when there was no file.
    std::optional<FileStamp> stamp_;
    // After a read that failed part-way: the file, and how many notes were read of it.
    struct PartRead {
        std::string path;
        int notes = 0;
    };
    std::optional<PartRead> partRead_;
    // Whether the save dialog has been given a name yet.
    bool nameChosen_ = false;
    // Whether the user chose to drop the unsaved notes.
    bool dropped_ = false;
    // What the notes hold more (or fewer) of each line than when last read or saved: with the
    // notes it gives the notes as they were, the common ground of a merge.
    std::unordered_map<std::string, int> changes_;
    std::string journalFolder_;
    Journal journal_;
    HistoryFile history_;
    HistoryLimits historyLimits_;
    // Why the notes change now, for the history, but for an undo or a redo.
    HistoryCause cause_ = HistoryCause::Edit;
    // The sync tools' copies of the current file offered already.
    std::vector<std::string> copiesOffered_;
};
