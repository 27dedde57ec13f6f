// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryCommands.h"

#include "CommandGate.h"
#include "DeletedNotesDialog.h"
#include "FreeTitle.h"
#include "MessageText.h"
#include "NoteHistoryDialog.h"
#include "NoteStore.h"
#include "NotesSession.h"
#include "RecordLine.h"
#include "StatusMessage.h"
#include "TextCodec.h"

#include <QLocale>
#include <QMainWindow>

namespace {

// "TITLE (DATE)", the date in the notes' encoding: the locale's short form, or else one that
// any encoding holds.
std::string CopyTitle(std::string_view version, const QDateTime& time, TextEncoding encoding) {
    // Without a valid time, the first ten characters of the version's field 2 serve: "2024-03-05
    // 10:20" would give "2024-03-05". A shorter field is taken whole.
    std::optional<std::string> date =
        time.isValid() ? FromQt(QLocale().toString(time.date(), QLocale::ShortFormat), encoding)
                       : std::string(FieldView(version, 2).substr(0, 10));
    // Reached only with a valid time, when the locale's form has a character that the encoding
    // lacks. The ISO form, such as 2024-03-05, is plain ASCII.
    if (!date)
        date = FromQt(time.date().toString(Qt::ISODate));
    return std::string(FieldView(version, 1)) + " (" + *date + ")";
}

// Why a note can't come back under its title.
QString TitleTaken(std::string_view title, TextEncoding encoding) {
    return HistoryCommands::tr(
               "There is a note titled \"%1\" already: rename it, then restore this one.")
        .arg(ToShownText(title, encoding));
}

} // namespace

// The dialogs only ask: their signals run the restores and the forgetting here, while the show
// method that opened the dialog is still inside exec. These commands therefore work on the
// history_ and note_ which that method filled, and must not let history_ go while a dialog still
// shows lines of it.
HistoryCommands::HistoryCommands(NoteStore& store, NotesSession& session, Dialogs& dialogs,
                                 CommandGate& gate, QMainWindow& window)
    : QObject(&window), store_(store), session_(session), dialogs_(dialogs), gate_(gate),
      window_(window), deletedNotes_(new DeletedNotesDialog(&window)),
      noteHistory_(new NoteHistoryDialog(&window)) {
    connect(deletedNotes_, &DeletedNotesDialog::restoreAsked, this,
            &HistoryCommands::restoreDeleted);
    connect(deletedNotes_, &DeletedNotesDialog::forgetAsked, this, &HistoryCommands::forgetHistory);
    connect(noteHistory_, &NoteHistoryDialog::restoreAsked, this, &HistoryCommands::restoreVersion);
    connect(noteHistory_, &NoteHistoryDialog::restoreCopyAsked, this,
            &HistoryCommands::restoreCopy);
}

HistoryCommands::~HistoryCommands() = default;

// The dialogs' lines are views into the history: it is let go only once they hold none.
void HistoryCommands::showDeletedNotes() {
    gate_.run([&] {
        // Read into the member before the dialog is filled, because the lines handed over point
        // into it.
        history_ = session_.readHistory();
        deletedNotes_->setNotes(DeletedNotes(history_, store_.records()), store_.encoding());
        deletedNotes_->exec();
    });
    deletedNotes_->setNotes({}, store_.encoding());
    history_ = {};
}

void HistoryCommands::showNoteHistory() {
    gate_.run([&] {
        // Turns the title list's selection into a record number; a negative one means that there
        // is no note to show.
        const int record = store_.recordAt(store_.titles().selected(), NoteStore::RecordOf::Edited);
        if (record < 0)
            return;
        // A copy of the line as it is now. restoreVersion hands it to the session later, which can
        // then tell whether the note has changed since.
        note_ = store_.records()[record];
        history_ = session_.readHistory();
        noteHistory_->setVersions(ToShownText(FieldView(note_, 1), store_.encoding()),
                                  VersionsOf(history_, note_), store_.encoding());
        noteHistory_->exec();
    });
    // Reached after the early return too. note_ may keep an old line, but the next showing
    // replaces it before its dialog opens.
    noteHistory_->setVersions({}, {}, store_.encoding());
    history_ = {};
}

