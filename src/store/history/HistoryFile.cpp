// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFile.h"

#include "Errors.h"
#include "FileLinks.h"
#include "JournalFormat.h"
#include "JournalPlace.h"
#include "RecordLine.h"
#include "StateFile.h"
#include "Syscall.h"
#include "TemporaryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// Appends note changes to a file on disk and rewrites that file when it has grown too large or its
// first entry too old. follow() names the file and comes first, since open() refuses an empty
// name. record() opens on demand and appends, sync() forces the bytes out, and keepWithin() reads
// everything back, lets CompactHistory choose what stays and swaps the result in by rename.
// Failures go through fail(), which closes the file and sets stopped_; open() then refuses until
// follow() or forget() clears it.
constexpr std::int64_t SecondsADay = 24 * 60 * 60;

// The time of the first entry, read from its head without the rest: "change SIZE CRC" and its
// first field "LENGTH SECONDS".
std::optional<std::int64_t> FirstTime(int fd, FileOps& ops) {
    char head[96];
    const ssize_t got = RetryOnInterrupt([&] {
        return ops.pread(fd, head, sizeof head, static_cast<off_t>(HistoryFirstLine.size()));
    });
    if (got <= 0)
        return std::nullopt;
    const std::string_view text(head, static_cast<std::size_t>(got));
    // An entry starting "change 40 ab\n10 1700000000\n" gives the first line break, the space
    // after "10" and the break that ends the seconds. A search from npos finds nothing, so one
    // check after all three is enough.
    const std::size_t fieldAt = text.find('\n');
    const std::size_t space = text.find(' ', fieldAt);
    const std::size_t end = text.find('\n', space);
    if (fieldAt == std::string_view::npos || space == std::string_view::npos ||
        end == std::string_view::npos)
        return std::nullopt;
    std::int64_t seconds = 0;
    const auto [at, error] = std::from_chars(head + space + 1, head + end, seconds);
    if (error != std::errc() || at != head + end)
        return std::nullopt;
    return seconds;
}

// A rename or removal is a change to the folder, so it needs an fsync of the folder itself to
// survive a crash. This is best effort: a folder that can't be opened is passed over.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

HistoryFile::HistoryFile(FailureReport failed, FileOps& ops, Clock clock)
    : failed_(std::move(failed)), ops_(ops), clock_(std::move(clock)) {}

HistoryFile::~HistoryFile() {
    close();
}

std::int64_t HistoryFile::now() const {
    return clock_ ? clock_() : static_cast<std::int64_t>(std::time(nullptr));
}

void HistoryFile::close() {
    if (fd_ >= 0) {
        if (unsynced_)
            ops_.fdatasync(fd_);
        // Clearing fd_ in the same step makes a second close() do nothing and lets the next open()
        // start afresh.
        ops_.close(std::exchange(fd_, -1));
    }
    unsynced_ = false;
}

void HistoryFile::follow(const std::string& file) {
    // Following the same file again keeps the open descriptor and the compaction state, unless a
    // failure stopped it: then this is the way to resume.
    if (file == file_ && !stopped_)
        return;
    close();
    file_ = file;
    stopped_ = false;
    oldest_.reset();
    compactedSize_ = 0;
}

// Told once: nothing more is recorded until the file is followed again.
void HistoryFile::fail(const std::string& reason) {
    close();
    stopped_ = true;
    if (failed_)
        failed_(reason);
}

void HistoryFile::fail(int error) {
    fail(InOutMessage(error));
}

