// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryChange.h"
#include "HistoryLog.h"
#include "RecordList.h"
#include "TextFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How much history a database keeps.
struct HistoryLimits {
    int days = 90;
    std::int64_t bytes = std::int64_t{64} << 20;
    bool operator==(const HistoryLimits&) const = default;
};

// The history file of the open database (HistoryLog.h tells its format): each change of a note is
// appended as it is made and reaches the disk at the next sync, which a save makes before it
// writes the notes, so no save covers a change that the history could still lose. The file is
// opened at the first change, never at the start. Only the program that holds the database's
// journal writes its history.
//
// A failure (a full disk, something else at the file's name) never stops the program: it is
// reported once through failed(reason), and nothing more is recorded until the history is
// followed again. What the file held before stays whole.
class HistoryFile {
public:
    using FailureReport = std::function<void(const std::string& reason)>;
    using Clock = std::function<std::int64_t()>;

    explicit HistoryFile(FailureReport failed, FileOps& ops = SystemFileOps(), Clock clock = {});
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    // Records into the file from now on; empty: nowhere.
    void follow(const std::string& file);
    const std::string& file() const { return file_; }

    // A change of a note, made now: before empty for an add, after empty for a delete.
    void record(HistoryCause cause, std::string_view before, std::string_view after);
    // What was recorded reaches the disk.
    void sync();
    // Rewrites the file whole when it holds more than the limits let it, keeping what they allow
    // (CompactHistory). Reads the file only when its size or its first entry's age says so, and
    // then once a run unless it grows again.
    void keepWithin(const HistoryLimits& limits, const RecordList& notes);
    // Removes the file: the history starts again with the next change.
    void forget();

    std::int64_t now() const;

private:
    bool open();
    bool append(std::string_view bytes);
    void fail(const std::string& reason);
    void fail(int error);
    void close();

    FailureReport failed_;
    FileOps& ops_;
    Clock clock_;
    std::string file_;
    int fd_ = -1;
    bool stopped_ = false; // by a failure, until the file is followed again
    std::uint64_t size_ = 0;
    std::optional<std::int64_t> oldest_; // the first entry's time, as the file was opened
    bool unsynced_ = false;
    std::uint64_t compactedSize_ = 0; // after this run's last compaction; 0 for none
    std::string entry_;               // reused, so that a change costs no allocation
};

// The history bytes kept within limits at time now: changes older than limits.days go, then the
// oldest while the whole is larger than limits.bytes. Of every note that notes hold, the first and
// the last change of its title stay: its newest version and the state before its first kept edit
// are never dropped. A kept change of such a note after dropped ones of it follows on from the
// line its kept change before left, so that the note's versions still lead back to its first.
std::string CompactHistory(const HistoryLog& history, const RecordList& notes,
                           const HistoryLimits& limits, std::int64_t now);
