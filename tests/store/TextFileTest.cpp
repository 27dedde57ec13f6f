// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"
#include "Database.h"
#include "Errors.h"
#include "Syscall.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

namespace {

// Runs call, which should answer at once; should it hang on the pipe at fifo instead, a writer
// lets it go so that the test can fail rather than wait for good.
template <class Call> void ExpectAnswersAtOnce(Call call, const std::string& fifo) {
    // The async policy gives the call a thread of its own. Under a deferred policy it would not
    // start until the answer was asked for, and the wait below would never report it ready.
    std::future<void> answer = std::async(std::launch::async, call);
    if (answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        // get() throws again whatever the call threw, so an unexpected exception reaches the test
        // instead of being lost with the future.
        answer.get();
        return;
    }
    ADD_FAILURE() << "waited on " << fifo;
    // Opening a FIFO for both reading and writing does not block on Linux, and it supplies the
    // writer that a blocked open for reading waits for. The descriptor stays in scope until the
    // wait below is over.
    const FileDescriptor writer(::open(fifo.c_str(), O_RDWR));
    answer.wait();
}

// Interrupts every other read and write before it does anything, and lets the others move a few
// bytes at most: what a signal-heavy process may meet.
struct InterruptingOps : FileOps {
    // Counts reads and writes together, so the alternation runs on from one kind of call to the
    // other.
    int calls = 0;
    int interrupted = 0;
    bool interrupt() {
        // Calls 1, 3, 5 and so on fail, and 2, 4, 6 go through: a call tried again right after an
        // interruption gets its turn.
        if (++calls % 2 == 0)
            return false;
        ++interrupted;
        errno = EINTR;
        return true;
    }
    ssize_t read(int fd, void* data, std::size_t size) override {
        // A request for 8 bytes is met as 3, 3 and 2, each after an interruption, which makes six
        // calls. The caller has to add up short counts and must not take one for the end of the
        // file.
        return interrupt() ? -1 : FileOps::read(fd, data, std::min<std::size_t>(size, 3));
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        return interrupt() ? -1 : FileOps::write(fd, data, std::min<std::size_t>(size, 3));
    }
};

} // namespace

