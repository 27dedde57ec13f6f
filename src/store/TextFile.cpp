/*
 * Reads files into shared blocks of memory, and writes lines through a buffer, either straight to
 * the target or to a temporary file that is renamed over it. A read fills one block piece by
 * piece, growing it if need be, and can show it to a callback after each piece. An atomic write
 * runs OpenAtomically, the caller's writeLine calls and CommitAtomically, with DiscardAtomically
 * after a failure; all work on one TextFileWriter, which owns the open descriptor. An empty
 * temporary name in AtomicTarget tells the later steps that the target is being written in place.
 */
#include "TextFile.h"

#include "Errors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t BufferSize = 1 << 16;
// Small enough that what was just read is still in the cache when it is split into lines.
constexpr std::size_t ReadPiece = 1 << 20;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/notes.txt" the part before the slash is empty, yet the folder is the root.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows a chain of symbolic links to the file they name, which need not exist yet.
std::string ResolveLinks(std::string path) {
    // The limit turns links that lead round in a circle into ELOOP instead of an endless loop.
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        // The usual end of the chain: readlink fails on a file that is no link and on one that
        // doesn't exist yet.
        if (length < 0)
            return path;
        std::string next(target, static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: /a/b pointing to c gives /a/c.
        path = (next.front() == '/') ? next : FolderOf(path) + "/" + next;
    }
    throw InOutError(ELOOP);
}

// Below this size, making the memory ready on a thread of its own costs more than it saves.
constexpr std::size_t WorthPreparing = 8 << 20;

// Makes the pages of a block ready to be written, ahead of the reads that fill it: on a second
// core, that takes the cost of touching them first off the reading thread. Leaves the bytes as
// they are. The result's destructor waits for the work to end.
std::future<void> PrepareMemory(char* data, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
    if (size >= WorthPreparing) {
        try {
            return std::async(std::launch::async, [data, size] {
                const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
                const auto start = reinterpret_cast<std::uintptr_t>(data);
                // madvise wants a page-aligned start, so only whole pages inside the block are
                // taken. With pages of 4096, a start of 5000 and a size of 10000 give 8192 to
                // 12288.
                const std::uintptr_t begin = (start + page - 1) / page * page;
                const std::uintptr_t end = (start + size) / page * page;
                if (end > begin) // a kernel that can't do it says so, and nothing is lost
                    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
            });
        } catch (const std::system_error&) {
        }
    }
#endif
    // This future has no state, so callers must ask valid() before get().
    return {};
}

} // namespace

int FileOps::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileOps::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileOps::fsync(int fd) {
    return ::fsync(fd);
}
int FileOps::close(int fd) {
    return ::close(fd);
}
int FileOps::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileOps& SystemFileOps() {
    static FileOps ops;
    return ops;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void ReadFileBlock(const std::string& path, FileBlock& block,
                   const std::function<void(const FileBlock&)>& arrived) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw InOutError(errno);
    struct stat info {};
    std::size_t room = BufferSize;
    // For 100 bytes room is 101: one read gets the 100, the next asks for 1 and gets 0, and the
    // block never has to double. A size of 0 may only mean that the system doesn't tell it, so
    // BufferSize stays.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        room = static_cast<std::size_t>(info.st_size) + 1; // one more byte sees the end
    block = {std::make_shared_for_overwrite<char[]>(room), 0};
    std::future<void> prepared = PrepareMemory(block.bytes.get(), room);
    for (;;) {
        if (block.size == room) { // the file has grown since it was measured
            // The other thread must be done with the old block before it is let go. get() leaves
            // the future invalid, so a second doubling skips this.
            if (prepared.valid())
                prepared.get();
            room *= 2;
            std::shared_ptr<char[]> larger = std::make_shared_for_overwrite<char[]>(room);
            std::memcpy(larger.get(), block.bytes.get(), block.size);
            // Views that the callback took earlier still point into the old block; whoever keeps
            // them must share its bytes too.
            block.bytes = std::move(larger);
        }
        const ssize_t got =
            ::read(fd, block.bytes.get() + block.size, std::min(room - block.size, ReadPiece));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, since close may change errno.
            const int error = errno;
            ::close(fd);
            throw InOutError(error);
        }
        if (got == 0)
            break;
        block.size += static_cast<std::size_t>(got);
        if (arrived)
            arrived(block);
    }
    ::close(fd);
}

void ReadFileBytes(const std::string& path, std::string& out) {
    FileBlock block;
    try {
        ReadFileBlock(path, block);
    } catch (const InOutError&) {
        // Empty if the open failed, as the block is then untouched.
        out.append(block.view());
        throw;
    }
    out.append(block.view());
}

