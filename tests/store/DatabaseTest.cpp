#include "Database.h"
#include "Errors.h"
#include "FakeViews.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Database : testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("jotwell-db-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }

    std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (int i = 0; i < store.ListBox1.count(); ++i)
            out.emplace_back(store.ListBox1[i]);
        return out;
    }
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Fails the n-th call of one kind with an error number.
struct FailingOps : FileOps {
    int failOpenWith = 0;
    int failWriteNumber = 0;
    int writeError = ENOSPC;
    int writes = 0;

    int open(const char* path, int flags, mode_t mode) override {
        if (failOpenWith) {
            errno = failOpenWith;
            return -1;
        }
        return FileOps::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (++writes == failWriteNumber) {
            errno = writeError;
            return -1;
        }
        return FileOps::write(fd, data, size);
    }
};

using Records = std::vector<std::string>;

} // namespace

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
    };
    for (const Case& c : cases) {
        WriteAll(dir / "default.jw", c.bytes);
        views = FakeViews{};
        LoadDatabase(store, path("default.jw"));
        EXPECT_EQ(records(), c.records) << testing::PrintToString(c.bytes).substr(0, 80);
        EXPECT_EQ(views.status[0], "default.jw");
        if (c.records.empty()) {
            EXPECT_EQ(store.ListBox2.selected(), -1);
            EXPECT_EQ(views.status[1], "Record: 0 / 0");
        } else {
            EXPECT_EQ(store.ListBox2.selected(), 0);
            EXPECT_EQ(store.ListBox2[0], c.shownTitle);
            EXPECT_EQ(views.status[1],
                      "Record: 1 / " + std::to_string(static_cast<int>(c.records.size())));
        }
    }
}

TEST_F(Database, ALargeFileLoadsWholeAndSavesTheSame) {
    // Ten megabytes: read a piece at a time, with a CR LF split between two pieces.
    constexpr std::size_t piece = 1 << 20;
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; bytes.size() < (10u << 20); ++i) {
        lines.push_back("Note " + std::to_string(i % 9973) + "~01/01/2001 - 00:00:00~body " +
                        std::to_string(i) + "^second line~");
        bytes += lines.back() + "\r\n";
    }
    const std::size_t cr = bytes.rfind('\r', piece - 1);
    lines[0].insert(lines[0].size() - 1, piece - 1 - cr, '.'); // the first body moves the CR
    bytes.insert(lines[0].size() - 1 - (piece - 1 - cr), piece - 1 - cr, '.');
    ASSERT_EQ(bytes[piece - 1], '\r');
    const std::size_t lastOfFirstTitle = (lines.size() - 1) / 9973 * 9973;
    WriteAll(dir / "large.jw", bytes);

    LoadDatabase(store, path("large.jw"));
    EXPECT_EQ(records(), lines);
    ASSERT_EQ(store.ListBox2.count(), static_cast<int>(lines.size()));
    EXPECT_EQ(store.ListBox2[0], "Note 0");
    EXPECT_EQ(store.ListBox2[store.ListBox2.count() - 1], "Note 999");
    EXPECT_EQ(views.viewer, "body " + std::to_string(lastOfFirstTitle) + "\r\nsecond line")
        << "the last record of the first title";
    SaveDatabase(store, path("large.jw"));
    EXPECT_EQ(ReadAll(dir / "large.jw"), bytes);
}

TEST_F(Database, LoadShowsTheFirstSortedNote) {
    WriteAll(dir / "notes.jw", "Bank~04/04/2003 - 18:30:00~ask about the fees~\r\n"
                               "apple~03/04/2003 - 09:05:07~milk^bread~\r\n");
    LoadDatabase(store, path("notes.jw"));
    EXPECT_EQ(views.viewer, "milk\r\nbread");
    EXPECT_EQ(views.status[2], "Created / Modified at: 03/04/2003 - 09:05:07");
    EXPECT_EQ(views.status[0], "notes.jw");
}

TEST_F(Database, LoadOfNoFileOrAFolderChangesNothing) {
    store.AddNote("kept", "body");
    fs::create_directory(dir / "default.jw");
    for (const char* name : {"missing.jw", "default.jw"}) {
        LoadDatabase(store, path(name));
        EXPECT_EQ(store.ListBox1.count(), 1);
        EXPECT_EQ(views.writes, 0) << name;
    }
}

TEST_F(Database, SaveThenLoadGivesTheSameBytes) {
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
    EXPECT_EQ(second.substr(second.size() - 11), "~one^two~\r\n");
    EXPECT_EQ(ReadAll(dir / "a.jw.bak"), bytes);
    SaveDatabase(store, path("a.jw"));
    EXPECT_EQ(ReadAll(dir / "a.jw.bak"), second) << "each save replaces the backup";
    EXPECT_EQ(leftovers(), (Records{"a.jw", "a.jw.bak"}));
}

TEST_F(Database, SavingAnEmptyStoreToANewNameWritesNothingElse) {
    SaveDatabase(store, path("new.jw"));
    EXPECT_TRUE(fs::exists(dir / "new.jw"));
    EXPECT_EQ(fs::file_size(dir / "new.jw"), 0u);
    EXPECT_FALSE(fs::exists(dir / "new.jw.bak"));
    EXPECT_EQ(views.status[0], "new.jw");
}

TEST_F(Database, FailedSavesLeaveTheDatabaseAsItWas) {
    const std::string old = "old~~~\r\n";
    const std::string note(1000, 'n');
    for (int i = 0; i < 300; ++i) // well over one write buffer
        store.AddNote(note + std::to_string(i), "body");

    struct Case {
        const char* what;
        int failOpenWith;
        int failWriteNumber;
        const char* message;
    } cases[] = {
        {"open refused", EACCES, 0, "File access denied"},
        {"disk full on the first write", 0, 1, "Disk full"},
        {"disk full part-way", 0, 3, "Disk full"},
    };
    for (const Case& c : cases) {
        WriteAll(dir / "db.jw", old);
        views.status[0] = "before";
        FailingOps ops;
        ops.failOpenWith = c.failOpenWith;
        ops.failWriteNumber = c.failWriteNumber;
        try {
            SaveDatabase(store, path("db.jw"), ops);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const InOutError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        EXPECT_EQ(ReadAll(dir / "db.jw"), old) << c.what;
        EXPECT_EQ(ReadAll(dir / "db.jw.bak"), old) << c.what;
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
        EXPECT_STREQ(error.what(), "I/O error 20"); // ENOTDIR has no message of its own
    }
    try {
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
    fs::create_symlink("real/target.jw", dir / "link.jw");
    store.AddNote("new", "body");
    SaveDatabase(store, path("link.jw"));

    EXPECT_TRUE(fs::is_symlink(dir / "link.jw"));
    EXPECT_EQ(ReadAll(dir / "real" / "target.jw").substr(0, 4), "new~");
    EXPECT_EQ(ReadAll(dir / "link.jw.bak"), "old~~~\r\n");
    struct stat info {};
    ::stat((dir / "real" / "target.jw").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(views.status[0], "link.jw");
}

TEST(DatabaseNames, FileNameIsTheTextAfterTheLastSlash) {
    EXPECT_EQ(FileNameOf("/home/me/Notes/work.jw"), "work.jw");
    EXPECT_EQ(FileNameOf("work.jw"), "work.jw");
    EXPECT_EQ(FileNameOf("/dir/"), "");
}
