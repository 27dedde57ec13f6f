// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The system calls through which files are read and written. Tests substitute one that fails
// on demand.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* data, std::size_t size);
    virtual ssize_t pread(int fd, void* data, std::size_t size, off_t offset);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int fdatasync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    // Swaps the files of two names at once; fails with EINVAL where the file system can't.
    virtual int exchange(const char* a, const char* b);
    virtual int link(const char* from, const char* to);
};

FileOps& SystemFileOps();

// Closes a file descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Which file a file is, how long it is and when it last changed: a file that another program
// replaced or changed has another stamp.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    // The inode's change time: a program can set the modification time back, never this.
    long long changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const struct stat& info);

// Opens the regular file at path for reading; -1 with errno set when it can't be opened. A
// folder is refused with EISDIR, anything else that is no regular file (a pipe, a device, a
// socket) with EACCES ("File access denied"), both thrown as InOutError: they are looked at
// before they are opened, and opened without waiting, so that a pipe with no writer can't hold
// the program up.
int OpenRegularFile(const std::string& path, FileOps& ops = SystemFileOps());

// The whole content of a regular file, appended to out as it is read. Throws InOutError; what
// was read before a failure stays in out.
void ReadFileBytes(const std::string& path, std::string& out, FileOps& ops = SystemFileOps());

// A file's bytes read at once into one block, which views of them can share. When bytes holds
// any, it has room for one byte more than size.
struct FileBlock {
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
    std::string_view view() const { return {bytes.get(), size}; }
};
// Reads the whole of a regular file into block, a piece at a time, calling arrived(block)
// after each piece, and returns the file's stamp as it was opened. Throws InOutError; what was
// read before a failure stays in block. Should the file grow while it is read, block moves to
// a larger place.
FileStamp ReadFileBlock(const std::string& path, FileBlock& block,
                        const std::function<void(const FileBlock&)>& arrived = {},
                        FileOps& ops = SystemFileOps());

// The lines of a text file: a line ends at CR LF or at a lone CR, a LF alone is an ordinary
// character, a byte 26 ends the file, a last line needs no terminator.
std::vector<std::string_view> SplitTextLines(std::string_view bytes);
// Hands each of those lines to take(line), in order.
template <class Take> void ForEachTextLine(std::string_view bytes, Take&& take);

// Splits a text file into those lines while its bytes arrive, so that each line is taken
// while it is fresh in the cache.
class TextLineSplitter {
public:
    // bytes: all of the file so far, at one place; more follows unless atEnd. Hands on the
    // lines that bytes completes.
    template <class Take> void split(std::string_view bytes, bool atEnd, Take&& take);

private:
    std::size_t next_ = 0;     // where the next line starts
    std::size_t searched_ = 0; // bytes before this hold no CR that ends a line, and no byte 26
    bool ended_ = false;       // a byte 26 was met
};

bool IsRegularFile(const std::string& path);

// Writes lines, each followed by CR LF, through a buffer. Every failure throws InOutError.
class TextFileWriter {
public:
    explicit TextFileWriter(FileOps& ops = SystemFileOps());
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Creates path, or empties the file there.
    void create(const std::string& path);
    // Adopts a file opened elsewhere.
    void attach(int fd);
    void writeLine(std::string_view line);
    // Writes what is buffered and, when durable, makes it reach the disk.
    void flush(bool durable = false);
    // Flushes and closes.
    void close();
    // Closes without writing what is buffered; used after a failure.
    void abandon();

    int fd() const { return fd_; }
    // How many bytes have been handed to the file so far.
    std::size_t written() const { return written_; }

private:
    void writeOut(const char* data, std::size_t size);

    FileOps& ops_;
    int fd_ = -1;
    std::string buffer_;
    std::size_t written_ = 0;
};

template <class Take>
void TextLineSplitter::split(std::string_view bytes, bool atEnd, Take&& take) {
    if (ended_)
        return;
    const std::size_t eof = bytes.find('\x1a', searched_);
    if (eof != std::string_view::npos) {
        bytes = bytes.substr(0, eof);
        atEnd = ended_ = true;
    }
    for (;;) {
        const void* cr = searched_ < bytes.size()
                             ? std::memchr(bytes.data() + searched_, '\r', bytes.size() - searched_)
                             : nullptr;
        if (!cr) {
            searched_ = bytes.size();
            if (atEnd && next_ < bytes.size())
                take(bytes.substr(next_));
            if (atEnd)
                next_ = bytes.size();
            return;
        }
        const auto end = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data());
        if (end + 1 == bytes.size() && !atEnd) { // a LF may follow
            searched_ = end;
            return;
        }
        take(bytes.substr(next_, end - next_));
        next_ = end + 1;
        if (next_ < bytes.size() && bytes[next_] == '\n')
            ++next_;
        searched_ = next_;
    }
}

template <class Take> void ForEachTextLine(std::string_view bytes, Take&& take) {
    TextLineSplitter().split(bytes, true, take);
}
