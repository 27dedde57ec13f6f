// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"
#include "Errors.h"
#include "FailingOps.h"
#include "FakeViews.h"
#include "RecordLine.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own, named after the process and the test, and a store
// whose output lands in fake views. Tests write files there, pass them through the load and save
// functions, then compare the records, the views and the names left in the folder.
struct Database : testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("jotwell-db-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Must stay declared before the store, which is built on it and goes on reporting to it:
    // members are made in this order and destroyed in reverse.
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }

    // Copies the records in the order of the file, which differs from the sorted order of
    // store.titles().
    std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (int i = 0; i < store.records().count(); ++i)
            out.emplace_back(store.records()[i]);
        return out;
    }
    // Sorted because a directory iterator promises no order. Comparing the whole folder shows that
    // a save left no temporary file behind.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Another program appends to the file while the first pieces are read.
struct GrowingFile : FileOps {
    std::string path;
    std::string more;
    int reads = 0;
    // Appends before the second read goes through, when a size taken at the start is already too
    // small. The temporary stream closes at the end of its statement, so the new bytes are in the
    // file before the read.
    ssize_t read(int fd, void* data, std::size_t size) override {
        if (++reads == 2)
            std::ofstream(path, std::ios::binary | std::ios::app) << more;
        return FileOps::read(fd, data, size);
    }
};

// Reads at most a few bytes at a time, so that characters arrive in parts.
struct SmallReads : FileOps {
    std::size_t piece = 1;
    // Takes the smaller of the two sizes, so a read never goes past the caller's buffer however
    // large the piece is.
    ssize_t read(int fd, void* data, std::size_t size) override {
        return FileOps::read(fd, data, std::min(size, piece));
    }
};

// The count includes the descriptor that the listing itself holds open, so it has meaning only
// when compared with another count taken the same way.
int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

using Records = std::vector<std::string>;

} // namespace

// A CR ends a line and takes a following LF with it, while a LF alone is ordinary text: "\r" gives
// one empty record, but "\n" gives one record holding a line feed. Byte 26 ends the text wherever
// it stands. A last line without an end still counts, but nothing after a final line end makes a
// further record.
TEST_F(Database, LoadFollowsTheTextFileRules) {
    const std::string longLine(100000, 'x');
    struct Case {
        std::string bytes;
        Records records;
        std::string shownTitle; // the first title in sorted order
    } cases[] = {
        {"B~1~b~\r\nA~2~a~\r\n", {"B~1~b~", "A~2~a~"}, "A"},
        {"B~1~b~\r\nA~2~a~", {"B~1~b~", "A~2~a~"}, "A"},
        {"x~1~a~\ny~2~b~\n", {"x~1~a~\ny~2~b~\n"}, "x"},
        {"one~1~~\rtwo~2~~\r\n", {"one~1~~", "two~2~~"}, "one"},
        {"keep~1~~\r\nstop\x1ahidden\r\nlost~~~\r\n", {"keep~1~~", "stop"}, "keep"},
        {"\x1a"
         "A~~~\r\n",
         {},
         ""},
        {"B~1~b~\r\n\r\n", {"B~1~b~", ""}, ""},
        {"only text\r\n", {"only text"}, "only text"},
        {longLine + "~ts~body~\r\n", {longLine + "~ts~body~"}, longLine},
        // Where a held line's end is found: a byte 26 right after the last line, or after a
        // line with junk behind it; no terminator; a lone CR or LF; a LF inside a line; titles
        // with no "~" or empty.
        {"a~1~\x1a", {"a~1~"}, "a"},
        {"a~1~\r\nb\x1a junk\r\nmore", {"a~1~", "b"}, "a"},
        {"no tilde, no end", {"no tilde, no end"}, "no tilde, no end"},
        {"\r", {""}, ""},
        {"\n", {"\n"}, "\n"},
        {"a\nb~c~\r\n~1~~\r\nz", {"a\nb~c~", "~1~~", "z"}, ""},
    };
    for (const Case& c : cases) {
        WriteAll(dir / "default.jw", c.bytes);
        // Assigns to the same object, because the store goes on using it; a status line from the
        // case before can then not pass for this one's.
        views = FakeViews{};
        LoadDatabase(store, path("default.jw"));
        EXPECT_EQ(records(), c.records) << testing::PrintToString(c.bytes).substr(0, 80);
        EXPECT_EQ(views.status[0], "default.jw");
        // Without records there is no selection, and the position counts from 0 instead of 1.
        if (c.records.empty()) {
            EXPECT_EQ(store.titles().selected(), -1);
            EXPECT_EQ(views.status[1], "Record: 0 / 0");
        } else {
            EXPECT_EQ(store.titles().selected(), 0);
            // The first title in sorted order, not in file order: "B" followed by an empty line
            // shows the empty title, which sorts first.
            EXPECT_EQ(store.titles()[0], c.shownTitle);
            EXPECT_EQ(views.status[1],
                      "Record: 1 / " + std::to_string(static_cast<int>(c.records.size())));
        }
        // Every record has its title in the list and is found by it; saved, the records are
        // the file's lines.
        std::multiset<std::string> titles, listed;
        for (const std::string& record : c.records) {
            titles.emplace(FieldView(record, 1));
            // Gives the first record under that title, which may be another one if titles repeat,
            // so only the title is compared and not the whole record.
            const int first = store.records().first(FieldView(record, 1));
            ASSERT_GE(first, 0) << testing::PrintToString(record);
            EXPECT_EQ(FieldView(store.records()[first], 1), FieldView(record, 1));
        }
        for (int i = 0; i < store.titles().count(); ++i)
            listed.emplace(store.titles()[i]);
        EXPECT_EQ(listed, titles);
        // Saving ends each record with CR LF, so the bytes can differ from those loaded:
        // "B~1~b~\r\nA~2~a~" gains a line end, and whatever followed a byte 26 is gone.
        SaveDatabase(store, path("saved.jw"));
        std::string written;
        for (const std::string& record : c.records)
            written += record + "\r\n";
        EXPECT_EQ(ReadAll(dir / "saved.jw"), written);
    }
}

