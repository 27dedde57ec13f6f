// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteStore.h"

#include "RecordLine.h"
#include "TextSearch.h"

#include <algorithm>

NoteStore::NoteStore(NoteViews& views, std::unique_ptr<Collator> collator)
    : ListBox2(std::move(collator)), views_(views) {}

void NoteStore::ClearNotes() {
    // The title list first: whoever watches it hears of the change before any line is freed.
    ListBox2.clear();
    ListBox1.clear();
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
    ListBox1.append(MakeRecordLine(title, MakeTimestamp(), body));
    if (observer_)
        observer_->noteAdded(ListBox1[ListBox1.count() - 1]);
    ListBox2.add(title);
    changed_ = true;
}

void NoteStore::ReplaceNote(int index, std::string_view title, std::string_view body) {
    // The list gives a replaced line's memory back at once: the observer is told of a copy.
    const std::string before = observer_ ? std::string(ListBox1[index]) : std::string();
    const std::string oldTitle = ExtractField(ListBox1[index], 1);
    ListBox1.replace(index, MakeRecordLine(title, MakeTimestamp(), body));
    if (observer_)
        observer_->noteReplaced(before, ListBox1[index]);
    changed_ = true;
    // Each record has one entry: of several entries of that title, the selected one is the one
    // the user chose to modify.
    const std::vector<int> positions = ListBox2.positionsOf(oldTitle);
    if (positions.empty())
        return;
    const int selected = ListBox2.selected();
    const bool selectedHoldsIt =
        std::find(positions.begin(), positions.end(), selected) != positions.end();
    ListBox2.rename(selectedHoldsIt ? selected : positions.front(), title);
}

void NoteStore::DeleteNote(int index, int position) {
    const std::string line = observer_ ? std::string(ListBox1[index]) : std::string();
    ListBox1.erase(index);
    if (observer_)
        observer_->noteDeleted(line);
    ListBox2.erase(position);
    changed_ = true;
}

bool NoteStore::IsDuplicateTitle(std::string_view title) const {
    const std::string wanted = NormaliseTitle(title);
    for (int position = 0; position < ListBox2.count(); ++position) {
        if (EqualsUpperAscii(TrimBlanks(ListBox2[position]), wanted))
            return true;
    }
    return false;
}

void NoteStore::ShowNote(std::string_view title) {
    // With several records of one title, the last of them is what stays shown.
    const int shown = ListBox1.last(title);
    if (shown >= 0) {
        const std::string_view line = ListBox1[shown];
        views_.setViewerText(DecodeBody(FieldView(line, 3)));
        views_.setStatusText(2, "Created / Modified at: " + ExtractField(line, 2));
    }
    const std::vector<int> positions = ListBox2.positionsOf(title);
    if (!positions.empty())
        ListBox2.select(positions.back());
    UpdateCounter();
}

int NoteStore::LoadNoteIntoEditor(std::string_view title) {
    const int index = ListBox1.first(title);
    if (index < 0)
        return 0;
    const std::string_view line = ListBox1[index];
    views_.setTitleEditorText(FieldView(line, 1));
    views_.setBodyEditorText(DecodeBody(FieldView(line, 3)));
    views_.setStatusText(2, "Created / Modified at: " + ExtractField(line, 2));
    return index;
}

bool NoteStore::SearchNotes(std::string_view needle) {
    // Every match is shown in turn, so only the last one in record order stays on view:
    // showing just that one leaves the same viewer, selection and counter.
    const UpperAsciiFinder finder(needle);
    for (int index = ListBox1.count() - 1; index >= 0; --index) {
        if (finder.foundIn(ListBox1[index])) {
            ShowNote(FieldView(ListBox1[index], 1));
            return true;
        }
    }
    return false;
}

void NoteStore::ShowFirstNote() {
    views_.setViewerText({});
    if (ListBox2.count() > 0)
        ListBox2.select(0);
    UpdateCounter();
    if (ListBox2.selected() >= 0)
        ShowNote(ListBox2[ListBox2.selected()]);
}

void NoteStore::UpdateCounter() {
    views_.setRecordCounter(ListBox2.selected(), ListBox1.count());
}
