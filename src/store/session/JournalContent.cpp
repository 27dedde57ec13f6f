// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalContent.h"

#include "JournalFormat.h"
#include "RecordLine.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

// No note holds a CR: a change with one in a line is damage that the checksum missed.
bool Replayable(const JournalChange& change) {
    return change.before.find(HeldLineEnd) == std::string::npos &&
           change.after.find(HeldLineEnd) == std::string::npos;
}

} // namespace

bool JournalContent::holdsWork() const {
    return draft || std::any_of(changes.begin(), changes.end(), Replayable);
}

Message JournalContent::summary() const {
    std::size_t added = 0;
    std::size_t modified = 0;
    std::size_t deleted = 0;
    bool cleared = false;
    for (const JournalChange& change : changes) {
        if (!Replayable(change))
            continue;
        switch (change.kind) {
        case JournalChange::Kind::Add:
            ++added;
            break;
        case JournalChange::Kind::Modify:
            ++modified;
            break;
        case JournalChange::Kind::Delete:
            ++deleted;
            break;
        case JournalChange::Kind::Clear: // what came before is gone with it
            cleared = true;
            added = modified = deleted = 0;
            break;
        }
    }
    Message said{MessageId::Pieces, {}};
    std::vector<Message>& parts = said.parts;
    if (cleared)
        parts.push_back({MessageId::AllNotesRemoved, {}});
    bool named = false; // the first count says what it counts, the others only how many
    const auto count = [&](std::size_t number, MessageId first, MessageId more) {
        if (number == 0)
            return;
        if (!parts.empty())
            parts.push_back({MessageId::NextInList, {}});
        parts.push_back({named ? more : first, {}, static_cast<long long>(number)});
        named = true;
    };
    count(added, MessageId::NotesAddedFirst, MessageId::NotesAddedFirst); // always first
    count(modified, MessageId::NotesChangedFirst, MessageId::MoreChanged);
    count(deleted, MessageId::NotesDeletedFirst, MessageId::MoreDeleted);
    if (draft)
        parts.push_back(
            {parts.empty() ? MessageId::NoteBeingWritten : MessageId::NoteBeingWrittenNext, {}});
    return said;
}

std::vector<const JournalChange*> JournalContent::changesReplayed() const {
    // Only what follows the last clear counts, and then on no notes at all.
    std::size_t from = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].kind == JournalChange::Kind::Clear)
            from = i + 1;
    }
    std::vector<const JournalChange*> replayed;
    for (std::size_t i = from; i < changes.size(); ++i) {
        if (Replayable(changes[i]))
            replayed.push_back(&changes[i]);
    }
    return replayed;
}