TEST_F(Database, ALargeFileLoadsWholeAndSavesTheSame) {
    // Ten megabytes: read a piece at a time, with a CR LF split between two pieces.
    constexpr std::size_t piece = 1 << 20;
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; bytes.size() < (10u << 20); ++i) {
        // The remainder makes titles repeat every 9973 notes, so the list has to cope with many
        // records under one title.
        lines.push_back("Note " + std::to_string(i % 9973) + "~01/01/2001 - 00:00:00~body " +
                        std::to_string(i) + "^second line~");
        bytes += lines.back() + "\r\n";
    }
    // Finds the last CR in the first piece. The text before it then grows by the distance to the
    // end of the piece: a CR at 1048570 moves by 5 to 1048575, the piece's last byte, and its LF
    // opens the next piece.
    const std::size_t cr = bytes.rfind('\r', piece - 1);
    lines[0].insert(lines[0].size() - 1, piece - 1 - cr, '.'); // the first body moves the CR
    // lines[0] has already grown, so the number of dots is taken off again to find the place of
    // its last "~" before the insertion. The same offset serves for the file because the first
    // line starts at 0.
    bytes.insert(lines[0].size() - 1 - (piece - 1 - cr), piece - 1 - cr, '.');
    ASSERT_EQ(bytes[piece - 1], '\r');
    // "Note 0" belongs to the indexes divisible by 9973, and dividing and multiplying back gives
    // the last of them. With 30000 lines, 29999 / 9973 is 3, and 3 * 9973 is 29919.
    const std::size_t lastOfFirstTitle = (lines.size() - 1) / 9973 * 9973;
    WriteAll(dir / "large.jw", bytes);

    LoadDatabase(store, path("large.jw"));
    EXPECT_EQ(records(), lines);
    ASSERT_EQ(store.titles().count(), static_cast<int>(lines.size()));
    EXPECT_EQ(store.titles()[0], "Note 0");
    // Digits sort as text, so "Note 999" comes after "Note 9972", the highest number in use.
    EXPECT_EQ(store.titles()[store.titles().count() - 1], "Note 999");
    EXPECT_EQ(views.viewer, "body " + std::to_string(lastOfFirstTitle) + "\r\nsecond line")
        << "the last record of the first title";
    SaveDatabase(store, path("large.jw"));
    EXPECT_EQ(ReadAll(dir / "large.jw"), bytes);
}

TEST_F(Database, LoadShowsTheFirstSortedNote) {
    // Bytes alone would put "Bank" first, since capitals precede small letters; the collator puts
    // "apple" first. Its "^" is a line break in the viewer.
    WriteAll(dir / "notes.jw", "Bank~04/04/2003 - 18:30:00~ask about the fees~\r\n"
                               "apple~03/04/2003 - 09:05:07~milk^bread~\r\n");
    LoadDatabase(store, path("notes.jw"));
    EXPECT_EQ(views.viewer, "milk\r\nbread");
    EXPECT_EQ(views.status[2], "Created / Modified at: 03/04/2003 - 09:05:07");
    EXPECT_EQ(views.status[0], "notes.jw");
}

TEST_F(Database, LoadOfNoFileOrAFolderChangesNothing) {
    // This note was never saved, so a load that emptied the store before finding that there is
    // nothing to read would lose it.
    store.AddNote("kept", "body");
    fs::create_directory(dir / "default.jw");
    for (const char* name : {"missing.jw", "default.jw"}) {
        LoadDatabase(store, path(name));
        EXPECT_EQ(store.records().count(), 1);
        EXPECT_EQ(views.writes, 0) << name;
    }
}