// Opens the file for appending, making it when it is missing. A file that is not a history is
// left as it is. After a torn entry the next one starts a line of its own, so that it is read.
bool HistoryFile::open() {
    if (fd_ >= 0)
        return true;
    if (file_.empty() || stopped_)
        return false;
    if (!MakePrivateFolders(FolderOf(file_))) {
        fail(errno);
        return false;
    }
    // Reading is needed as well as writing, for the checks of the first line and the last byte
    // below. With O_APPEND every write lands at the end, wherever those reads were.
    fd_ = OpenStateFile(file_, O_RDWR | O_CREAT | O_APPEND, ops_);
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        fail(errno);
        return false;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
    if (size_ == 0)
        return append(HistoryFirstLine);
    // A short read counts as a failure, so a file shorter than the first line is refused rather
    // than compared with unset bytes.
    const auto read = [&](char* into, std::size_t size, off_t at) {
        return RetryOnInterrupt([&] { return ops_.pread(fd_, into, size, at); }) ==
               static_cast<ssize_t>(size);
    };
    char first[HistoryFirstLine.size()];
    char last = '\n';
    if (!read(first, sizeof first, 0) ||
        std::string_view(first, sizeof first) != HistoryFirstLine ||
        !read(&last, 1, static_cast<off_t>(size_ - 1))) {
        fail("it is not a Jotwell history");
        return false;
    }
    oldest_ = FirstTime(fd_, ops_);
    return last == '\n' || append("\n");
}

bool HistoryFile::append(std::string_view bytes) {
    if (!WriteFully(ops_, fd_, bytes)) {
        // Taken before ftruncate, which may overwrite errno. size_ still holds the length before
        // this write, so it is the point to cut back to.
        const int error = errno;
        // No torn entry before later ones.
        [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(size_));
        fail(error);
        return false;
    }
    size_ += bytes.size();
    unsynced_ = true;
    return true;
}

void HistoryFile::record(HistoryCause cause, std::string_view before, std::string_view after) {
    if (!open())
        return;
    entry_.clear();
    AppendChange(entry_, {now(), cause, before, after});
    append(entry_);
}

void HistoryFile::sync() {
    if (fd_ < 0 || !unsynced_)
        return;
    if (ops_.fdatasync(fd_) != 0) {
        fail(errno);
        return;
    }
    unsynced_ = false;
}

