#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The system calls through which files are written. Tests substitute one that fails on demand.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
};

FileOps& SystemFileOps();

// The whole content of a regular file, appended to out as it is read. Throws InOutError; what
// was read before a failure stays in out.
void ReadFileBytes(const std::string& path, std::string& out);

// A file's bytes read at once into one block, which views of them can share.
struct FileBlock {
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
    std::string_view view() const { return {bytes.get(), size}; }
};
// Reads the whole of a regular file into block. Throws InOutError; what was read before a
// failure stays in block.
void ReadFileBlock(const std::string& path, FileBlock& block);

// The lines of a text file: a line ends at CR LF or at a lone CR, a LF alone is an ordinary
// character, a byte 26 ends the file, a last line needs no terminator.
std::vector<std::string_view> SplitTextLines(std::string_view bytes);
// Hands each of those lines to take(line), in order.
template <class Take> void ForEachTextLine(std::string_view bytes, Take&& take);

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

private:
    void writeOut(const char* data, std::size_t size);

    FileOps& ops_;
    int fd_ = -1;
    std::string buffer_;
};

// Writes a text file whole: the content goes to a new file beside the target, reaches the disk
// and then takes the target's place, so a failure at any point leaves the old file as it was.
// A path that is a symbolic link is replaced at the link's target; the old file's permissions
// are kept. Where the folder takes no new file, the target is written in place.
template <class WriteLines>
void WriteFileAtomically(const std::string& path, WriteLines&& writeLines,
                         FileOps& ops = SystemFileOps());

// The non-template half of WriteFileAtomically.
struct AtomicTarget {
    std::string target;    // the file that ends up holding the content
    std::string temporary; // empty when writing in place
};
AtomicTarget OpenAtomically(const std::string& path, TextFileWriter& writer, FileOps& ops);
void CommitAtomically(const AtomicTarget& target, TextFileWriter& writer, FileOps& ops);
void DiscardAtomically(const AtomicTarget& target, TextFileWriter& writer);

template <class WriteLines>
void WriteFileAtomically(const std::string& path, WriteLines&& writeLines, FileOps& ops) {
    TextFileWriter writer(ops);
    const AtomicTarget target = OpenAtomically(path, writer, ops);
    try {
        writeLines(writer);
        CommitAtomically(target, writer, ops);
    } catch (...) {
        DiscardAtomically(target, writer);
        throw;
    }
}

template <class Take> void ForEachTextLine(std::string_view bytes, Take&& take) {
    bytes = bytes.substr(0, bytes.find('\x1a'));
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* cr = std::memchr(bytes.data() + start, '\r', bytes.size() - start);
        if (!cr) {
            take(bytes.substr(start));
            return;
        }
        const std::size_t end =
            static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data());
        take(bytes.substr(start, end - start));
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
}