TEST_F(Database, SaveThenLoadGivesTheSameBytes) {
    // Holds valid UTF-8, stray high bytes, an empty line and a lone LF, all of which must pass
    // through untouched. The literal is split before "e" because that letter would otherwise be
    // read as part of the escape \xe9.
    const std::string bytes = "Caf\xc3\xa9~03/04/2003 - 09:05:07~cr\xe8me ^ br\xfb"
                              "l\xe9"
                              "e~\r\n"
                              "\xff\xfe odd bytes~~\x80~\r\n"
                              "\r\n"
                              "LF\ninside~~~\r\n";
    WriteAll(dir / "a.jw", bytes);
    LoadDatabase(store, path("a.jw"));
    SaveDatabase(store, path("a.jw"));
    EXPECT_EQ(ReadAll(dir / "a.jw"), bytes);
    EXPECT_EQ(ReadAll(dir / "a.jw.bak"), bytes);

    store.AddNote("new", "one\r\ntwo");
    SaveDatabase(store, path("a.jw"));
    const std::string second = ReadAll(dir / "a.jw");
    EXPECT_EQ(second.substr(0, bytes.size()), bytes);
    // The record's time stamp is not known here, so only the tail is compared: "~one^two~" is 9
    // bytes and CR LF makes 11. The line break in the body is stored as "^".
    EXPECT_EQ(second.substr(second.size() - 11), "~one^two~\r\n");
    // The backup holds the file as it was before this save, so it lags one save behind the
    // database.
    EXPECT_EQ(ReadAll(dir / "a.jw.bak"), bytes);
    SaveDatabase(store, path("a.jw"));
    EXPECT_EQ(ReadAll(dir / "a.jw.bak"), second) << "each save replaces the backup";
    EXPECT_EQ(leftovers(), (Records{"a.jw", "a.jw.bak"}));
}

TEST_F(Database, SavingAnEmptyStoreToANewNameWritesNothingElse) {
    SaveDatabase(store, path("new.jw"));
    EXPECT_TRUE(fs::exists(dir / "new.jw"));
    // No records means no bytes at all, not an empty line, which would load again as one empty
    // record. With no earlier file there is nothing to back up either.
    EXPECT_EQ(fs::file_size(dir / "new.jw"), 0u);
    EXPECT_FALSE(fs::exists(dir / "new.jw.bak"));
    EXPECT_EQ(views.status[0], "new.jw");
}

// A failed save leaves the database, and the backup of the save before, as they were.
TEST_F(Database, FailedSavesLeaveTheDatabaseAndItsBackupAsTheyWere) {
    const std::string old = "old~~~\r\n";
    const std::string older = "older~~~\r\n";
    // Three hundred notes of over 1000 bytes make more than 300 KB, enough to need several writes,
    // so that the third one can fail with part of the content already written.
    const std::string note(1000, 'n');
    for (int i = 0; i < 300; ++i) // well over one write buffer
        store.AddNote(note + std::to_string(i), "body");

    struct Case {
        const char* what;
        int failOpenWith;
        // Counts the writes from 1; 0 means that no write fails.
        int failWriteNumber;
        const char* message;
    } cases[] = {
        {"every open refused", EACCES, 0, "File access denied"},
        {"disk full on the first write", 0, 1, "Disk full"},
        {"disk full part-way", 0, 3, "Disk full"},
    };
    for (const Case& c : cases) {
        WriteAll(dir / "db.jw.bak", older);
        WriteAll(dir / "db.jw", old);
        // A marker: the name in the status line may change only after the save has succeeded.
        views.status[0] = "before";
        FailingOps ops;
        ops.failOpenWith = c.failOpenWith;
        ops.failWriteNumber = c.failWriteNumber;
        try {
            SaveDatabase(store, path("db.jw"), ops);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const PlatformError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        EXPECT_EQ(ReadAll(dir / "db.jw"), old) << c.what;
        EXPECT_EQ(ReadAll(dir / "db.jw.bak"), older) << c.what;
        EXPECT_EQ(views.status[0], "before") << c.what;
        EXPECT_EQ(leftovers(), (Records{"db.jw", "db.jw.bak"})) << c.what;
    }
}

TEST_F(Database, SaveToAPathThatCannotExistFails) {
    WriteAll(dir / "file", "x");
    try {
        SaveDatabase(store, path("file") + "/below.jw");
        ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "A file where a folder was expected");
    }
    try {
        // Linux file systems commonly allow 255 bytes in one name, so 300 are refused by the
        // system itself.
        SaveDatabase(store, path(std::string(300, 'n').c_str()));
        ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "Invalid filename");
    }
}

