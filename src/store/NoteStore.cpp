#include "NoteStore.h"

#include "RecordLine.h"

NoteStore::NoteStore(NoteViews& views, std::unique_ptr<Collator> collator)
    : ListBox2(std::move(collator)), views_(views) {}

void NoteStore::ClearNotes() {
    ListBox1.clear();
    ListBox2.clear();
}

void NoteStore::AddNote(std::string_view title, std::string_view body) {
    ListBox1.append(MakeRecordLine(title, MakeTimestamp(), body));
    ListBox2.add(title);
}

void NoteStore::ReplaceNote(int index, std::string_view title, std::string_view body) {
    const std::string oldTitle = ExtractField(ListBox1[index], 1);
    ListBox1.replace(index, MakeRecordLine(title, MakeTimestamp(), body));
    for (int position = 0; position < ListBox2.count(); ++position) {
        if (ListBox2[position] == oldTitle)
            ListBox2.rename(position, title);
    }
}

void NoteStore::DeleteNote(int index, int position) {
    ListBox1.erase(index);
    ListBox2.erase(position);
}

bool NoteStore::IsDuplicateTitle(std::string_view title) const {
    const std::string wanted = NormaliseTitle(title);
    for (int position = 0; position < ListBox2.count(); ++position) {
        if (NormaliseTitle(ListBox2[position]) == wanted)
            return true;
    }
    return false;
}

void NoteStore::ShowNote(std::string_view title) {
    // With several records of one title, the last of them is what stays shown.
    int shown = -1;
    for (int index = 0; index < ListBox1.count(); ++index) {
        if (FieldView(ListBox1[index], 1) == title)
            shown = index;
    }
    if (shown >= 0) {
        const std::string_view line = ListBox1[shown];
        views_.setViewerText(DecodeBody(FieldView(line, 3)));
        views_.setStatusText(2, "Created / Modified at: " + ExtractField(line, 2));
    }
    int last = -1;
    for (int position = 0; position < ListBox2.count(); ++position) {
        if (ListBox2[position] == title)
            last = position;
    }
    if (last >= 0)
        ListBox2.select(last);
    UpdateCounter();
}

int NoteStore::LoadNoteIntoEditor(std::string_view title) {
    for (int index = 0; index < ListBox1.count(); ++index) {
        const std::string_view line = ListBox1[index];
        if (FieldView(line, 1) == title) {
            views_.setTitleEditorText(FieldView(line, 1));
            views_.setBodyEditorText(DecodeBody(FieldView(line, 3)));
            views_.setStatusText(2, "Created / Modified at: " + ExtractField(line, 2));
            return index;
        }
    }
    return 0;
}

bool ContainsUpperAscii(std::string_view line, std::string_view needle) {
    if (needle.size() > line.size())
        return false;
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    const std::size_t last = line.size() - needle.size();
    for (std::size_t start = 0; start <= last; ++start) {
        std::size_t k = 0;
        while (k < needle.size() && upper(line[start + k]) == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

bool NoteStore::SearchNotes(std::string_view needle) {
    // Every match is shown in turn, so only the last one in record order stays on view:
    // showing just that one leaves the same viewer, selection and counter.
    for (int index = ListBox1.count() - 1; index >= 0; --index) {
        if (ContainsUpperAscii(ListBox1[index], needle)) {
            ShowNote(FieldView(ListBox1[index], 1));
            return true;
        }
    }
    return false;
}

void NoteStore::UpdateCounter() {
    views_.setStatusText(1, "Record: " + std::to_string(ListBox2.selected() + 1) + " / " +
                                std::to_string(ListBox1.count()));
}
