// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteEdit.h"

// Carries a note between the store and the edit page. startModify picks the record and fills the
// editors; save checks the typed texts, then adds a note or replaces the one at record_. draft and
// restore swap that index for the record's whole line and back, as an index alone says nothing
// once the list has been loaded anew. record_ is a plain index, so it means the same note only
// while the records before it stay in place.
std::optional<Message> RefusalMessage(SaveRefusal refusal) {
    switch (refusal) {
    case SaveRefusal::Blank:
        return Message{MessageId::BlankNote, {}};
    case SaveRefusal::Duplicate:
        return Message{MessageId::DuplicateNote, {}};
    case SaveRefusal::None:
    case SaveRefusal::NotHeld:
    case SaveRefusal::NotStorable:
        break;
    }
    return std::nullopt;
}

std::string RefusalText(SaveRefusal refusal) {
    const std::optional<Message> message = RefusalMessage(refusal);
    return message ? English(*message) : std::string();
}

void KeepSelectionShown(NoteStore& store, const ShownRows& shown) {
    if (shown.rowOf(store.titles().selected()) >= 0)
        return;
    // With no row shown this is -1, and selecting -1 leaves nothing selected. ShowNote, which
    // updates the counter itself, is then not reached, so the end of the function does it.
    const int first = shown.positionOf(0);
    store.titles().select(first);
    if (first >= 0) {
        store.ShowNote(store.titles()[first]);
        return;
    }
    store.views().setViewerText({});
    store.views().setStatusText(2, {});
    store.UpdateCounter();
}

Message UnstorableMessage(const Unstorable& found) {
    const bool body = found.inBody;
    switch (found.character) {
    case FieldSeparator:
        return {body ? MessageId::BodyCannotHoldTilde : MessageId::TitleCannotHoldTilde, {}};
    case '^':
        return {MessageId::BodyCannotHoldCaret, {}};
    case '\x1a':
        return {body ? MessageId::BodyCannotHoldCtrlZ : MessageId::TitleCannotHoldCtrlZ, {}};
    default:
        return {body ? MessageId::BodyCannotHoldReturn : MessageId::TitleCannotHoldReturn, {}};
    }
}

std::string UnstorableText(const Unstorable& found) {
    return English(UnstorableMessage(found));
}

namespace {

// How many UTF-16 units the editors take for text: a character beyond the basic plane takes two.
std::size_t EditorUnits(std::string_view text, TextEncoding encoding) {
    if (encoding != TextEncoding::Utf8)
        return text.size();
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte that isn't a UTF-8 continuation byte starts a character and counts one. A lead
        // byte from 0xF0 up starts a four-byte character, a surrogate pair in UTF-16, and counts
        // one more: C3 A9 gives 1, F0 9F 98 80 gives 2.
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

} // namespace

NoteEdit::Start NoteEdit::startModify(int titleChars, const std::function<void()>& starting) {
    const int record = store_.recordAt(store_.titles().selected(), NoteStore::RecordOf::Edited);
    if (record < 0)
        return Start::NoSelection;
    constexpr std::size_t BodyBytes = 16 << 20;
    const std::string_view line = store_.records()[record];
    const std::string_view title = FieldView(line, 1);
    const auto chars = static_cast<std::size_t>(titleChars);
    // The byte test comes first because no UTF-8 character is longer than four bytes: with
    // titleChars 100, a title of 401 bytes is refused uncounted, while 100 two-byte letters are
    // counted and pass.
    if (FieldView(line, 3).size() > BodyBytes || title.size() > chars * 4 ||
        EditorUnits(title, store_.encoding()) > chars)
        return Start::TooLong;
    // Set only after the checks, so a refused start leaves the edit under way as it was, and
    // before starting runs, so modifying() is already true there.
    record_ = record;
    starting();
    store_.LoadNoteIntoEditor(record);
    return Start::Started;
}

SaveRefusal NoteEdit::save(const std::optional<std::string>& title,
                           const std::optional<std::string>& body) {
    // A text that the encoding can't hold has more than blanks in it.
    if ((title && TrimBlanks(*title).empty()) || (body && TrimBlanks(*body).empty()))
        return SaveRefusal::Blank;
    if (!title || !body)
        return SaveRefusal::NotHeld;
    if (const std::optional<Unstorable> found = FindUnstorable(*title, *body)) {
        unstorable_ = *found;
        return SaveRefusal::NotStorable;
    }
    const int position = store_.titles().selected();
    if (record_ < 0) {
        // Only a new note is checked: a changed note that keeps its title would match its own
        // record.
        if (store_.IsDuplicateTitle(*title))
            return SaveRefusal::Duplicate;
        store_.AddNote(*title, *body);
        return SaveRefusal::None;
    }
    store_.ReplaceNote(record_, *title, *body);
    if (position >= 0) {
        store_.titles().select(position);
        store_.ShowNote(store_.titles()[position]);
    }
    return SaveRefusal::None;
}

JournalDraft NoteEdit::draft(std::string title, std::string body) const {
    JournalDraft draft{std::move(title), std::move(body), {}, {}};
    // An index past the end gives a draft without modifies, which restore takes for a new note.
    if (record_ >= 0 && record_ < store_.records().count())
        draft.modifies = std::string(store_.records()[record_]);
    return draft;
}

bool NoteEdit::restore(const JournalDraft& draft) {
    record_ = -1;
    // The whole line must match, time stamp included, so a record changed since the draft isn't
    // found. Of identical lines the first is taken.
    for (int index = 0; draft.modifies && index < store_.records().count() && record_ < 0; ++index)
        if (store_.records()[index] == *draft.modifies)
            record_ = index;
    return record_ >= 0;
}

bool NoteEdit::deleteSelected(const ShownRows& shown) {
    const int position = store_.titles().selected();
    const int record = store_.recordAt(position, NoteStore::RecordOf::Edited);
    if (record < 0)
        return false;
    store_.LoadNoteIntoEditor(record);
    // The row must be read before the deletion, while the entry still has one. Afterwards shown
    // must answer for the shortened list: if the rows show positions 2, 5 and 9 and 5 goes, row 1
    // gives 8, the former 9. Deleting the last row gives -1, and nothing is selected.
    const int row = shown.rowOf(position);
    store_.DeleteNote(record, position);
    const int next = shown.positionOf(row);
    store_.titles().select(next);
    if (store_.titles().selected() >= 0)
        store_.ShowNote(store_.titles()[next]);
    return true;
}