TEST_F(Database, SaveThroughASymbolicLinkKeepsTheLinkAndThePermissions) {
    fs::create_directory(dir / "real");
    WriteAll(dir / "real" / "target.jw", "old~~~\r\n");
    ::chmod((dir / "real" / "target.jw").c_str(), 0640);
    // A relative target is resolved from the folder of the link, not from the working directory,
    // so the save has to follow it the same way.
    fs::create_symlink("real/target.jw", dir / "link.jw");
    store.AddNote("new", "body");
    SaveDatabase(store, path("link.jw"));

    EXPECT_TRUE(fs::is_symlink(dir / "link.jw"));
    EXPECT_EQ(ReadAll(dir / "real" / "target.jw").substr(0, 4), "new~");
    // The backup is named after the link and lies beside it, not beside the real file.
    EXPECT_EQ(ReadAll(dir / "link.jw.bak"), "old~~~\r\n");
    struct stat info {};
    ::stat((dir / "real" / "target.jw").c_str(), &info);
    // The mask drops the file type and keeps the permission bits. The save puts a new file in
    // place of the old one, so the old mode has to be carried over to it.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(views.status[0], "link.jw");
}

TEST_F(Database, SavingRefusesWhatMayNotBeWrittenOrIsNoPlainFile) {
    store.AddNote("new", "body");
    WriteAll(dir / "db.jw.bak", "previous backup");
    // Replacing a file by a rename needs write permission on the folder and not on the file, so a
    // save that did not look at the file's own mode would overwrite this one.
    WriteAll(dir / "readonly.jw", "old~~~\r\n");
    ::chmod((dir / "readonly.jw").c_str(), 0444);
    fs::create_symlink("readonly.jw", dir / "db.jw");
    // An ordinary open of a pipe waits for a process at the other end. Here there is none, so a
    // save that simply opened it would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
    fs::create_symlink("pipe", dir / "pipe.jw");
    for (const char* name : {"readonly.jw", "db.jw", "pipe", "pipe.jw"}) {
        try {
            SaveDatabase(store, path(name));
            ADD_FAILURE() << name << ": no error";
        } catch (const InOutError& error) {
            EXPECT_STREQ(error.what(), "File access denied") << name;
        }
    }
    EXPECT_EQ(ReadAll(dir / "readonly.jw"), "old~~~\r\n");
    // The refusal comes before the backup is touched, also when the name leads to the protected
    // file through a link.
    EXPECT_EQ(ReadAll(dir / "db.jw.bak"), "previous backup");
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_EQ(leftovers(), (Records{"db.jw", "db.jw.bak", "pipe", "pipe.jw", "readonly.jw"}));
}

TEST_F(Database, AFailedBackupLeavesThePreviousOneWhole) {
    WriteAll(dir / "db.jw", "old~~~\r\n");
    WriteAll(dir / "db.jw.bak", "older~~~\r\n");
    store.AddNote("new", "body");
    // The content is short enough for one write, so the first write makes the new file and the
    // second belongs to the backup's copy. Failing there must not fail the save, which returns
    // normally.
    FailingOps ops;
    ops.failLinkWith = EXDEV; // no second name: the backup is a copy, and the disk is full
    ops.failWriteNumber = 2;  // after the new content
    SaveDatabase(store, path("db.jw"), ops);
    EXPECT_EQ(ReadAll(dir / "db.jw").substr(0, 4), "new~") << "the save goes on";
    EXPECT_EQ(ReadAll(dir / "db.jw.bak"), "older~~~\r\n");

    FailingOps copying; // a copy when no second name can be made
    copying.failLinkWith = EXDEV;
    const std::string saved = ReadAll(dir / "db.jw");
    SaveDatabase(store, path("db.jw"), copying);
    EXPECT_EQ(ReadAll(dir / "db.jw.bak"), saved);
    EXPECT_EQ(leftovers(), (Records{"db.jw", "db.jw.bak"}));
}

