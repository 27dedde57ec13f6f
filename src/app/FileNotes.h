// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChannelMessage.h"
#include "NoteStore.h"
#include "NotesSession.h"

#include <QString>

#include <memory>
#include <string>

// The commands that work on the base folder's database file when no Jotwell runs there: no
// window, and no question asked. What they have to say is in their reply: for status 0 on the
// standard output, else on the standard error.

// The database read to take one note, then saved with it by the save's own path: its backup, a
// new file put in its place, and a change that another program made since the read merged,
// never overwritten. No journal: the note is saved before the command ends, or refused.
class FileNoteAdder : private NoteViews, private SessionPrompts, private NoteEditor {
public:
    // Reads baseDir's default.jw, when it is there.
    explicit FileNoteAdder(const std::string& baseDir);
    ~FileNoteAdder() override;

    // The note added by the edit page's rules and saved; status 1 when refused or not saved.
    ChannelReply add(const QString& title, const QString& body);

private:
    void setViewerText(std::string_view) override {}
    void setTitleEditorText(std::string_view) override {}
    void setBodyEditorText(std::string_view) override {}
    void setStatusText(int, std::string_view) override {}
    // The answer to a question is its default, said on the standard error.
    int ask(const SessionQuestion& question) override;
    std::optional<std::string> chooseFile(FileChoice which, const std::string& suggestion) override;
    void showFailure(std::exception_ptr failure) override;
    std::unique_ptr<BusyWork> busy(const Message&, long long) override { return {}; }
    void status(const Message& message) override;
    void follow(const std::string&) override {}
    bool writing() const override { return false; }
    bool saveNote() override { return false; }
    void discardNote() override {}
    void restoreDraft(const JournalDraft&) override {}

    NoteStore store_;
    NotesSession session_;
    std::string said_;
    bool failed_ = false;
};

// The titles of default.jw's notes that hold text, by the search's rule; status 1 when none,
// 2 when the file can't be read.
ChannelReply SearchDatabaseFile(const std::string& baseDir, const QString& text);
