// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportNotes.h"
#include "Errors.h"
#include "NotesDocument.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exports notes to real files and compares the bytes read back with those expected. Records are
// written as lines with "~" between fields, gathered into a RecordList and handed to ExportNotes,
// and ReadAll fetches the result. The Export fixture gives each test a fresh directory and removes
// it afterwards. The failure tests export a good file first, make a second export fail, and then
// check that the first content is still there. One test leaves files aside and records the
// callbacks of ComposeNotesDocument.
const std::string EndOfNote = "*** End Of Note " + std::string(53, '*');

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps CR LF as stored. A file that can't be opened reads as an empty string,
    // which no test here expects.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

RecordList Records(std::initializer_list<std::string_view> lines) {
    RecordList records;
    for (std::string_view line : lines)
        records.append(line);
    return records;
}

// The file bytes of a document: every line followed by CR LF.
std::string FileOf(std::initializer_list<std::string> lines) {
    // The last line gets its CR LF too, so a closing "" in the list stands for a blank line at the
    // end of the file.
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Fails the n-th write with ENOSPC.
struct FailingOps : FileOps {
    // Counts from 1. The default 0 never matches, because writes is raised before the comparison.
    int failWriteNumber = 0;
    int writes = 0;
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (++writes == failWriteNumber) {
            errno = ENOSPC;
            return -1;
        }
        return FileOps::write(fd, data, size);
    }
};

struct Export : testing::Test {
    // The process id and test name keep runs going on at once out of each other's directory. Must
    // stay declared before file, which is built from it.
    fs::path dir =
        fs::temp_directory_path() / ("jotwell-export-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string file = (dir / "notes.txt").string();

    void SetUp() override {
        // Clears what a run that never reached TearDown may have left under the same name; a
        // missing directory is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(Export, TheShoppingNoteGivesSevenLines) {
    ExportNotes(Records({"Shopping~03/04/2003 - 09:05:07~milk^bread~"}), file);
    EXPECT_EQ(ReadAll(file),
              "\r\n"
              "Shopping  (03/04/2003 - 09:05:07)\r\n"
              "milk\r\n"
              "bread\r\n"
              "\r\n"
              "*** End Of Note *****************************************************\r\n"
              "\r\n");
}

TEST_F(Export, WritesEveryRecordInRecordListOrder) {
    struct Case {
        const char* what;
        RecordList records;
        std::string bytes;
    } cases[] = {
        {"empty database", {}, "\r\n"},
        {"file order, not title order", Records({"B~1~b~", "A~2~a~"}),
         FileOf({"", "B  (1)", "b", "", EndOfNote, "", "A  (2)", "a", "", EndOfNote, ""})},
        {"body ending in a line break", Records({"T~1~x^~"}),
         FileOf({"", "T  (1)", "x", "", "", EndOfNote, ""})},
        {"caret in title stays, in body breaks", Records({"a^b~1~c^d~"}),
         FileOf({"", "a^b  (1)", "c", "d", "", EndOfNote, ""})},
        {"empty body", Records({"T~1~~"}), FileOf({"", "T  (1)", "", "", EndOfNote, ""})},
        {"no separator at all", Records({"just text"}),
         FileOf({"", "just text  ()", "", "", EndOfNote, ""})},
        {"fields after the third unused", Records({"T~1~b~more~"}),
         FileOf({"", "T  (1)", "b", "", EndOfNote, ""})},
        {"a LF alone is kept inside its line", Records({"T~1~a\nb~"}),
         FileOf({"", "T  (1)", "a\nb", "", EndOfNote, ""})},
        {"bytes as held", Records({"\xe9t\xe9~1~caf\xc3\xa9~"}),
         FileOf({"", "\xe9t\xe9  (1)", "caf\xc3\xa9", "", EndOfNote, ""})},
    };
    // All cases write to the same path, so each export must also replace the one before it.
    for (const Case& c : cases) {
        ExportNotes(c.records, file);
        EXPECT_EQ(ReadAll(file), c.bytes) << c.what;
    }
}

TEST(NotesDocument, TellsTheNotesComposedAfterEachNotesLastLine) {
    std::vector<std::string> lines;
    ComposeNotesDocument(
        Records({"B~1~b~", "A~2~a^c~", "C~3~~"}),
        [&](std::string_view line) { lines.emplace_back(line); },
        [&](int composed) { lines.push_back("#" + std::to_string(composed)); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "", "B  (1)",  "b", "",   EndOfNote, "", "#1", "A  (2)",  "a", "c",
                         "", EndOfNote, "",  "#2", "C  (3)",  "", "",   EndOfNote, "",  "#3"}));
}

TEST_F(Export, ReplacesTheWholeFile) {
    // The temporary stream closes at the end of this statement, so the 10000 bytes are in the file
    // before the export. Any left over would show behind the two new ones.
    std::ofstream(file, std::ios::binary) << std::string(10000, 'x');
    ExportNotes({}, file);
    EXPECT_EQ(ReadAll(file), "\r\n");
}

TEST_F(Export, AFailedWriteThrowsAndKeepsTheEarlierFile) {
    ExportNotes(Records({"Old~1~kept~"}), file);
    const std::string before = ReadAll(file);
    FailingOps ops;
    ops.failWriteNumber = 1;
    try {
        ExportNotes(Records({"New~2~lost~"}), file, ops);
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(ReadAll(file), before);
    // The one entry is notes.txt itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "a temporary file was left";
}

TEST_F(Export, AReadOnlyFileIsNotReplaced) {
    ExportNotes(Records({"Old~1~kept~"}), file);
    const std::string before = ReadAll(file);
    // Only the file loses its write permission. The directory stays writable, so TearDown can
    // still delete the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        ExportNotes(Records({"New~2~lost~"}), file);
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "File access denied");
    }
    EXPECT_EQ(ReadAll(file), before);
}