TEST_F(Database, StampsTellWhetherAnotherProgramChangedTheFile) {
    WriteAll(dir / "db.jw", "old~~~\r\n");
    // The stamp identifies the file as it was read; nullopt means that there was no file. It tells
    // of changes on disk, while store.changed() tells of notes not yet saved, and the two are
    // independent of each other.
    const std::optional<FileStamp> loaded = LoadDatabase(store, path("db.jw"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded, StampOf(path("db.jw")));
    EXPECT_FALSE(store.changed());
    store.AddNote("new", "body");
    EXPECT_TRUE(store.changed());
    const FileStamp saved = SaveDatabase(store, path("db.jw"));
    EXPECT_FALSE(store.changed());
    EXPECT_EQ(StampOf(path("db.jw")), saved);
    EXPECT_NE(saved, *loaded) << "a new file";
    WriteAll(dir / "db.jw", "old~~~\r\nfrom another program~~~\r\n");
    EXPECT_NE(StampOf(path("db.jw")), saved);
    EXPECT_EQ(StampOf(path("missing.jw")), std::nullopt);
    EXPECT_EQ(LoadDatabase(store, path("missing.jw")), std::nullopt);
    // The two texts differ by a "." step but lead to the same file, so comparing the strings would
    // not be enough.
    EXPECT_TRUE(SamePath(path("db.jw"), (dir / "." / "db.jw").string()));
    EXPECT_FALSE(SamePath(path("db.jw"), path("other.jw")));
}

TEST_F(Database, AFailedLoadKeepsTheLinesReadAndLeaksNothing) {
    std::string bytes;
    for (int i = 0; bytes.size() < (3u << 20); ++i)
        bytes += "Note " + std::to_string(i) + "~~" + std::string(100, 'b') + "~\r\n";
    WriteAll(dir / "db.jw", bytes);
    // Taken before the failing loads. Twenty of them in a row would raise the count by twenty if
    // each left its file open.
    const int before = OpenDescriptors();
    for (int i = 0; i < 20; ++i) {
        FailingOps ops;
        ops.failReadNumber = 2; // the second piece of a megabyte
        EXPECT_THROW(LoadDatabase(store, path("db.jw"), ops), InOutError);
    }
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_GT(store.records().count(), 0);
    // The bound is the number of lines in the whole file: some were kept from the first piece, but
    // not all of them.
    EXPECT_LT(store.records().count(), static_cast<int>(SplitTextLines(bytes).size()));
    EXPECT_FALSE(store.changed());

    FileBlock block;
    // Here the reading works and the callback throws, so the file must be closed also when the
    // exception comes from the caller's own code.
    EXPECT_THROW(
        ReadFileBlock(path("db.jw"), block, [](const FileBlock&) { throw std::bad_alloc(); }),
        std::bad_alloc);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(Database, AFileThatGrowsWhileItIsReadLoadsWhole) {
    auto notes = [](const char* title, int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += title + std::to_string(i) + "~~" + std::string(100, 'b') + "~\r\n";
        return bytes;
    };
    // About 3.5 million bytes, at up to 116 a line. The notes added during the read come to about
    // 4.6 million, so the file more than doubles and a buffer sized from its first length has to
    // grow.
    const std::string first = notes("First ", 30000); // three pieces and more
    GrowingFile ops;
    ops.path = path("db.jw");
    ops.more = notes("Later ", 40000);
    WriteAll(dir / "db.jw", first);
    LoadDatabase(store, path("db.jw"), ops);

    // Must outlive the loop below, since the lines are views into it until they are copied into
    // expected.
    const std::string all = first + ops.more;
    Records expected;
    for (std::string_view line : SplitTextLines(all))
        expected.emplace_back(line);
    EXPECT_EQ(records(), expected);
    ASSERT_EQ(store.titles().count(), 70000);
    EXPECT_EQ(store.titles()[0], "First 0");
    // Text order again: "Later 9999" follows "Later 39999", because 9 sorts after 3 at the first
    // digit.
    EXPECT_EQ(store.titles()[69999], "Later 9999");
}

TEST_F(Database, FailedRenamesAndFlushesOfTheSaveLoseNothing) {
    const std::string old = "old~~~\r\n";
    const std::string older = "older~~~\r\n";
    store.AddNote("new", "body");
    struct Case {
        const char* what;
        // What a number stands for depends on how the backup is made. With a second name, rename 1
        // puts the new file in place and rename 2 names the backup. With a copy the backup is
        // named first, so rename 1 is the backup's and rename 2 the database's.
        int failRenameNumber;
        int failFsyncNumber;
        bool noSecondName;  // the backup is a copy
        const char* error;  // nullptr: saved
        // In the last case the copy had already taken the backup's name when the database's rename
        // failed. Both files then hold the old notes, and the older backup is gone.
        const char* backup; // what the backup holds after
    } cases[] = {
        {"the backup's rename fails", 2, 0, false, nullptr, "older"},
        {"the database's swap with the new file fails", 1, 0, false, "Disk error", "older"},
        {"the new file does not reach the disk", 0, 1, false, "Disk full", "older"},
        {"the backup copy does not reach the disk", 0, 2, true, nullptr, "older"},
        {"the copied backup's rename fails", 1, 0, true, nullptr, "older"},
        {"after a copied backup, the database's rename fails", 2, 0, true, "Disk error", "old"},
    };
    for (const Case& c : cases) {
        // After a failed rename the two names may lead to one file: start from two.
        fs::remove(dir / "db.jw");
        fs::remove(dir / "db.jw.bak");
        WriteAll(dir / "db.jw", old);
        WriteAll(dir / "db.jw.bak", older);
        FailingOps ops;
        ops.failRenameNumber = c.failRenameNumber;
        ops.failFsyncNumber = c.failFsyncNumber;
        // EXDEV is what the system reports for a link across file systems; 0 lets the link be
        // made.
        ops.failLinkWith = c.noSecondName ? EXDEV : 0;
        try {
            SaveDatabase(store, path("db.jw"), ops);
            // Reached only when the save did not throw, so a case that expects an error fails
            // here.
            EXPECT_EQ(c.error, nullptr) << c.what;
            EXPECT_EQ(ReadAll(dir / "db.jw").substr(0, 4), "new~") << c.what;
        } catch (const PlatformError& error) {
            ASSERT_NE(c.error, nullptr) << c.what << ": " << error.what();
            EXPECT_STREQ(error.what(), c.error) << c.what;
            EXPECT_EQ(ReadAll(dir / "db.jw"), old) << c.what;
        }
        EXPECT_EQ(ReadAll(dir / "db.jw.bak"), c.backup + std::string("~~~\r\n")) << c.what;
        EXPECT_EQ(leftovers(), (Records{"db.jw", "db.jw.bak"})) << c.what;
    }
}

// A save cut off before the new file takes the database's name leaves the old file untouched,
// its change time included: the next start must not take it for one another program changed.
TEST_F(Database, ASaveCutOffBeforeTheNewFileTakesTheNameLeavesTheOldStamp) {
    store.AddNote("new", "body");
    const struct {
        const char* what;
        bool noSecondName; // the backup is a copy
        // The failing rename stands for the cut-off. With a copy it is the second, because the
        // first one names the backup.
        int failRenameNumber;
    } cases[] = {
        {"the files swap names", false, 1},
        {"the backup is a copy made first", true, 2},
    };
    for (const auto& c : cases) {
        WriteAll(dir / "db.jw", "old~~~\r\n");
        // Taken anew for each case, after the file has been written again.
        const std::optional<FileStamp> before = StampOf(path("db.jw"));
        ASSERT_TRUE(before);
        FailingOps ops;
        ops.failLinkWith = c.noSecondName ? EXDEV : 0;
        ops.failRenameNumber = c.failRenameNumber;
        EXPECT_THROW(SaveDatabase(store, path("db.jw"), ops), PlatformError) << c.what;
        // Giving a file a second name updates its change time, so a backup link made before the
        // database's own rename would show up in this comparison.
        EXPECT_EQ(StampOf(path("db.jw")), before) << c.what;
        EXPECT_EQ(ReadAll(dir / "db.jw"), "old~~~\r\n") << c.what;
    }
}

TEST_F(Database, AKilledSaveLeavesTheOldOrTheNewFileWholeAndABackup) {
    // Two stores of about two megabytes; a child saves them in turn until it is killed.
    FakeViews otherViews;
    NoteStore other{otherViews, MakeLocaleCollator()};
    for (int i = 0; i < 12000; ++i) {
        store.AddNote("Note " + std::to_string(i), std::string(150, 'a'));
        other.AddNote("Other " + std::to_string(i), std::string(150, 'b'));
    }
    SaveDatabase(store, path("a.jw"));
    SaveDatabase(other, path("b.jw"));
    // The two complete contents, read back from real saves because the notes carry time stamps.
    // The files are then removed so that the folder holds only the database under test.
    const std::string a = ReadAll(dir / "a.jw");
    const std::string b = ReadAll(dir / "b.jw");
    fs::remove(dir / "a.jw");
    fs::remove(dir / "b.jw");
    SaveDatabase(store, path("db.jw"));

    // A fixed seed gives the same series of waits in each run, though where in a save the kill
    // lands still depends on the machine.
    unsigned seed = 12345;
    bool backupMade = false; // by the first save that reaches its end
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no way out, so the child never returns into the test program and ends
            // by the parent's SIGKILL. The stores it saves are its own copies from the fork.
            for (;;) {
                SaveDatabase(other, path("db.jw"));
                SaveDatabase(store, path("db.jw"));
            }
        }
        // Unsigned arithmetic wraps around without error. The low 8 bits are dropped, and the wait
        // lies between 2000 and 61999 microseconds: with 32-bit numbers the first seed becomes
        // 3554416254, which gives 26438.
        seed = seed * 1103515245 + 12345;
        ::usleep(2000 + (seed >> 8) % 60000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid has returned, when the child is gone and can no longer change the
        // files.
        const std::string database = ReadAll(dir / "db.jw");
        const std::string backup = ReadAll(dir / "db.jw.bak");
        EXPECT_TRUE(database == a || database == b) << "kill " << kill << ": " << database.size();
        backupMade = backupMade || fs::exists(dir / "db.jw.bak");
        // The very first save had nothing to back up, so the backup may be missing until a child
        // gets that far. Once it has been seen, it must be one of the two whole contents after
        // every kill.
        EXPECT_TRUE(backup == a || backup == b || !backupMade)
            << "kill " << kill << ": " << backup.size();
    }
    // The files left over belong to other processes, the killed children, so a save has to clear
    // away more than its own temporary files.
    SaveDatabase(store, path("db.jw"));
    EXPECT_EQ(leftovers(), (Records{"db.jw", "db.jw.bak"})) << "what the kills left is removed";
}

TEST(DatabaseFiles, ABinaryFileIsOneWithANulByteNearItsStart) {
    const fs::path file =
        fs::temp_directory_path() / ("jotwell-binary-" + std::to_string(::getpid()));
    // The last two cases mark the limit: a NUL at offset 65535 is still found, one at 65536 is
    // not, so the first 65536 bytes count. The picture header is given its length of 16, since the
    // string would otherwise end at its first NUL.
    struct Case {
        std::string bytes;
        bool binary;
    } cases[] = {
        {"note~~~\r\n", false},
        {"", false},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true},
        {std::string(65535, 'x') + '\0', true},
        {std::string(65536, 'x') + '\0', false},
    };
    for (const Case& c : cases) {
        WriteAll(file, c.bytes);
        EXPECT_EQ(LooksBinary(file.string()), c.binary) << c.bytes.size();
    }
    fs::remove(file);
    // A file that does not exist is reported as not binary, without an exception.
    EXPECT_FALSE(LooksBinary(file.string()));
}