TEST(Syscall, AnInterruptedCallIsMadeAgainAndAFailureKeepsItsError) {
    int calls = 0;
    // Calls 1 to 3 report EINTR and the fourth returns 7, so both the value and the count of four
    // show that the retries stop at the first success.
    EXPECT_EQ(RetryOnInterrupt([&]() -> ssize_t {
                  if (++calls < 4) {
                      errno = EINTR;
                      return -1;
                  }
                  return 7;
              }),
              7);
    EXPECT_EQ(calls, 4);
    calls = 0;
    EXPECT_EQ(RetryOnInterrupt([&] {
                  // EINTR on calls 1 and 2, ENOSPC on the third: another error ends the retries,
                  // and errno must still hold it when -1 comes back.
                  errno = ++calls < 3 ? EINTR : ENOSPC;
                  return -1;
              }),
              -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(calls, 3);
    // Arguments after the callable are passed on to it, and a result other than -1 comes back as
    // it is.
    const auto add = [](int a, int b) { return a + b; };
    EXPECT_EQ(RetryOnInterrupt(add, 2, 3), 5);
}

TEST(Syscall, WritesAndReadsGoOnThroughInterruptionsAndShortCounts) {
    ScratchFolder folder;
    InterruptingOps ops;
    Lines lines;
    // Line i has i extra letters, so line ends fall at different places within the three-byte
    // steps.
    for (int i = 0; i < 50; ++i)
        lines.push_back("line " + std::to_string(i) +
                        std::string(static_cast<std::size_t>(i), 'x'));
    TextFileWriter writer(ops);
    writer.create(folder.path("a.txt"));
    for (const std::string& line : lines)
        writer.writeLine(line);
    writer.close();
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(ReadAll(folder.dir / "a.txt"), expected);
    // The count is in bytes and includes the CR LF of each line.
    EXPECT_EQ(writer.written(), expected.size());

    std::string read;
    ReadFileBytes(folder.path("a.txt"), read, ops);
    EXPECT_EQ(read, expected);
    FileBlock block;
    ReadFileBlock(folder.path("a.txt"), block, {}, ops);
    EXPECT_EQ(block.view(), expected);
    // The text is 1665 bytes long, so at three bytes a call the writing alone needs at least 555
    // calls that go through, each with an interruption ahead of it. A low count would mean that
    // the calls went round ops.
    EXPECT_GT(ops.interrupted, 100);
}

TEST(TextFile, LinesEndAtCrLfOrALoneCr) {
    // A lone LF is part of its line, and 0x1A ends the text wherever it stands. A terminator at
    // the very end adds no empty line after it, while "a\r\r\n" has two ends and so gives "a" and
    // an empty line.
    struct Case {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"no terminator", {"no terminator"}},
        {"a\r\nlast", {"a", "last"}},
        {"lf\nonly\n", {"lf\nonly\n"}},
        {"one\rtwo\r\n", {"one", "two"}},
        {"a\r", {"a"}},
        {"a\r\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n\r\n", {"\n"}},
        {"cut\x1ahere\r\nnever", {"cut"}},
        {"a\r\n\x1a\r\nb", {"a"}},
        {"\x1a"
         "all",
         {}},
        {std::string("nul\0byte\r\n", 10), {std::string("nul\0byte", 8)}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> got = SplitTextLines(c.bytes);
        EXPECT_EQ(Lines(got.begin(), got.end()), c.lines) << testing::PrintToString(c.bytes);
        // The same bytes arriving a few at a time give the same lines.
        for (std::size_t piece = 1; piece <= 4; ++piece) {
            Lines taken;
            TextLineSplitter splitter;
            auto take = [&](std::string_view line) { taken.emplace_back(line); };
            // Each call gets the whole text so far, not just the new bytes, so the splitter has to
            // remember what it has handed out. For "a\r\nb\r\n" by 2 the first call ends between
            // CR and LF, and that LF must not turn up at the start of "b".
            for (std::size_t size = piece; size < c.bytes.size(); size += piece)
                splitter.split(std::string_view(c.bytes).substr(0, size), false, take);
            // The flag says that no more bytes will come, so a tail without a terminator is handed
            // over as well. For an empty text this is the only call.
            splitter.split(c.bytes, true, take);
            EXPECT_EQ(taken, c.lines) << testing::PrintToString(c.bytes) << " by " << piece;
        }
    }
}

TEST(TextFile, LongLinesAreHeldWhole) {
    const std::string line(100000, 'x');
    // The first line ends in CR LF and the second at the end of the text, so both endings are
    // tried at this length.
    const std::string bytes = line + "\r\n" + line;
    const std::vector<std::string_view> got = SplitTextLines(bytes);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], line);
    EXPECT_EQ(got[1], line);
}

// A pipe with no writer would hold an open for reading for good.
TEST(TextFile, WhatIsNoFileIsRefusedAtOnceBeforeItIsRead) {
    ScratchFolder folder;
    const std::string fifo = folder.path("pipe.jw");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string socketPath = folder.path("socket.jw");
    const FileDescriptor listening(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no terminator; the zeroed address and the byte held back in the size supply it.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what creates the socket's file in the folder.
    ASSERT_EQ(::bind(listening.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("pipe.jw", folder.dir / "link.jw");
    for (const std::string& path :
         {fifo, socketPath, folder.path("link.jw"), std::string("/dev/null")}) {
        // The lambda may refer to path and fifo because the helper does not return before the call
        // has ended.
        ExpectAnswersAtOnce(
            [&] {
                try {
                    LooksBinary(path);
                    ADD_FAILURE() << path << ": no error";
                } catch (const InOutError& error) {
                    EXPECT_STREQ(error.what(), "File access denied") << path;
                    // The detail starts with the path that was asked for, so the link is reported
                    // under its own name and not its target's.
                    EXPECT_EQ(error.detail().substr(0, path.size()), path);
                }
                FileBlock block;
                EXPECT_THROW(ReadFileBlock(path, block), InOutError) << path;
            },
            fifo);
    }
    fs::create_directory(folder.dir / "folder.jw");
    EXPECT_FALSE(LooksBinary(folder.path("folder.jw"))) << "no database, as for the load";
}
