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
    forgetSteps();
}

void NoteStore::setEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    views_.setTextEncoding(encoding);
}

void NoteStore::AddNote(std::string_view title, std::string_view body) {
    AddLine(MakeRecordLine(title, MakeTimestamp(), body));
}

void NoteStore::ReplaceNote(int index, std::string_view title, std::string_view body) {
    ReplaceLine(index, MakeRecordLine(title, MakeTimestamp(), body));
}

void NoteStore::AddLine(std::string_view line) {
    NoteStep step{records_.count(), std::nullopt, std::string(line)};
    change(step.record, step.before, step.after);
    remember(std::move(step));
}

void NoteStore::ReplaceLine(int index, std::string_view line) {
    // The list gives a replaced line's memory back at once: the step keeps a copy.
    NoteStep step{index, std::string(records_[index]), std::string(line)};
    change(index, step.before, step.after);
    remember(std::move(step));
}

void NoteStore::DeleteNote(int index, int position) {
    NoteStep step{index, std::string(records_[index]), std::nullopt};
    change(index, step.before, step.after, position);
    remember(std::move(step));
}

void NoteStore::change(int record, const std::optional<std::string>& from,
                       const std::optional<std::string>& to, int position) {
    views_.notesChanging();
    if (from && position < 0)
        position = entryOf(FieldView(*from, 1));
    // The entries of a title are alike: the one that goes or changes becomes the record's own,
    // so that those left still view their records, in their order.
    if (from && position >= 0)
        titles_.pairWith(position, records_.lines()[static_cast<std::size_t>(record)]);
    if (!from)
        records_.insert(record, *to);
    else if (!to)
        records_.erase(record);
    else
        records_.replace(record, *to);
    if (observer_) {
        if (!from)
            observer_->noteAdded(*to);
        else if (!to)
            observer_->noteDeleted(*from);
        else
            observer_->noteReplaced(*from, *to);
    }
    changed_ = true;
    if (!from)
        titles_.add(FieldView(*to, 1));
    else if (position < 0)
        return;
    else if (!to)
        titles_.erase(position);
    else
        titles_.rename(position, FieldView(*to, 1));
}

int NoteStore::entryOf(std::string_view title) const {
    // Each record has one entry: of several entries of that title, the selected one is the one
    // the user chose.
    const std::vector<int> positions = titles_.positionsOf(title);
    if (positions.empty())
        return -1;
    const int selected = titles_.selected();
    const bool selectedHoldsIt =
        std::find(positions.begin(), positions.end(), selected) != positions.end();
    return selectedHoldsIt ? selected : positions.front();
}

std::optional<Message> NoteStore::Undo() {
    return takeStep(true);
}

std::optional<Message> NoteStore::Redo() {
    return takeStep(false);
}

std::optional<Message> NoteStore::takeStep(bool undo) {
    if (!stepsHold())
        forgetSteps();
    const NoteStep* step = undo ? steps_.undo() : steps_.redo();
    if (!step)
        return std::nullopt;
    const std::optional<std::string>& from = undo ? step->after : step->before;
    const std::optional<std::string>& to = undo ? step->before : step->after;
    const int gone = to ? -1 : entryOf(FieldView(*from, 1));
    takingStep_ = true;
    try {
        change(step->record, from, to, gone);
    } catch (...) {
        takingStep_ = false;
        forgetSteps(); // the notes may no longer be those the steps were made on
        throw;
    }
    takingStep_ = false;
    tellSteps();
    if (to) {
        ShowNote(FieldView(*to, 1));
    } else if (titles_.count() > 0) {
        ShowNote(titles_[std::clamp(gone, 0, titles_.count() - 1)]);
    } else {
        titles_.select(-1);
        views_.setViewerText({});
        UpdateCounter();
    }
    return StepNews(*step, undo);
}

void NoteStore::remember(NoteStep step) {
    if (!stepsHold())
        forgetSteps();
    try {
        steps_.record(std::move(step));
    } catch (...) {
        forgetSteps(); // without this one, the earlier steps no longer fit the notes
        throw;
    }
    tellSteps();
}

void NoteStore::forgetSteps() {
    steps_.clear();
    stepsEra_ = titles_.resets();
    tellSteps();
}

bool NoteStore::IsDuplicateTitle(std::string_view title) const {
    const std::string wanted = NormaliseTitle(title);
    // In record order the titles lie one after another, as the file held them: in sorted order
    // each would be a cache miss of its own.
    // Most titles differ from the wanted one in their first letter: only the others are read
    // to the end.
    const HeldLines& lines = records_.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const char* line) {
        const char* first = line;
        while (static_cast<unsigned char>(*first) <= ' ' && *first != HeldLineEnd)
            ++first;
        if (!wanted.empty() && UpperAsciiChar(*first) != wanted.front())
            return false;
        return EqualsUpperAscii(TrimBlanks(HeldTitle(line)), wanted);
    });
}

void NoteStore::ShowNote(std::string_view title) {
    // With several records of one title, the last of them is what stays shown.
    const int shown = recordOf(title, RecordOf::Shown);
    if (shown >= 0) {
        const std::string_view line = records_[shown];
        views_.setViewerText(DecodeBody(FieldView(line, 3)));
        views_.setTimeStamp(ExtractField(line, 2));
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
    views_.setTimeStamp(ExtractField(line, 2));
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