void HistoryFile::keepWithin(const HistoryLimits& limits, const RecordList& notes) {
    // Opening also sets size_ and oldest_, which the two tests below rely on.
    if (!open())
        return;
    const auto limit = static_cast<std::uint64_t>(limits.bytes);
    // Lasting changes can keep a compacted file above the limit, so it must also grow by an eighth
    // of the limit before the next rewrite. With 64 MiB allowed and 64 MiB left by the last one,
    // that is at 72 MiB.
    const bool tooLarge = size_ > limit && size_ > compactedSize_ + limit / 8;
    // Age counts only before the first compaction: a lasting first entry may stay too old for good
    // and would otherwise cause a rewrite at each call.
    const bool tooOld =
        compactedSize_ == 0 && oldest_ && now() - *oldest_ > limits.days * SecondsADay;
    if (!tooLarge && !tooOld)
        return;
    sync();
    HistoryLog history;
    try {
        history = ReadHistory(file_, ops_);
    } catch (const InOutError& error) {
        fail(error.systemError());
        return;
    }
    const std::string kept = CompactHistory(history, notes, limits, now());
    const std::string folder = FolderOf(file_);
    RemoveLeftovers(folder); // of a compaction cut off by a crash
    int fd = -1;
    // Made in the history's own folder, so that the rename stays within one file system. O_EXCL
    // refuses a name already taken.
    const std::string temporary = MakeTemporary(folder, [&](const std::string& name) {
        fd = ops_.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    if (temporary.empty()) {
        fail(errno);
        return;
    }
    HoldAsInUse(fd);
    // The new bytes are synced before the rename, so that a crash can't leave the history's name
    // on a file whose contents never reached the disk.
    bool written = WriteFully(ops_, fd, kept) && ops_.fdatasync(fd) == 0;
    int error = errno;
    // The close stands first in the expression so that the descriptor is released even when
    // writing failed.
    written = ops_.close(fd) == 0 && written;
    if (written && ops_.rename(temporary.c_str(), file_.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        fail(error);
        return;
    }
    SyncFolder(folder);
    // fd_ still refers to the replaced file, where further entries would be lost.
    close(); // the next change opens the new file
    compactedSize_ = kept.size();
}

void HistoryFile::forget() {
    // Without this, later changes would be appended to a file that no longer has a name.
    close();
    if (!file_.empty() && ::unlink(file_.c_str()) == 0)
        SyncFolder(FolderOf(file_));
    stopped_ = false;
    oldest_.reset();
    compactedSize_ = 0;
}

std::string CompactHistory(const HistoryLog& history, const RecordList& notes,
                           const HistoryLimits& limits, std::int64_t now) {
    const auto& changes = history.changes();
    // The first and the last change of each title that a note holds now.
    std::unordered_map<std::string_view, std::pair<std::size_t, std::size_t>> ends;
    const auto mention = [&](std::string_view line, std::size_t index) {
        if (line.empty())
            return;
        const std::string_view title = FieldView(line, 1);
        if (const auto [at, made] = ends.try_emplace(title, index, index); !made)
            at->second.second = index;
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        mention(changes[i].before, i);
        mention(changes[i].after, i);
    }
    std::vector<bool> kept(changes.size(), true);
    std::vector<bool> lasting(changes.size(), false);
    for (const auto& [title, which] : ends) {
        if (notes.first(title) >= 0)
            lasting[which.first] = lasting[which.second] = true;
    }
    // With 90 days this is now less 7,776,000 seconds; a change made exactly then is kept.
    const std::int64_t oldest = now - std::int64_t{limits.days} * SecondsADay;
    std::uint64_t size = HistoryFirstLine.size();
    std::vector<std::size_t> sizes(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const HistoryChange& change = changes[i];
        const std::string when = std::to_string(change.when);
        // The fields must match those AppendChange writes, or the running size would not be that
        // of the entries.
        sizes[i] =
            EntrySize(EntryKind::Change, {when, NameOf(change.cause), change.before, change.after});
        kept[i] = lasting[i] || change.when >= oldest;
        if (kept[i])
            size += sizes[i];
    }
    const auto limit = static_cast<std::uint64_t>(limits.bytes);
    // Entries are in file order, oldest first, so the oldest go first. Lasting ones are skipped,
    // so the loop can end with size still above the limit.
    for (std::size_t i = 0; i < changes.size() && size > limit; ++i) {
        if (kept[i] && !lasting[i]) {
            kept[i] = false;
            size -= sizes[i];
        }
    }
    // Where changes of a held note went, its next kept change follows on from the line its kept
    // change before left, so that its versions still lead back to the note as it first was.
    std::unordered_map<std::string_view, std::string_view> leftAs; // by title
    std::unordered_set<std::string_view> cut;                      // titles that lost changes
    std::string bytes(HistoryFirstLine);
    bytes.reserve(size);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        HistoryChange change = changes[i];
        const std::string_view title =
            FieldView(change.after.empty() ? change.before : change.after, 1);
        // Only an edit under one title can be joined to an earlier line; an add, a delete or a
        // rename keeps its before as it is.
        const bool inPlace =
            !change.before.empty() && !change.after.empty() && FieldView(change.before, 1) == title;
        if (!kept[i]) {
            cut.insert(title);
            continue;
        }
        const auto left = leftAs.find(title);
        // Given A to B, B to C, C to D and D to E with the middle two dropped, D to E is written
        // as B to E. VersionsOf, walking back from E, then finds B and A; with D left in place it
        // would stop there.
        if (inPlace && cut.contains(title) && left != leftAs.end() && !left->second.empty() &&
            notes.first(title) >= 0)
            change.before = left->second;
        // The gap is bridged by this change, so the next one is altered only if more are dropped
        // in between.
        cut.erase(title);
        leftAs.insert_or_assign(title, change.after);
        AppendChange(bytes, change);
    }
    return bytes;
}
