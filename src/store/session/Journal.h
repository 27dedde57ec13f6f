// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JournalContent.h"
#include "JournalFormat.h"
#include "NoteObserver.h"
#include "TextFile.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The journal of the open database: each change of its notes, and the note being written,
// reaches the disk before the call that makes it returns, so that a crash, a kill or a power cut
// loses nothing that was not saved. Its file lives in the journal folder (JournalPlace.h), one
// per database, and holds the database's path and stamp so that recovery knows what it belongs
// to. The program that has it open holds a lock on it: a journal whose lock can be taken
// belongs to a program that has ended.
//
// Whoever owns the open database:
// - take()s the journal of the database it opens, or of its untitled notes; a leftover() is the
//   work of a program that ended before saving it: offer it back (replay) and resume(), or
//   startOver() with the database as loaded; the work of another database is not its to offer
//   or to empty: letGo() of it;
// - makes it the store's observer, and tells it of the note being written;
// - startOver()s after a save, with the stamp of the file written;
// - remove()s it after a Discard, and at a clean exit with nothing unsaved.
//
// A failure (a full disk, a read-only folder) never stops the program: it is reported once
// through failed(reason), and the journal keeps nothing more until the next start over. What it
// held before the failure stays whole. A file that is no journal of this user (a link, a pipe,
// another user's file) is not taken: it is reported so, and left where it is.
class Journal : public NoteObserver {
public:
    enum class Taken {
        Yes,
        HeldElsewhere, // by another running program: this one gets none and leaves it alone
        Failed,        // reported
    };
    using FailureReport = std::function<void(const std::string& reason)>;

    explicit Journal(FailureReport failed, FileOps& ops = SystemFileOps());
    ~Journal() override; // lets go of the file, which stays
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Lets go of the journal held so far (it stays) and takes the one at file, making its folder
    // (0700) and the file (0600) when they are missing. It keeps nothing until it is started
    // over or resumed.
    Taken take(const std::string& file);
    // What the file held when taken, when that was any work; none once started over or resumed.
    const std::optional<JournalContent>& leftover() const { return leftover_; }
    // Empties the journal and records the database (empty for untitled notes) and its stamp.
    void startOver(const std::string& database, const std::optional<FileStamp>& stamp);
    // Goes on after the leftover's whole entries, its recovered work still in it.
    void resume();
    // Deletes the journal and lets go of it.
    void remove();
    // Lets go of the journal, which stays as it is: work that isn't this database's is not ours
    // to empty.
    void letGo();

    // Whether changes reach the journal now: one is held and started, with no failure since.
    bool keeping() const { return keeping_; }
    const std::string& file() const { return file_; }

    void noteAdded(std::string_view line) override;
    void noteReplaced(std::string_view before, std::string_view after) override;
    void noteDeleted(std::string_view line) override;
    void notesCleared() override;
    // Notes added together (a merge), made durable at once.
    void notesAdded(const std::vector<std::string_view>& lines);
    // The note on the edit page as it now stands; a later one replaces it.
    void draftChanged(const JournalDraft& draft);
    // The note being written was cancelled (a kept note ends it by itself).
    void draftEnded();

private:
    void append(EntryKind kind, std::initializer_list<std::string_view> fields);
    bool writeDurably(std::string_view bytes);
    void failWith(int error, const std::string& file = {});

    FailureReport failed_;
    FileOps& ops_;
    int fd_ = -1;
    std::string file_;
    std::optional<JournalContent> leftover_;
    std::size_t size_ = 0; // the whole entries written
    bool keeping_ = false;
    bool drafting_ = false;
    std::string entry_; // reused, so that an entry costs no allocation
};
