// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include "Errors.h"
#include "HeldLine.h"
#include "KeptOrder.h"
#include "LoadRoom.h"
#include "Meanwhile.h"
#include "SavedOrder.h"
#include "Syscall.h"
#include "TitleOrder.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// The records of a file that is being read: held lines in the bytes of its block, taken as the
// bytes arrive. The titles are read from them.
class Loading {
public:
    // Room for the lines expected is asked for at once, rather than grown into: it is only a
    // hint, and a load goes on without it.
    explicit Loading(std::size_t expected = 0) {
        try {
            lines_.reserve(expected);
        } catch (const std::bad_alloc&) {
        }
    }

    void arrived(const FileBlock& block) {
        if (block.bytes.get() != seen_) { // the block moved: what was taken is in the old one
            lines_.clear();
            splitter_ = {};
            seen_ = block.bytes.get();
        }
        splitter_.split(block.view(), false, [this](std::string_view line) { take(line); });
        validUtf8_ += ValidUtf8Prefix(block.view().substr(validUtf8_));
    }

    // Takes the last line, then fills the lists of read, the titles in collator's order: the
    // order kept when it is still right, else sorted and kept.
    void finish(FileBlock& block, const Collator& collator, DatabaseRead& read,
                KeptOrder* kept = nullptr) {
        arrived(block);
        splitter_.split(block.view(), true, [this](std::string_view line) { take(line); });
        // Every other line ends at a CR; the last may end at the byte 26 that ends the file, or
        // at the end of the bytes, where the block has room for one more.
        if (!lines_.empty())
            block.bytes[lastEnd_] = HeldLineEnd;
        // What follows the last line (a byte 26 and whatever comes after it) is no text.
        read.encoding = lines_.empty() || validUtf8_ >= lastEnd_ ? TextEncoding::Utf8
                                                                 : TextEncoding::Windows1252;
        // The index and the title order only read the lines: they are worked out side by side.
        std::future<TitleIndex> indexing = Meanwhile(
            [this] {
                TitleIndex index;
                index.rebuild(lines_);
                return index;
            },
            lines_.size() >= WorthAThread);
        read.titles = TitlesInOrder(lines_, orderOfTitles(collator, read.failure ? nullptr : kept),
                                    block.bytes.get());
        TitleIndex index = indexing.get();
        read.records.assign(std::move(lines_), block.bytes, std::move(index));
        read.block = block.bytes;
    }

private:
    TitleOrder orderOfTitles(const Collator& collator, KeptOrder* kept) const {
        if (lines_.size() < WorthAThread)
            kept = nullptr; // sorted sooner than its order is read
        if (kept) {
            if (std::optional<TitleOrder> order = kept->take(lines_, collator))
                return std::move(*order);
        }
        TitleOrder order = CollationOrder(lines_, collator);
        if (kept)
            kept->keep(order);
        return order;
    }

    void take(std::string_view line) {
        lines_.push_back(line.data());
        lastEnd_ = static_cast<std::size_t>(line.data() - seen_) + line.size();
    }

    HeldLines lines_;
    std::size_t lastEnd_ = 0;
    TextLineSplitter splitter_;
    const char* seen_ = nullptr;
    // The bytes before this are valid UTF-8; checked as they arrive, while they are in the cache.
    // A block that moves keeps its bytes where they were in it.
    std::size_t validUtf8_ = 0;
};

// A load holds the file whole and about 60 bytes beside it for each note: a file of short notes
// needs several times its size. Its notes are counted, which takes a few reads, only where even
// a note in each byte might not fit.
void CheckRoomToLoad(const std::string& path, std::uint64_t size) {
    const std::optional<std::uint64_t> free = AvailableMemory();
    if (!free)
        return;
    std::uint64_t needed = MemoryToLoad(size, size + 1);
    if (needed > *free)
        needed = MemoryToLoad(size, EstimateNotes(path, size));
    if (needed <= *free)
        return;
    constexpr std::uint64_t MB = 1 << 20;
    TooLargeError error(
        Message{MessageId::TooLargeToOpen,
                {FileNameOf(path), std::to_string(needed / MB), std::to_string(*free / MB)}});
    error.setDetail(
        std::vector<Message>{{MessageId::Text, {path}}, {MessageId::FreeMemoryToOpen, {}}});
    throw error;
}

} // namespace