TEST(DatabaseNames, FileNameIsTheTextAfterTheLastSlash) {
    EXPECT_EQ(FileNameOf("/home/me/Notes/work.jw"), "work.jw");
    EXPECT_EQ(FileNameOf("work.jw"), "work.jw");
    // A path that ends in a slash has no file name, so the result is empty and not the folder's
    // name.
    EXPECT_EQ(FileNameOf("/dir/"), "");
}

TEST_F(Database, AReadAheadShowsWhatALoadShowsOnceAndOnlyForItsPath) {
    // Unsorted, and with two titles that differ only in case, so that the order made by the read
    // ahead must agree with a plain load even where the collator finds titles close.
    WriteAll(dir / "db.jw", "pear~~~\r\nApple~~~\r\napple~~2~\r\n");
    ReadAhead ahead(path("db.jw"), MakeLocaleCollator());
    // Asking for another path returns nullopt without using up the read, which the next call still
    // gets.
    EXPECT_EQ(ahead.take(path("other.jw")), std::nullopt);
    std::optional<DatabaseRead> read = ahead.take(path("db.jw"));
    ASSERT_TRUE(read);
    EXPECT_EQ(ShowDatabase(store, std::move(*read)), StampOf(path("db.jw")));
    EXPECT_EQ(ahead.take(path("db.jw")), std::nullopt) << "taken once";

    // A second store with views of its own loads the same file in the plain way, as the measure
    // for records, titles, viewer and status.
    FakeViews loadedViews;
    NoteStore loaded(loadedViews, MakeLocaleCollator());
    LoadDatabase(loaded, path("db.jw"));
    ASSERT_EQ(store.titles().count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.records()[i], loaded.records()[i]);
        EXPECT_EQ(store.titles()[i], loaded.titles()[i]);
    }
    EXPECT_EQ(views.viewer, loadedViews.viewer);
    EXPECT_EQ(views.status, loadedViews.status);

    ReadAhead missing(path("missing.jw"), MakeLocaleCollator());
    std::optional<DatabaseRead> none = missing.take(path("missing.jw"));
    // The result has two levels: nullopt from take means that nothing was read for this path,
    // while a value means that the path was tried, even if no file was there. ShowDatabase then
    // returns nullopt and leaves the store alone.
    ASSERT_TRUE(none);
    EXPECT_EQ(ShowDatabase(store, std::move(*none)), std::nullopt);
    EXPECT_EQ(store.records().count(), 3) << "no file changes nothing";
}

