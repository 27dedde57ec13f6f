// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "Errors.h"
#include "Syscall.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t BufferSize = 1 << 16;
// Small enough that what was just read is still in the cache when it is split into lines.
constexpr std::size_t ReadPiece = 1 << 20;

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
                const std::uintptr_t begin = (start + page - 1) / page * page;
                const std::uintptr_t end = (start + size) / page * page;
                if (end > begin) // a kernel that can't do it says so, and nothing is lost
                    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
            });
        } catch (const std::system_error&) {
        }
    }
#endif
    return {};
}

} // namespace

int FileOps::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileOps::read(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}
ssize_t FileOps::pread(int fd, void* data, std::size_t size, off_t offset) {
    return ::pread(fd, data, size, offset);
}
ssize_t FileOps::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileOps::fsync(int fd) {
    return ::fsync(fd);
}
int FileOps::fdatasync(int fd) {
    return ::fdatasync(fd);
}
int FileOps::close(int fd) {
    return ::close(fd);
}
int FileOps::rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int FileOps::exchange(const char* a, const char* b) {
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}
int FileOps::link(const char* from, const char* to) {
    return ::link(from, to);
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileOps& SystemFileOps() {
    static FileOps ops;
    return ops;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

void RefuseUnlessRegular(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        throw InOutError(EISDIR);
    if (!S_ISREG(info.st_mode))
        throw InOutError(EACCES);
}

} // namespace

int OpenRegularFile(const std::string& path, FileOps& ops) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) // a device may act on being opened
        RefuseUnlessRegular(info);
    // Without O_NONBLOCK, a pipe that took the file's place since would wait for a writer. A
    // regular file reads the same with it.
    const int fd = ops.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    try {
        if (::fstat(fd, &info) != 0)
            throw InOutError(errno);
        RefuseUnlessRegular(info);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

FileStamp StampOf(const struct stat& info) {
    const auto ns = [](const timespec& time) {
        return static_cast<long long>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return {info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

namespace {

FileStamp ReadWholeFile(const std::string& path, FileBlock& block,
                        const std::function<void(const FileBlock&)>& arrived, FileOps& ops) {
    const int fd = OpenRegularFile(path, ops);
    if (fd < 0)
        throw InOutError(errno);
    const FileDescriptor closer(fd); // however the reading ends, arrived() failing included
    struct stat info {};
    std::size_t room = BufferSize;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        room = static_cast<std::size_t>(info.st_size) + 1; // one more byte sees the end
    block = {std::make_shared_for_overwrite<char[]>(room), 0};
    std::future<void> prepared = PrepareMemory(block.bytes.get(), room);
    for (;;) {
        if (block.size == room) { // the file has grown since it was measured
            if (prepared.valid())
                prepared.get();
            room *= 2;
            std::shared_ptr<char[]> larger = std::make_shared_for_overwrite<char[]>(room);
            std::memcpy(larger.get(), block.bytes.get(), block.size);
            block.bytes = std::move(larger);
        }
        const ssize_t got = RetryOnInterrupt([&] {
            return ops.read(fd, block.bytes.get() + block.size,
                            std::min(room - block.size, ReadPiece));
        });
        if (got < 0)
            throw InOutError(errno);
        if (got == 0)
            break;
        block.size += static_cast<std::size_t>(got);
        if (arrived)
            arrived(block);
    }
    return StampOf(info);
}

} // namespace

FileStamp ReadFileBlock(const std::string& path, FileBlock& block,
                        const std::function<void(const FileBlock&)>& arrived, FileOps& ops) {
    try {
        return ReadWholeFile(path, block, arrived, ops);
    } catch (PlatformError& error) {
        error.setFile(path);
        throw;
    }
}

void ReadFileBytes(const std::string& path, std::string& out, FileOps& ops) {
    FileBlock block;
    try {
        ReadFileBlock(path, block, {}, ops);
    } catch (const InOutError&) {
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
    abandon();
    fd_ = fd;
}

void TextFileWriter::writeLine(std::string_view line) {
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
    while (size > 0) {
        const ssize_t done = RetryOnInterrupt([&] { return ops_.write(fd_, data, size); });
        if (done < 0)
            throw InOutError(errno);
        data += done;
        size -= static_cast<std::size_t>(done);
        written_ += static_cast<std::size_t>(done);
    }
}

void TextFileWriter::flush(bool durable) {
    const std::string pending = std::exchange(buffer_, {});
    buffer_.reserve(BufferSize);
    writeOut(pending.data(), pending.size());
    if (durable && ops_.fsync(fd_) != 0)
        throw InOutError(errno);
}

void TextFileWriter::close() {
    flush();
    const int fd = std::exchange(fd_, -1);
    if (ops_.close(fd) != 0)
        throw InOutError(errno);
}

void TextFileWriter::abandon() {
    buffer_.clear();
    if (fd_ >= 0)
        ops_.close(std::exchange(fd_, -1));
}
