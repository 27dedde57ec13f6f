// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryLog.h"

#include "Errors.h"
#include "JournalFormat.h"
#include "LineTable.h"
#include "RecordLine.h"
#include "StateFile.h"

#include <fcntl.h>

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace {

std::optional<std::int64_t> Seconds(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool HeldNow(const RecordList& notes, std::string_view line) {
    // Most notes deleted have no note of their title now: that needs no list of its records.
    const std::string_view title = FieldView(line, 1);
    if (notes.first(title) < 0)
        return false;
    for (const int index : notes.recordsOf(title)) {
        if (notes[index] == line)
            return true;
    }
    return false;
}

} // namespace

HistoryLog::HistoryLog(PageVector<char> bytes) : bytes_(std::move(bytes)) {
    EntryReader reader({bytes_.data(), bytes_.size()}, HistoryFirstLine);
    // Room for as many changes as the bytes could hold: pages only count once they are written,
    // and the list never moves while it is read.
    changes_.reserve(bytes_.size() / EntrySize(EntryKind::Change, {"0", "edit", "", ""}));
    while (const std::optional<Entry> entry = reader.nextWhole()) {
        const auto& field = entry->fields;
        const std::optional<std::int64_t> when = Seconds(field[0]);
        const std::optional<HistoryCause> cause = CauseNamed(field[1]);
        if (entry->kind != EntryKind::Change || !when || !cause ||
            (field[2].empty() && field[3].empty()))
            continue;
        changes_.push_back({*when, *cause, field[2], field[3]});
        size_ = reader.intact();
    }
}

HistoryLog ReadHistory(const std::string& path, FileOps& ops) {
    const FileDescriptor fd(OpenStateFile(path, O_RDONLY, ops));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return {};
        throw InOutError(errno);
    }
    PageVector<char> bytes;
    if (!ReadStateFile(fd.get(), bytes, ops))
        throw InOutError(errno);
    return HistoryLog(std::move(bytes));
}

void AppendChange(std::string& out, const HistoryChange& change) {
    AppendEntry(out, EntryKind::Change,
                {std::to_string(change.when), NameOf(change.cause), change.before, change.after});
}

std::vector<DeletedNote> DeletedNotes(const HistoryLog& history, const RecordList& notes) {
    std::vector<DeletedNote> deleted;
    const auto& changes = history.changes();
    // The lines deleted or brought back by a later change than the one looked at.
    LineTable later(changes.size());
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (!change->after.empty()) {
            later.number(change->after);
            continue;
        }
        const std::size_t met = later.size();
        if (later.number(change->before) == met && !HeldNow(notes, change->before))
            deleted.push_back({change->before, change->when});
    }
    return deleted;
}

std::vector<NoteVersion> VersionsOf(const HistoryLog& history, std::string_view line) {
    std::vector<NoteVersion> newestFirst;
    // The lines this note has had, and of those the ones a change made.
    std::unordered_set<std::string_view> lines{line};
    std::unordered_set<std::string_view> made;
    const auto& changes = history.changes();
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (change->after.empty() || !lines.contains(change->after))
            continue;
        if (made.insert(change->after).second)
            newestFirst.push_back({change->after, change->when, change->cause});
        if (!change->before.empty())
            lines.insert(change->before);
    }
    // The lines no change made: the note as it was before its first change, or the note itself
    // when the history holds nothing of it.
    std::vector<NoteVersion> versions;
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (!change->before.empty() && lines.contains(change->before) &&
            made.insert(change->before).second)
            versions.push_back({change->before, std::nullopt, HistoryCause::Edit});
    }
    if (made.insert(line).second)
        versions.push_back({line, std::nullopt, HistoryCause::Edit});
    versions.insert(versions.end(), newestFirst.rbegin(), newestFirst.rend());
    return versions;
}
