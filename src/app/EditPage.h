// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteEdit.h"
#include "NotesSession.h"

#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

class CommandGate;
class Dialogs;
class QAction;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;

// The edit page, where a note is written or changed, and the note commands: New, Modify,
// Delete, saving the note and cancelling it. What a note may be is NoteEdit's to decide; the
// page shows its warnings and keeps the note being written in the journal as it is typed.
class EditPage : public QWidget, public NoteEditor {
    Q_OBJECT

public:
    EditPage(NoteStore& store, Dialogs& dialogs, CommandGate& gate, QWidget* parent);

    void newNote();
    void modifyNote();
    // Deletes the selected note, once confirmed; viewer: the browse page's, emptied first.
    void deleteNote(QPlainTextEdit& viewer, const ShownRows& shown);
    // Undoes the last note command, or does again the last one undone, and says so.
    void undo();
    void redo();
    // Cancel: asks first when something was typed.
    void cancel();
    // The note being written goes to the journal, so that a crash keeps it.
    void keepDraft();

    bool editing() const;
    bool writing() const override;
    bool saveNote() override;
    void discardNote() override;
    void restoreDraft(const JournalDraft& draft) override;

    // The store's texts for the editors, in the notes' encoding.
    void showTitle(std::string_view text);
    void showBody(std::string_view text);
    QLineEdit& titleEditor() const { return *title_; }
    QPlainTextEdit& bodyEditor() const { return *body_; }

signals:
    // The page is to be shown, the browse-only commands disabled before or after; the page is
    // done.
    void opening(bool commandsFirst);
    void closing();
    // Notes were added, changed or deleted.
    void notesChanged();
    // What a command did, for the status bar.
    void news(const QString& message);
    // The note being written as it now stands, and its end without being kept.
    void noteBeingWritten(const JournalDraft& draft);
    void noteDropped();

private:
    void openPage(bool commandsFirst);
    void filled();
    void close();
    void showSaveFor(bool modification);
    void takeStep(bool undo);
    bool warn(const QString& text);
    void showUnstorable(const Unstorable& found, std::string_view text);
    void placeCursor(const DraftCursor& cursor);

    NoteStore& store_;
    Dialogs& dialogs_;
    CommandGate& gate_;
    NoteEdit edit_;
    QLineEdit* title_;
    QPlainTextEdit* body_;
    QToolButton* save_;
    QAction* saveAction_;
    // The pictures of the save button for a new note and for a change.
    QToolButton* newPicture_;
    QToolButton* changePicture_;
    // Two seconds after the last key the note being written goes to the journal.
    QTimer* draftTimer_;
};