ReplayedLines JournalContent::replay(NoteStore& store) const {
    using Kind = JournalChange::Kind;
    const std::vector<const JournalChange*> replayed = changesReplayed();
    RecordList& records = store.records();
    if (std::any_of(changes.begin(), changes.end(),
                    [](const JournalChange& change) { return change.kind == Kind::Clear; })) {
        store.titles().clear();
        records.clear();
    }
    const int loaded = records.count();

    // The records of each line that a change looks for, first to last, found through the index
    // of their titles: the changes cost about what they touch, however many notes there are.
    std::unordered_map<std::string_view, std::set<int>> wanted;
    std::unordered_set<std::string_view> titles;
    for (const JournalChange* change : replayed) {
        if (change->kind == Kind::Modify || change->kind == Kind::Delete) {
            wanted.try_emplace(change->before);
            titles.insert(FieldView(change->before, 1));
        }
    }
    const auto place = [&](int index) {
        if (const auto found = wanted.find(records[index]); found != wanted.end())
            found->second.insert(index);
    };
    for (const std::string_view title : titles) {
        for (const int index : records.recordsOf(title))
            place(index);
    }
    // Takes the first record of line out of the lookup; -1 when there is none.
    const auto takeFirst = [&](std::string_view line) {
        std::set<int>& held = wanted.find(line)->second;
        if (held.empty())
            return -1;
        const int first = *held.begin();
        held.erase(held.begin());
        return first;
    };

    ReplayedLines lines;
    // The titles of the notes as loaded that changes replaced or removed, each once: views of
    // the lines still in the file's block, which stays, so that the title list takes out their
    // own entries; copies of the others, which go.
    std::vector<std::string_view> gone;
    std::deque<std::string> goneCopies;
    std::vector<bool> touched(static_cast<std::size_t>(loaded));
    std::vector<int> changed; // those records, and then every record appended
    const auto leave = [&](int index, std::string_view line) {
        lines.left.push_back(line);
        if (index < loaded && !touched[static_cast<std::size_t>(index)]) {
            touched[static_cast<std::size_t>(index)] = true;
            changed.push_back(index);
            const std::string_view title = FieldView(records[index], 1);
            gone.push_back(records.inBlock(title.data()) ? title : goneCopies.emplace_back(title));
        }
    };
    const auto append = [&](std::string_view line) {
        records.append(line);
        place(records.count() - 1);
    };
    std::vector<int> erased;
    for (const JournalChange* each : replayed) {
        const JournalChange& change = *each;
        switch (change.kind) {
        case Kind::Add:
            append(change.after);
            lines.arrived.push_back(change.after);
            break;
        case Kind::Modify:
            if (const int at = takeFirst(change.before); at >= 0) {
                leave(at, change.before);
                records.replace(at, change.after);
                place(at);
            } else {
                append(change.after);
            }
            lines.arrived.push_back(change.after);
            break;
        case Kind::Delete:
            if (const int at = takeFirst(change.before); at >= 0) {
                leave(at, change.before);
                erased.push_back(at);
            }
            break;
        case Kind::Clear:
            break;
        }
    }

    // The titles of the records that hold a line of the changes now.
    for (int index = loaded; index < records.count(); ++index)
        changed.push_back(index);
    std::sort(erased.begin(), erased.end());
    std::vector<std::string_view> added;
    for (const int index : changed) {
        if (!std::binary_search(erased.begin(), erased.end(), index))
            added.push_back(FieldView(records[index], 1));
    }
    // The titles first: whoever watches them hears of the change before any line goes.
    store.titles().change(gone, added);
    records.erase(std::move(erased));
    store.ShowFirstNote();
    return lines;
}

std::string DraftCursorField(const DraftCursor& cursor) {
    return (cursor.inBody ? "body " : "title ") + std::to_string(cursor.position);
}

std::optional<DraftCursor> ReadDraftCursorField(std::string_view field) {
    DraftCursor cursor;
    const std::size_t space = field.find(' ');
    const std::string_view where = field.substr(0, space);
    if (space == std::string_view::npos || (where != "title" && where != "body"))
        return std::nullopt;
    cursor.inBody = where == "body";
    const std::string_view digits = field.substr(space + 1);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), cursor.position);
    if (error != std::errc() || end != digits.data() + digits.size() || cursor.position < 0)
        return std::nullopt;
    return cursor;
}

std::optional<JournalContent> ReadJournalContent(std::string_view bytes) {
    EntryReader reader(bytes);
    const std::optional<Entry> start = reader.next();
    JournalContent content;
    if (!start || start->kind != EntryKind::Start ||
        !ReadStampField(start->fields[1], content.stamp))
        return std::nullopt;
    content.database = start->fields[0];
    content.intact = reader.intact();
    using Kind = JournalChange::Kind;
    while (const std::optional<Entry> entry = reader.next()) {
        const auto& field = entry->fields;
        switch (entry->kind) {
        case EntryKind::Start:  // a journal starts once: a second start is damage
        case EntryKind::Change: // a history's, not a journal's
            return content;
        case EntryKind::Add: // a note kept ends the one being written
            content.changes.push_back({Kind::Add, {}, std::string(field[0])});
            content.draft.reset();
            break;
        case EntryKind::Modify:
            content.changes.push_back({Kind::Modify, std::string(field[0]), std::string(field[1])});
            content.draft.reset();
            break;
        case EntryKind::Delete:
            content.changes.push_back({Kind::Delete, std::string(field[0]), {}});
            break;
        case EntryKind::Clear:
            content.changes.push_back({Kind::Clear, {}, {}});
            break;
        case EntryKind::DraftNew:
            content.draft = JournalDraft{std::string(field[0]),
                                         std::string(field[1]),
                                         {},
                                         ReadDraftCursorField(field[2]).value_or(DraftCursor{})};
            break;
        case EntryKind::DraftModify:
            content.draft =
                JournalDraft{std::string(field[1]), std::string(field[2]), std::string(field[0]),
                             ReadDraftCursorField(field[3]).value_or(DraftCursor{})};
            break;
        case EntryKind::DraftEnd:
            content.draft.reset();
            break;
        }
        content.intact = reader.intact();
    }
    return content;
}
