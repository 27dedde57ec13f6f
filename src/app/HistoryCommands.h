// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryLog.h"

#include <QObject>

#include <string>
#include <string_view>

class CommandGate;
class DeletedNotesDialog;
class Dialogs;
class NoteHistoryDialog;
class NoteStore;
class NotesSession;
class QMainWindow;
class QString;
class QWidget;

// "Deleted notes..." and "History of this note...": their dialogs, and the restores and the
// forgetting done from them, each a command of its own through the gate.
class HistoryCommands : public QObject {
    Q_OBJECT

public:
    HistoryCommands(NoteStore& store, NotesSession& session, Dialogs& dialogs, CommandGate& gate,
                    QMainWindow& window);
    ~HistoryCommands() override;

    void showDeletedNotes();
    // The history of the selected note; nothing when none is selected.
    void showNoteHistory();

signals:
    // A restore changed the notes.
    void notesChanged();

private:
    void restoreDeleted();
    void forgetHistory();
    void restoreVersion();
    void restoreCopy();
    void restored(std::string_view title, const QString& news);
    void warn(QWidget* over, const QString& text);

    NoteStore& store_;
    NotesSession& session_;
    Dialogs& dialogs_;
    CommandGate& gate_;
    QMainWindow& window_;
    DeletedNotesDialog* deletedNotes_;
    NoteHistoryDialog* noteHistory_;
    // The history read for the dialog open, which its lines are views into, and the line of the
    // note whose history it shows.
    HistoryLog history_;
    std::string note_;
};
