// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditPage.h"

#include "CommandGate.h"
#include "FieldAccessible.h"
#include "MessageText.h"
#include "ObjectNames.h"
#include "OutsideNotes.h"
#include "TextCodec.h"
#include "TextViews.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* SpeedButton(QWidget* bar, int width, const QString& icon) {
    auto* button = new QToolButton(bar);
    button->setAutoRaise(true);
    button->setFixedSize(width, 22);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(icon));
    return button;
}

// A command of the page, on the button that shows it; its keys work in the window while the page
// is shown.
QAction* PageCommand(QWidget& page, QToolButton& button, const QString& text,
                     const QList<QKeySequence>& keys) {
    auto* action = new QAction(button.icon(), text, &page);
    action->setShortcuts(keys);
    page.addAction(action);
    button.setDefaultAction(action);
    return action;
}

} // namespace

EditPage::EditPage(NoteStore& store, Dialogs& dialogs, CommandGate& gate, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(dialogs), gate_(gate), edit_(store) {
    // Before the title field is made: the toolkit makes a field's face at its first change.
    TellFieldsWhole();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(31);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    barLayout->setSpacing(4);
    title_ = new QLineEdit(bar);
    title_->setFixedWidth(231);
    title_->setAccessibleName(tr("Title"));
    save_ = SpeedButton(bar, 38, {});
    auto* cancel = SpeedButton(bar, 30, QStringLiteral(":/icons/cancel.svg"));
    newPicture_ = SpeedButton(bar, 38, QStringLiteral(":/icons/save-note.svg"));
    changePicture_ = SpeedButton(bar, 38, QStringLiteral(":/icons/modify-note.svg"));
    newPicture_->hide();
    changePicture_->hide();
    saveAction_ = PageCommand(*this, *save_, tr("Save Note"),
                              {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    QAction* cancelAction = PageCommand(*this, *cancel, tr("Cancel"), {Qt::Key_Escape});
    connect(saveAction_, &QAction::triggered, this, &EditPage::saveNote);
    connect(cancelAction, &QAction::triggered, this, &EditPage::cancel);
    // Named before any command names it: screen readers list hidden controls too.
    save_->setAccessibleName(tr("Save Note"));
    cancel->setAccessibleName(tr("Cancel"));
    newPicture_->setAccessibleName(tr("Picture for saving a new note"));
    changePicture_->setAccessibleName(tr("Picture for saving a modified note"));
    barLayout->addWidget(title_);
    barLayout->addWidget(save_);
    barLayout->addWidget(cancel);
    barLayout->addStretch(1);
    body_ = MakeTextView(this, tr("Note text"));
    layout->addWidget(bar);
    layout->addWidget(body_, 1);

    draftTimer_ = new QTimer(this);
    draftTimer_->setSingleShot(true);
    draftTimer_->setInterval(2000);
    connect(draftTimer_, &QTimer::timeout, this, &EditPage::keepDraft);
    connect(title_, &QLineEdit::textEdited, draftTimer_, qOverload<>(&QTimer::start));
    connect(body_, &QPlainTextEdit::textChanged, draftTimer_, qOverload<>(&QTimer::start));

    NameObjects({{this, "TabSheet2"},
                 {title_, "Edit1"},
                 {save_, "SpeedButton1"},
                 {cancel, "SpeedButton2"},
                 {newPicture_, "SpeedButton3"},
                 {changePicture_, "SpeedButton4"},
                 {body_, "Memo2"}});
}

bool EditPage::editing() const {
    const auto* pages = qobject_cast<const QStackedWidget*>(parentWidget());
    return pages && pages->currentWidget() == this;
}

bool EditPage::warn(const QString& text) {
    dialogs_.showMessage(this, MessageKind::Warning, text);
    return false;
}

// The save button shows what it will do.
void EditPage::showSaveFor(bool modification) {
    const QString hint = modification ? tr("Modify Note") : tr("Save Note");
    saveAction_->setIcon((modification ? changePicture_ : newPicture_)->icon());
    saveAction_->setToolTip(hint);
    save_->setAccessibleName(hint);
}

// The page shows and the title takes the focus before the editors are filled: a screen reader
// that hears of a field's text before the focus comes takes the field for the focus already,
// and never says that it came. The page's focus goes to its first field each time, not to the
// one it had last.
void EditPage::openPage(bool commandsFirst) {
    if (QWidget* last = focusWidget())
        last->clearFocus();
    emit opening(commandsFirst);
    title_->setFocus();
}

void EditPage::filled() {
    // What the editors hold now is no one's work yet.
    title_->setModified(false);
    body_->document()->setModified(false);
}

void EditPage::close() {
    emit closing();
}

void EditPage::newNote() {
    showSaveFor(false);
    edit_.startNew();
    openPage(false);
    title_->clear();
    body_->clear();
    filled();
}

void EditPage::modifyNote() {
    gate_.run([&] {
        const auto starting = [&] {
            showSaveFor(true);
            openPage(true);
        };
        switch (edit_.startModify(title_->maxLength(), starting)) {
        case NoteEdit::Start::NoSelection:
            return;
        case NoteEdit::Start::TooLong:
            warn(tr("This note is too long to be edited here; it stays as it is."));
            return;
        case NoteEdit::Start::Started:
            filled();
        }
    });
}

void EditPage::deleteNote(QPlainTextEdit& viewer, const ShownRows& shown) {
    gate_.run([&] {
        if (store_.recordAt(store_.titles().selected(), NoteStore::RecordOf::Edited) < 0)
            return;
        // The note named under the question, so that a slip of the list is seen.
        if (!dialogs_.showMessage(
                this, MessageKind::Confirmation, tr("Delete that note?"),
                ToShownText(store_.titles()[store_.titles().selected()], store_.encoding())))
            return;
        viewer.clear();
        edit_.deleteSelected(shown);
        emit notesChanged();
    });
}

void EditPage::undo() {
    takeStep(true);
}

void EditPage::redo() {
    takeStep(false);
}

void EditPage::takeStep(bool undo) {
    gate_.run([&] {
        std::optional<Message> done;
        if (undo)
            done = store_.Undo();
        else
            done = store_.Redo();
        if (!done)
            return;
        emit notesChanged();
        // The title is in the notes' own bytes, the words in the program's.
        for (std::string& title : done->args)
            title = FromQt(ToShownText(title, store_.encoding()));
        emit news(MessageText(*done));
    });
}

// The note goes to the lists; false when it is refused and the page stays.
bool EditPage::saveNote() {
    bool saved = false;
    gate_.run([&] {
        const QString typedBody = EditorText(*body_);
        const std::optional<std::string> title = FromQt(title_->text(), store_.encoding());
        const std::optional<std::string> body = FromQt(typedBody, store_.encoding());
        const SaveRefusal refusal = edit_.save(title, body);
        if (refusal != SaveRefusal::None) {
            warn(RefusalWarning(edit_, refusal, title_->text() + typedBody, store_.encoding()));
            if (refusal == SaveRefusal::NotStorable)
                showUnstorable(edit_.unstorable(), edit_.unstorable().inBody ? *body : *title);
            return false;
        }
        emit notesChanged();
        close();
        saved = true;
        return true;
    });
    return saved;
}

// The cursor goes before the character refused, in the editor that holds it.
void EditPage::showUnstorable(const Unstorable& found, std::string_view text) {
    const std::string_view before = text.substr(0, found.offset);
    placeCursor({found.inBody,
                 static_cast<int>(found.inBody ? ToEditorText(before, store_.encoding()).size()
                                               : ToQt(before, store_.encoding()).size())});
}

// The focus goes to the editor of cursor, the cursor to its place there.
void EditPage::placeCursor(const DraftCursor& cursor) {
    if (!cursor.inBody) {
        title_->setCursorPosition(cursor.position);
        title_->setFocus();
        return;
    }
    QTextCursor place = body_->textCursor();
    place.setPosition(std::min(cursor.position, body_->document()->characterCount() - 1));
    body_->setTextCursor(place);
    body_->setFocus();
}

void EditPage::cancel() {
    if (writing() && !ConfirmYes(dialogs_, this, tr("Discard the note you are writing?")))
        return;
    discardNote();
}

bool EditPage::writing() const {
    return editing() && (title_->isModified() || body_->document()->isModified());
}

void EditPage::discardNote() {
    emit noteDropped();
    close();
}

void EditPage::keepDraft() {
    draftTimer_->stop();
    if (!writing())
        return;
    std::optional<std::string> title = FromQt(title_->text(), store_.encoding());
    std::optional<std::string> body = FromQt(EditorText(*body_), store_.encoding());
    if (!title || !body) // the save refuses it too, and says why
        return;
    JournalDraft draft = edit_.draft(std::move(*title), std::move(*body));
    // The editor last given the focus, even while the window has none.
    draft.cursor.inBody = focusWidget() == body_;
    draft.cursor.position =
        draft.cursor.inBody ? body_->textCursor().position() : title_->cursorPosition();
    emit noteBeingWritten(draft);
}

void EditPage::restoreDraft(const JournalDraft& draft) {
    showSaveFor(edit_.restore(draft));
    openPage(true);
    title_->setText(ToQt(draft.title, store_.encoding()));
    body_->setPlainText(ToEditorText(draft.body, store_.encoding()));
    filled();
    // Not saved yet: closing asks about it.
    title_->setModified(true);
    placeCursor(draft.cursor);
}

void EditPage::showTitle(std::string_view text) {
    title_->setText(ToQt(text, store_.encoding()));
}

void EditPage::showBody(std::string_view text) {
    body_->setPlainText(ToEditorText(text, store_.encoding()));
}