DatabaseRead ReadDatabase(const std::string& path, const Collator& collator, FileOps& ops,
                          const std::function<void()>& starting, const std::string& orderFolder) {
    DatabaseRead read;
    read.path = path;
    const std::optional<FileStamp> found = StampOf(path);
    if (!found)
        return read;
    CheckRoomToLoad(path, static_cast<std::uint64_t>(found->size));
    if (starting)
        starting();
    read.found = true;
    FileBlock block;
    try {
        std::optional<KeptOrder> kept;
        if (!orderFolder.empty())
            kept.emplace(KeptOrderFile(orderFolder, path), ops);
        // A line takes a byte or more: a count beyond that is no hint.
        Loading loading(kept ? std::min<std::uint64_t>(kept->lines(), found->size + 1) : 0);
        try {
            read.stamp = ReadFileBlock(
                path, block, [&](const FileBlock& b) { loading.arrived(b); }, ops);
        } catch (const InOutError&) {
            read.failure = std::current_exception(); // what was read before it stays
        }
        loading.finish(block, collator, read, kept ? &*kept : nullptr);
    } catch (const std::bad_alloc&) {
        throw PlatformError(Message{MessageId::LineNotInserted, {}});
    }
    return read;
}

DatabaseRead DatabaseOfLines(const std::string& path, const std::vector<std::string_view>& lines,
                             const Collator& collator) {
    DatabaseRead read;
    read.path = path;
    read.found = true;
    try {
        FileBlock block;
        for (const std::string_view line : lines)
            block.size += line.size() + 2;
        block.bytes.reset(new char[block.size + 1]);
        char* at = block.bytes.get();
        for (const std::string_view line : lines) {
            at = std::copy(line.begin(), line.end(), at);
            *at++ = '\r';
            *at++ = '\n';
        }
        Loading().finish(block, collator, read);
    } catch (const std::bad_alloc&) {
        throw PlatformError(Message{MessageId::LineNotInserted, {}});
    }
    return read;
}

std::optional<FileStamp> ShowDatabase(NoteStore& store, DatabaseRead read) {
    if (!read.found)
        return std::nullopt;
    store.views().setViewerText({});
    store.ClearNotes();
    store.setEncoding(read.encoding);
    store.titles().assignInOrder(std::move(read.titles), std::move(read.block));
    store.records() = std::move(read.records);
    if (read.failure)
        std::rethrow_exception(read.failure);
    store.ShowFirstNote();
    store.views().setDatabaseFile(read.path, FileNameOf(read.path));
    return read.stamp;
}

std::optional<FileStamp> LoadDatabase(NoteStore& store, const std::string& path, FileOps& ops,
                                      const std::string& orderFolder) {
    DatabaseRead read = ReadDatabase(
        path, store.titles().collator(), ops,
        [&] {
            store.views().setViewerText({});
            store.ClearNotes();
        },
        orderFolder);
    return ShowDatabase(store, std::move(read));
}

ReadAhead::ReadAhead(std::string path, std::unique_ptr<Collator> collator, FileOps& ops,
                     std::string orderFolder)
    : path_(std::move(path)), collator_(std::move(collator)), orderFolder_(std::move(orderFolder)),
      read_(Meanwhile(
          [this, &ops] { return ReadDatabase(path_, *collator_, ops, {}, orderFolder_); })) {}

std::optional<DatabaseRead> ReadAhead::take(const std::string& path) {
    if (path != path_ || !read_.valid())
        return std::nullopt;
    return read_.get();
}

FileStamp SaveDatabase(NoteStore& store, const std::string& path, FileOps& ops,
                       const std::string& orderFolder) {
    // The order of the titles written, for the next read: worked out beside the write, which
    // only reads the notes too.
    const bool keepOrder =
        !orderFolder.empty() && static_cast<std::size_t>(store.records().count()) >= WorthAThread;
    std::future<std::optional<TitleOrder>> order =
        Meanwhile([&] { return SavedTitleOrder(store); }, keepOrder);
    const FileStamp stamp = WriteFileAtomically(
        path,
        [&](TextFileWriter& writer) {
            for (int index = 0; index < store.records().count(); ++index)
                writer.writeLine(store.records()[index]);
        },
        ops, path + ".bak");
    if (keepOrder) {
        try {
            if (const std::optional<TitleOrder> saved = order.get())
                KeptOrder(KeptOrderFile(orderFolder, path), ops).keep(*saved);
        } catch (const std::bad_alloc&) {
            // The file is saved: the next read sorts its titles.
        }
    }
    store.markUnchanged();
    store.views().setDatabaseFile(path, FileNameOf(path));
    return stamp;
}

bool LooksBinary(const std::string& path, FileOps& ops) {
    constexpr std::size_t Start = 64 << 10;
    int opened = -1;
    try {
        opened = OpenRegularFile(path, ops);
    } catch (InOutError& error) {
        if (error.systemError() == EISDIR)
            return false; // no database, as for the load
        error.setFile(path);
        throw;
    }
    const FileDescriptor fd(opened);
    if (fd.get() < 0)
        return false; // the load that follows says what is wrong
    std::string bytes(Start, '\0');
    std::size_t got = 0;
    while (got < Start) {
        const ssize_t n =
            RetryOnInterrupt([&] { return ops.read(fd.get(), bytes.data() + got, Start - got); });
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return bytes.find('\0') < got;
}
