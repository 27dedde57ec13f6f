// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteStore.h"

#include "RecordLine.h"
#include "TextSearch.h"

#include <algorithm>

NoteStore::NoteStore(NoteViews& views, std::unique_ptr<Collator> collator)
    : titles_(std::move(collator)), views_(views) {}

void NoteStore::ClearNotes() {
    // The title list first: whoever watches it hears of the change before any line is freed.
    titles_.clear();
    records_.clear();
    changed_ = false;
    setEncoding(TextEncoding::Utf8);
    if (observer_)
        observer_->notesCleared();
}

void NoteStore::setEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    views_.setTextEncoding(encoding);
}

void NoteStore::AddNote(std::string_view title, std::string_view body) {
    records_.append(MakeRecordLine(title, MakeTimestamp(), body));
    if (observer_)
        observer_->noteAdded(records_[records_.count() - 1]);
    titles_.add(title);
    changed_ = true;
}

void NoteStore::ReplaceNote(int index, std::string_view title, std::string_view body) {
    // The list gives a replaced line's memory back at once: the observer is told of a copy.
    const std::string before = observer_ ? std::string(records_[index]) : std::string();
    const std::string oldTitle = ExtractField(records_[index], 1);
    records_.replace(index, MakeRecordLine(title, MakeTimestamp(), body));
    if (observer_)
        observer_->noteReplaced(before, records_[index]);
    changed_ = true;
    // Each record has one entry: of several entries of that title, the selected one is the one
    // the user chose to modify.
    const std::vector<int> positions = titles_.positionsOf(oldTitle);
    if (positions.empty())
        return;
    const int selected = titles_.selected();
    const bool selectedHoldsIt =
        std::find(positions.begin(), positions.end(), selected) != positions.end();
    titles_.rename(selectedHoldsIt ? selected : positions.front(), title);
}

void NoteStore::DeleteNote(int index, int position) {
    const std::string line = observer_ ? std::string(records_[index]) : std::string();
    records_.erase(index);
    if (observer_)
        observer_->noteDeleted(line);
    titles_.erase(position);
    changed_ = true;
}

bool NoteStore::IsDuplicateTitle(std::string_view title) const {
    const std::string wanted = NormaliseTitle(title);
    for (int position = 0; position < titles_.count(); ++position) {
        if (EqualsUpperAscii(TrimBlanks(titles_[position]), wanted))
            return true;
    }
    return false;
}

void NoteStore::ShowNote(std::string_view title) {
    // With several records of one title, the last of them is what stays shown.
    const int shown = recordOf(title, RecordOf::Shown);
    if (shown >= 0) {
        const std::string_view line = records_[shown];
        views_.setViewerText(DecodeBody(FieldView(line, 3)));
        views_.setStatusText(2, "Created / Modified at: " + ExtractField(line, 2));
    }
    const std::vector<int> positions = titles_.positionsOf(title);
    if (!positions.empty())
        titles_.select(positions.back());
    UpdateCounter();
}

int NoteStore::recordOf(std::string_view title, RecordOf which) const {
    return which == RecordOf::Edited ? records_.first(title) : records_.last(title);
}

int NoteStore::recordAt(int position, RecordOf which) const {
    return position < 0 ? -1 : recordOf(titles_[position], which);
}

void NoteStore::LoadNoteIntoEditor(int record) {
    const std::string_view line = records_[record];
    views_.setTitleEditorText(FieldView(line, 1));
    views_.setBodyEditorText(DecodeBody(FieldView(line, 3)));
    views_.setStatusText(2, "Created / Modified at: " + ExtractField(line, 2));
}

bool NoteStore::SearchNotes(std::string_view needle) {
    // Every match is shown in turn, so only the last one in record order stays on view:
    // showing just that one leaves the same viewer, selection and counter.
    const UpperAsciiFinder finder(needle);
    for (int index = records_.count() - 1; index >= 0; --index) {
        if (finder.foundIn(records_[index])) {
            ShowNote(FieldView(records_[index], 1));
            return true;
        }
    }
    return false;
}

void NoteStore::ShowFirstNote() {
    views_.setViewerText({});
    if (titles_.count() > 0)
        titles_.select(0);
    UpdateCounter();
    if (titles_.selected() >= 0)
        ShowNote(titles_[titles_.selected()]);
}

void NoteStore::UpdateCounter() {
    views_.setRecordCounter(titles_.selected(), records_.count());
}
