// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptOrder.h"

#include "FileLinks.h"
#include "JournalPlace.h"
#include "Meanwhile.h"
#include "StateFile.h"
#include "Syscall.h"
#include "TemporaryFiles.h"
#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The file: these eight bytes, the number of places, then the places, each four bytes in this
// machine's order. A file of another machine fails the check and is written again.
constexpr char Magic[8] = {'J', 'w', 'O', 'r', 'd', 'e', 'r', '1'};
constexpr std::size_t HeaderSize = sizeof Magic + sizeof(std::uint32_t);

// Places read and checked at a time.
constexpr std::size_t Piece = 16384;

// Reads size bytes from offset on.
bool ReadFully(FileOps& ops, int fd, void* data, std::size_t size, off_t offset) {
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = RetryOnInterrupt([&] { return ops.pread(fd, at, size, offset); });
        if (got <= 0)
            return false;
        at += got;
        offset += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Reads count places from the one at position on.
bool ReadPlaces(FileOps& ops, int fd, std::size_t position, std::uint32_t* places,
                std::size_t count) {
    return ReadFully(ops, fd, places, count * sizeof *places,
                     static_cast<off_t>(HeaderSize + position * sizeof *places));
}

} // namespace

// Whatever else has taken the name (a link, a pipe, another user's file) is no order.
KeptOrder::KeptOrder(std::string file, FileOps& ops)
    : file_(std::move(file)), ops_(ops), fd_(OpenStateFile(file_, O_RDONLY, ops_)) {
    struct stat info {};
    char header[HeaderSize];
    std::uint32_t count = 0;
    if (fd_.get() < 0 || ::fstat(fd_.get(), &info) != 0 ||
        !ReadFully(ops_, fd_.get(), header, HeaderSize, 0) ||
        std::memcmp(header, Magic, sizeof Magic) != 0)
        return;
    std::memcpy(&count, header + sizeof Magic, sizeof count);
    if (static_cast<std::uint64_t>(info.st_size) == HeaderSize + std::uint64_t{4} * count)
        count_ = count;
}

std::optional<TitleOrder> KeptOrder::take(const HeldLines& lines, const Collator& collator) {
    if (count_ == 0 || count_ != lines.size())
        return std::nullopt;
    count_ = 0; // the file is read
    // The titles lie all over the file, and each visit waits for memory: the two halves of the
    // order are checked side by side.
    TitleOrderCheck check(lines, collator);
    const std::size_t half = lines.size() / 2;
    std::future<bool> second =
        Meanwhile([&] { return checkRun(check, half, lines.size()); }, half >= WorthAThread / 2);
    const bool first = checkRun(check, 0, half);
    if (!second.get() || !first)
        return std::nullopt;
    return check.finish();
}

// Checks the places of the order from position from up to position to.
bool KeptOrder::checkRun(TitleOrderCheck& check, std::size_t from, std::size_t to) const {
    TitleOrderCheck::Run run{from, std::nullopt};
    if (from > 0) {
        std::uint32_t last = 0;
        if (!ReadPlaces(ops_, fd_.get(), from - 1, &last, 1))
            return false;
        run.last = last;
    }
    std::vector<std::uint32_t> places(std::min(Piece, to - from));
    for (std::size_t at = from; at < to;) {
        const std::size_t now = std::min(to - at, places.size());
        if (!ReadPlaces(ops_, fd_.get(), at, places.data(), now) ||
            !check.take(run, places.data(), now))
            return false;
        at += now;
    }
    return true;
}

void KeptOrder::keep(const TitleOrder& order) const {
    if (order.size() > std::numeric_limits<std::uint32_t>::max())
        return;
    const std::string folder = FolderOf(file_);
    if (!MakePrivateFolders(folder))
        return;
    int fd = -1;
    const std::string temporary = MakeTemporary(folder, [&](const std::string& name) {
        fd = ops_.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    if (temporary.empty())
        return;
    HoldAsInUse(fd);
    char header[HeaderSize];
    const auto count = static_cast<std::uint32_t>(order.size());
    std::memcpy(header, Magic, sizeof Magic);
    std::memcpy(header + sizeof Magic, &count, sizeof count);
    bool written = WriteFully(ops_, fd, {header, HeaderSize}) &&
                   WriteFully(ops_, fd,
                              {reinterpret_cast<const char*>(order.data()),
                               order.size() * sizeof(std::uint32_t)});
    written = ops_.close(fd) == 0 && written;
    // The rename would replace a link or a pipe at the name, or another user's file: they stay.
    if (!written || !MayReplaceStateFile(file_) ||
        ops_.rename(temporary.c_str(), file_.c_str()) != 0)
        ::unlink(temporary.c_str());
    RemoveLeftovers(folder);
}
