// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalContent.h"

#include "JournalFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <unordered_map>

namespace {

// A first look at a line, far cheaper than hashing it whole: its length and first bytes, mixed
// into an index of a small table of bits.
class Glance {
public:
    void mark(std::string_view line) { bits_[at(line)] = true; }
    bool marked(std::string_view line) const { return bits_[at(line)]; }

private:
    static constexpr int Bits = 20;
    static std::size_t at(std::string_view line) {
        std::uint64_t head = 0;
        std::memcpy(&head, line.data(), std::min<std::size_t>(line.size(), sizeof head));
        return static_cast<std::size_t>(((head ^ line.size()) * 0x9E3779B97F4A7C15u) >>
                                        (64 - Bits));
    }
    std::vector<bool> bits_ = std::vector<bool>(std::size_t{1} << Bits);
};

} // namespace

std::string JournalContent::summary() const {
    std::size_t added = 0;
    std::size_t modified = 0;
    std::size_t deleted = 0;
    bool cleared = false;
    for (const JournalChange& change : changes) {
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
    std::string text = cleared ? "all notes removed" : "";
    bool named = false; // the first count says what it counts, the others only how many
    const auto count = [&](std::size_t number, const char* what) {
        if (number == 0)
            return;
        text += text.empty() ? "" : ", ";
        text += std::to_string(number);
        if (!named)
            text += number == 1 ? " note" : " notes";
        named = true;
        text += " ";
        text += what;
    };
    count(added, "added");
    count(modified, "changed");
    count(deleted, "deleted");
    if (draft)
        text += text.empty() ? "a note being written" : "; a note being written";
    return text;
}

std::vector<std::string_view> JournalContent::replay(const RecordList& loaded) const {
    using Kind = JournalChange::Kind;
    // Only what follows the last clear counts, and then on no records at all.
    std::size_t from = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].kind == Kind::Clear)
            from = i + 1;
    }
    const bool cleared = from > 0;

    // The records of each line that a change looks for, first to last: only those lines are
    // looked up, so a few changes cost one pass over the records, not a table of them all.
    std::unordered_map<std::string_view, std::set<std::size_t>> wanted;
    Glance glance;
    for (std::size_t i = from; i < changes.size(); ++i) {
        if (changes[i].kind == Kind::Modify || changes[i].kind == Kind::Delete) {
            wanted.try_emplace(changes[i].before);
            glance.mark(changes[i].before);
        }
    }
    // A record deleted is left out at the end; no line that is kept has no bytes at all.
    constexpr std::string_view Removed;
    std::vector<std::string_view> lines;
    const auto place = [&](std::size_t index) {
        if (!glance.marked(lines[index]))
            return;
        if (const auto found = wanted.find(lines[index]); found != wanted.end())
            found->second.insert(index);
    };
    const auto append = [&](std::string_view line) {
        lines.push_back(line);
        place(lines.size() - 1);
    };
    // Takes the first record of line out of the lookup; -1 when there is none.
    const auto takeFirst = [&](std::string_view line) -> std::ptrdiff_t {
        std::set<std::size_t>& records = wanted.find(line)->second;
        if (records.empty())
            return -1;
        const std::size_t first = *records.begin();
        records.erase(records.begin());
        return static_cast<std::ptrdiff_t>(first);
    };

    if (!cleared) {
        lines.reserve(static_cast<std::size_t>(loaded.count()) + changes.size());
        for (int i = 0; i < loaded.count(); ++i) {
            lines.push_back(loaded[i]);
            place(lines.size() - 1);
        }
    }
    for (std::size_t i = from; i < changes.size(); ++i) {
        const JournalChange& change = changes[i];
        switch (change.kind) {
        case Kind::Add:
            append(change.after);
            break;
        case Kind::Modify:
            if (const std::ptrdiff_t at = takeFirst(change.before); at >= 0) {
                lines[static_cast<std::size_t>(at)] = change.after;
                place(static_cast<std::size_t>(at));
            } else {
                append(change.after);
            }
            break;
        case Kind::Delete:
            if (const std::ptrdiff_t at = takeFirst(change.before); at >= 0)
                lines[static_cast<std::size_t>(at)] = Removed;
            break;
        case Kind::Clear:
            break;
        }
    }
    std::erase_if(lines, [&](std::string_view line) { return line.data() == Removed.data(); });
    return lines;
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
        case EntryKind::Start: // a journal starts once: a second start is damage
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
            content.draft = JournalDraft{std::string(field[0]), std::string(field[1]), {}};
            break;
        case EntryKind::DraftModify:
            content.draft =
                JournalDraft{std::string(field[1]), std::string(field[2]), std::string(field[0])};
            break;
        case EntryKind::DraftEnd:
            content.draft.reset();
            break;
        }
        content.intact = reader.intact();
    }
    return content;
}