void HistoryCommands::restoreDeleted() {
    gate_.run([&] {
        const std::string_view line = deletedNotes_->chosenLine();
        if (line.empty())
            return;
        const std::string_view title = FieldView(line, 1);
        // A refusal is put down to the title being in use. The line then stays in the list, as
        // only a restore that worked removes it.
        if (!session_.restoreNote(line))
            return warn(deletedNotes_, TitleTaken(title, store_.encoding()));
        restored(title, tr("Note \"%1\" restored."));
        deletedNotes_->removeChosen();
    });
}

void HistoryCommands::forgetHistory() {
    gate_.run([&] {
        if (!ConfirmYes(dialogs_, deletedNotes_,
                        tr("Forget the history of %1? Deleted notes and earlier "
                           "versions can't be restored afterwards.")
                            .arg(MessageText(session_.nameMessage()))))
            return;
        session_.forgetHistory();
        // The dialog stays open after the forgetting, so its lines have to go before the history
        // they point into.
        deletedNotes_->setNotes({}, store_.encoding());
        history_ = {};
    });
}

void HistoryCommands::restoreVersion() {
    gate_.run([&] {
        const std::string_view version = noteHistory_->chosenLine();
        if (version.empty())
            return;
        if (!session_.restoreVersion(note_, version)) {
            const std::string_view title = FieldView(version, 1);
            // Finds the reason for the refusal. With the note now "Milk", the version "Shopping"
            // and another note "Shopping", the title is taken. With both titles the same, the
            // duplicate found would be the note itself, so the cause is taken to be a change of
            // the note.
            if (NormaliseTitle(title) != NormaliseTitle(FieldView(note_, 1)) &&
                store_.IsDuplicateTitle(title))
                return warn(noteHistory_, TitleTaken(title, store_.encoding()));
            return warn(noteHistory_, tr("The note has changed since its history "
                                         "was shown; it stays as it is."));
        }
        restored(FieldView(version, 1), tr("Note \"%1\" restored."));
        // Ends the exec in showNoteHistory, which then lets the history go. note_ is the line from
        // before the restore, so the dialog isn't kept open for another one.
        noteHistory_->accept();
    });
}

void HistoryCommands::restoreCopy() {
    gate_.run([&] {
        const std::string_view version = noteHistory_->chosenLine();
        if (version.empty())
            return;
        // A version titled "Milk" asks for a title such as "Milk (2024-03-05)", which FreeTitle
        // adapts to the titles in use. A refusal is still handled below.
        const std::string title =
            FreeTitle(store_, CopyTitle(version, noteHistory_->chosenTime(), store_.encoding()));
        if (!session_.restoreCopy(version, title))
            return warn(noteHistory_,
                        HistoryCommands::tr("There is a note titled \"%1\" already; nothing was "
                                            "restored.")
                            .arg(ToShownText(title, store_.encoding())));
        restored(title, tr("Note \"%1\" restored as a copy."));
        noteHistory_->accept();
    });
}

// The note restored is selected and shown, and the news told in the status bar.
void HistoryCommands::restored(std::string_view title, const QString& news) {
    // Shown before the signal, so that whoever follows notesChanged finds the restored note
    // selected. The title is in the notes' encoding and is converted for the status bar only.
    store_.ShowNote(title);
    emit notesChanged();
    StatusMessage::of(window_).showFor(news.arg(ToShownText(title, store_.encoding())), 10000);
}

// The box belongs to the dialog it is about, so it opens over that dialog and not behind it.
void HistoryCommands::warn(QWidget* over, const QString& text) {
    dialogs_.showMessage(over, MessageKind::Warning, text);
}