std::vector<std::string_view> SplitTextLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    ForEachTextLine(bytes, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

TextFileWriter::TextFileWriter(FileOps& ops) : ops_(ops) {
    buffer_.reserve(BufferSize);
}

TextFileWriter::~TextFileWriter() {
    abandon();
}

void TextFileWriter::create(const std::string& path) {
    const int fd = ops_.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw InOutError(errno);
    attach(fd);
}

void TextFileWriter::attach(int fd) {
    // Closes a file still attached and drops its buffered lines, so they can't end up in the new
    // one.
    abandon();
    fd_ = fd;
}

void TextFileWriter::writeLine(std::string_view line) {
    // The 2 is for CR LF. With 65530 bytes buffered, a line of 5 would make 65537, so the buffer
    // goes out first. A line over 65534 bytes never fits and is written directly, after the flush
    // so that the order holds.
    if (buffer_.size() + line.size() + 2 > BufferSize) {
        flush();
        if (line.size() + 2 > BufferSize) {
            writeOut(line.data(), line.size());
            writeOut("\r\n", 2);
            return;
        }
    }
    buffer_.append(line).append("\r\n");
}

void TextFileWriter::writeOut(const char* data, std::size_t size) {
    // write may take only part of the data; the loop goes on with the rest.
    while (size > 0) {
        const ssize_t done = ops_.write(fd_, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError(errno);
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

void TextFileWriter::flush(bool durable) {
    // The buffer is emptied before the write, so a failed flush leaves nothing that a later one
    // would write again.
    const std::string pending = std::exchange(buffer_, {});
    buffer_.reserve(BufferSize);
    writeOut(pending.data(), pending.size());
    if (durable && ops_.fsync(fd_) != 0)
        throw InOutError(errno);
}

void TextFileWriter::close() {
    flush();
    // fd_ is given up before the result is known, so abandon() doesn't close the same number
    // twice. If flush throws, fd_ is still set and abandon() closes it.
    const int fd = std::exchange(fd_, -1);
    if (ops_.close(fd) != 0)
        throw InOutError(errno);
}

void TextFileWriter::abandon() {
    buffer_.clear();
    // The result is ignored, as this also runs in the destructor and after another failure.
    if (fd_ >= 0)
        ops_.close(std::exchange(fd_, -1));
}

AtomicTarget OpenAtomically(const std::string& path, TextFileWriter& writer, FileOps& ops) {
    static std::atomic<unsigned> serial{0};
    AtomicTarget result{ResolveLinks(path), {}};
    struct stat old {};
    const bool exists = ::stat(result.target.c_str(), &old) == 0;
    // Refused now, before any content is written; the rename would fail only at the end.
    if (exists && S_ISDIR(old.st_mode))
        throw InOutError(EISDIR);

    const std::string folder = FolderOf(result.target);
    const std::string name = result.target.substr(result.target.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // In the target's own folder, so that the rename stays within one file system. Process 812
        // writing /docs/notes.txt starts with /docs/.notes.txt.812-0.tmp; the serial keeps threads
        // apart and gives each retry a new name.
        const std::string temporary = folder + "/." + name + "." + std::to_string(::getpid()) +
                                      "-" + std::to_string(serial++) + ".tmp";
        const int fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                exists ? (old.st_mode & 07777) : 0666);
        if (fd >= 0) {
            // The umask cuts the mode given to open: 0664 under 022 would become 0644.
            if (exists)
                ::fchmod(fd, old.st_mode & 07777);
            writer.attach(fd);
            result.temporary = temporary;
            return result;
        }
        if (errno == EEXIST)
            continue;
        const int error = errno;
        // A folder that takes no new file can still hold a writable file: write that in place.
        if (exists &&
            (error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG)) {
            // Empties the old file at once, so here a later failure does lose its content.
            writer.create(result.target);
            return result;
        }
        throw InOutError(error);
    }
    throw InOutError(EEXIST);
}

void CommitAtomically(const AtomicTarget& target, TextFileWriter& writer, FileOps& ops) {
    // The bytes must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    writer.flush(true);
    writer.close();
    if (target.temporary.empty())
        return;
    // On failure the temporary file stays for DiscardAtomically to remove.
    if (ops.rename(target.temporary.c_str(), target.target.c_str()) != 0)
        throw InOutError(errno);
    // Make the new name itself durable.
    const int folder = ::open(FolderOf(target.target).c_str(), O_RDONLY | O_DIRECTORY);
    // Errors are ignored here: the new file has already taken the target's place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void DiscardAtomically(const AtomicTarget& target, TextFileWriter& writer) {
    writer.abandon();
    // Written in place, the target itself is left, with whatever reached it.
    if (!target.temporary.empty())
        ::unlink(target.temporary.c_str());
}