TEST_F(Database, AReadAheadHandsOnAFailureWithTheLinesReadBeforeIt) {
    fs::create_directories(dir / "folder.jw");
    ReadAhead ahead(path("folder.jw"), MakeLocaleCollator());
    std::optional<DatabaseRead> read = ahead.take(path("folder.jw"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->found) << "a folder is no database";

    std::string bytes;
    for (int i = 0; bytes.size() < (3u << 20); ++i)
        bytes += "Note " + std::to_string(i) + "~~" + std::string(100, 'b') + "~\r\n";
    WriteAll(dir / "db.jw", bytes);
    FailingOps ops;
    ops.failReadNumber = 2; // the second piece of a megabyte
    ReadAhead failing(path("db.jw"), MakeLocaleCollator(), ops);
    // The failure travels inside the result. ShowDatabase first puts the lines already read into
    // the store and then throws, as a direct load does, which is why the counts below are not
    // zero.
    EXPECT_THROW(ShowDatabase(store, *failing.take(path("db.jw"))), InOutError);
    EXPECT_GT(store.records().count(), 0);
    EXPECT_EQ(store.titles().count(), store.records().count()) << "the lines read before it";
}

// The text is what the lines hold: what follows a byte 26 is not read, and a sequence that a
// line end or a byte 26 cuts short is no UTF-8. However the bytes arrive, the choice is the same.
TEST_F(Database, TheEncodingIsUtf8WhenTheLinesReadAreValidUtf8AndElseWindows1252) {
    constexpr TextEncoding Utf8 = TextEncoding::Utf8;
    constexpr TextEncoding Windows1252 = TextEncoding::Windows1252;
    // In the two "cut by" cases the bytes C3 and A9 would form a valid é if the line end or byte
    // 26 between them were skipped. The bytes 81, 8D, 8F, 90 and 9D have no character in
    // Windows-1252, but they cannot start one in UTF-8, so that encoding is still chosen.
    const struct {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"", Utf8},
        {"Shopping~03/04/2003 - 09:05:07~milk^bread~\r\n", Utf8},
        {"Caf\xC3\xA9~~cr\xC3\xA8me \xE2\x82\xAC~\r\n", Utf8},
        {"Caf\xE9~~cr\xE8me \x80~\r\n", Windows1252},
        {"\x81\x8D\x8F\x90\x9D~~~\r\n", Windows1252},
        {"a~~b~\r\nlast, unended \xE9", Windows1252},
        {"a~~b~\r\nlast, cut short \xC3", Windows1252},
        {"cut by a line end \xC3\r\n\xA9~~~\r\n", Windows1252},
        {"cut by a byte 26 \xC3\x1A\xA9", Windows1252},
        {"a~~\xE9\x1A", Windows1252},
        {"a~~b~\r\n\x1A\xE9\xFF junk after the end", Utf8},
        {"\x1A\xE9", Utf8},
    };
    for (const auto& c : cases) {
        WriteAll(dir / "db.jw", c.bytes);
        // With one or two bytes to a read, the three bytes of the euro sign arrive in parts, so
        // the check has to carry an unfinished character from one read to the next.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{1} << 20}) {
            SmallReads ops;
            ops.piece = piece;
            // Starts from the opposite encoding, so a load that left it alone would fail the case.
            store.setEncoding(c.encoding == Utf8 ? Windows1252 : Utf8);
            LoadDatabase(store, path("db.jw"), ops);
            EXPECT_EQ(store.encoding(), c.encoding) << testing::PrintToString(c.bytes) << piece;
            EXPECT_EQ(views.encoding, c.encoding) << "the views are told";
        }
    }
}

