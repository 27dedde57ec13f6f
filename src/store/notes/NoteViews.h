// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Message.h"
#include "TextEncoding.h"

#include <string>
#include <string_view>

// The main window's views that the note store writes to. Texts are bytes in the database's
// encoding, but for the file name and path; multi-line texts separate their lines with CR LF.
class NoteViews {
public:
    virtual ~NoteViews() = default;
    virtual void setViewerText(std::string_view text) = 0;
    virtual void setTitleEditorText(std::string_view text) = 0;
    virtual void setBodyEditorText(std::string_view text) = 0;
    // 0: database file name, 1: record counter, 2: time stamp.
    virtual void setStatusText(int panel, std::string_view text) = 0;
    // Panel 1, the record counter: the selected title position (-1: none) and the number of
    // records.
    virtual void setRecordCounter(int selected, int count) {
        setStatusText(1, English({MessageId::RecordCounter,
                                  {std::to_string(selected + 1), std::to_string(count)}}));
    }
    // Panel 2: when the note shown was created or last changed, as its record line says.
    virtual void setTimeStamp(std::string_view stamp) {
        setStatusText(2, English({MessageId::TimeStamp, {std::string(stamp)}}));
    }
    // The database just loaded or saved: panel 0 shows its file name.
    virtual void setDatabaseFile(std::string_view path, std::string_view name) {
        (void)path;
        setStatusText(0, name);
    }
    // No database file is current: panel 0 says so.
    virtual void setNoDatabaseFile() { setStatusText(0, English({MessageId::NoFile, {}})); }
    // Whether a note command can be undone, and one undone done again.
    virtual void setUndoable(bool undo, bool redo) { (void)undo, (void)redo; }
    // A note is about to be added, changed or deleted. A line replaced or deleted goes at once:
    // whatever reads the lines on another thread stops first.
    virtual void notesChanging() {}
    // The notes' texts from now on are in encoding.
    virtual void setTextEncoding(TextEncoding encoding) { (void)encoding; }
};