// The encoding is that of the notes held: a load that reads nothing keeps it, one that fails
// part-way takes that of the part read, and a store emptied is UTF-8 again.
TEST_F(Database, TheStoreKeepsTheEncodingOfTheNotesItHolds) {
    // The one byte that is not UTF-8 stands in the first line, so the first piece settles the
    // encoding, and the 3 MB of plain ASCII after it must not turn it back.
    std::string bytes = "Caf\xE9~~~\r\n";
    for (int i = 0; bytes.size() < (3u << 20); ++i)
        bytes += "Note " + std::to_string(i) + "~~" + std::string(100, 'b') + "~\r\n";
    WriteAll(dir / "1252.jw", bytes);
    WriteAll(dir / "utf8.jw", "Caf\xC3\xA9~~~\r\n");

    LoadDatabase(store, path("1252.jw"));
    EXPECT_EQ(store.encoding(), TextEncoding::Windows1252);
    LoadDatabase(store, path("missing.jw"));
    EXPECT_EQ(store.encoding(), TextEncoding::Windows1252);
    FailingOps openFails;
    openFails.failOpenWith = EACCES;
    // Unlike a missing file, one that exists but cannot be opened does not keep the former
    // encoding: it goes back to UTF-8.
    EXPECT_THROW(LoadDatabase(store, path("1252.jw"), openFails), InOutError);
    EXPECT_EQ(store.encoding(), TextEncoding::Utf8) << "nothing read";
    FailingOps readFails;
    readFails.failReadNumber = 2;
    EXPECT_THROW(LoadDatabase(store, path("1252.jw"), readFails), InOutError);
    EXPECT_EQ(store.encoding(), TextEncoding::Windows1252) << "the first megabyte";

    store.ClearNotes();
    EXPECT_EQ(store.encoding(), TextEncoding::Utf8);
    EXPECT_EQ(views.encoding, TextEncoding::Utf8);
    LoadDatabase(store, path("1252.jw"));
    LoadDatabase(store, path("utf8.jw"));
    EXPECT_EQ(store.encoding(), TextEncoding::Utf8);

    // The ReadAhead is a temporary and is destroyed at the end of this statement, so the result
    // must own its lines and its encoding.
    std::optional<DatabaseRead> ahead =
        ReadAhead(path("1252.jw"), MakeLocaleCollator()).take(path("1252.jw"));
    ASSERT_TRUE(ahead);
    ShowDatabase(store, std::move(*ahead));
    EXPECT_EQ(store.encoding(), TextEncoding::Windows1252);
}
