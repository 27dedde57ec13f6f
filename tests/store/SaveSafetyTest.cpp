// SPDX-License-Identifier: GPL-3.0-or-later
// Saving never loses the database or its backup: writing in place, links of other users, names
// with no room for ".bak", and the modes of what a save makes.
#include "AtomicFile.h"
#include "Database.h"
#include "Errors.h"
#include "FailingOps.h"
#include "FakeViews.h"
#include "TemporaryFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

const std::string Old = "old~~~\r\n";
const std::string Older = "older~~~\r\n";

struct SaveSafety : testing::Test {
    ScratchFolder folder;
    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};

    void SetUp() override {
        for (int i = 0; i < 300; ++i) // well over one write buffer
            store.AddNote(std::string(1000, 'n') + std::to_string(i), "body");
    }
    // The PlatformError that saving to path throws, or "" when it saves.
    std::string saveTo(const std::string& path, FileOps& ops = SystemFileOps()) {
        try {
            SaveDatabase(store, path, ops);
            return {};
        } catch (const PlatformError& error) {
            return error.what();
        }
    }
    bool saved(const fs::path& path) const { return ReadAll(path).substr(0, 5) == "nnnnn"; }
};

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

// The folder of the database takes no new file, that of its backup does: the database is
// reached through a link. Writing in place starts only once a whole copy is in the backup,
// made beside it and renamed; a failure keeps the previous backup whole, or puts the database
// back from the new one.
TEST_F(SaveSafety, InPlaceOnlyOnceAWholeBackupHasTakenItsName) {
    const fs::path fixed = folder.dir / "fixed";
    fs::create_directory(fixed);
    fs::create_symlink("fixed/db.jw", folder.dir / "db.jw");
    const fs::path backup = folder.dir / "db.jw.bak";
    struct Case {
        const char* what;
        int failWriteNumber; // the first copies the old database into the backup
        const char* error;
        bool newBackup;
    } cases[] = {
        {"saved", 0, "", true},
        {"disk full while the backup is copied", 1,
         "No backup of the file could be made beside it, so it was not saved", false},
        {"disk full while the database is written", 3, "Disk full", true},
    };
    for (const Case& c : cases) {
        WriteAll(fixed / "db.jw", Old);
        ::chmod((fixed / "db.jw").c_str(), 0640);
        WriteAll(backup, Older);
        ::chmod(backup.c_str(), 0644);
        FailingOps ops;
        ops.noNewFileIn = fixed.string();
        ops.failWriteNumber = c.failWriteNumber;
        EXPECT_EQ(saveTo(folder.path("db.jw"), ops), c.error) << c.what;
        if (*c.error)
            EXPECT_EQ(ReadAll(fixed / "db.jw"), Old) << c.what;
        else
            EXPECT_TRUE(saved(fixed / "db.jw")) << c.what;
        EXPECT_EQ(ReadAll(backup), c.newBackup ? Old : Older) << c.what;
        EXPECT_EQ(ModeOf(backup), c.newBackup ? 0640u : 0644u) << c.what;
        EXPECT_EQ(folder.names(), (Names{"db.jw", "db.jw.bak", "fixed"})) << c.what;
        EXPECT_EQ(folder.names("fixed"), Names{"db.jw"}) << c.what;
    }

    // Where the backup's folder takes no new file either, nothing is written.
    WriteAll(fixed / "db.jw.bak", Older);
    FailingOps ops;
    ops.noNewFileIn = fixed.string();
    EXPECT_EQ(saveTo((fixed / "db.jw").string(), ops),
              "No backup of the file could be made beside it, so it was not saved");
    EXPECT_EQ(ReadAll(fixed / "db.jw"), Old);
    EXPECT_EQ(ReadAll(fixed / "db.jw.bak"), Older);
    EXPECT_EQ(folder.names("fixed"), (Names{"db.jw", "db.jw.bak"}));
}

// A save written in place and cut off leaves a mark on the backup: the database may be torn,
// and the backup is the whole copy. The next save keeps that backup, whichever way it writes.
TEST_F(SaveSafety, AfterASaveCutOffInPlaceTheBackupIsKept) {
    const fs::path fixed = folder.dir / "fixed";
    fs::create_directory(fixed);
    fs::create_symlink("fixed/db.jw", folder.dir / "db.jw");
    for (const bool inPlace : {true, false}) {
        WriteAll(fixed / "db.jw", "old~~~\r\nhalf of a ne");
        WriteAll(folder.dir / "db.jw.bak", Old);
        const std::string mark =
            ".jotwell-" + TemporaryTag() + "-" + std::to_string(EndedProcess()) + "-0.tmp";
        fs::create_hard_link(folder.dir / "db.jw.bak", folder.dir / mark);
        FailingOps ops;
        if (inPlace)
            ops.noNewFileIn = fixed.string();
        EXPECT_EQ(saveTo(folder.path("db.jw"), ops), "") << inPlace;
        EXPECT_TRUE(saved(fixed / "db.jw")) << inPlace;
        EXPECT_EQ(ReadAll(folder.dir / "db.jw.bak"), Old) << inPlace;
        EXPECT_EQ(folder.names(), (Names{"db.jw", "db.jw.bak", "fixed"})) << "the mark goes";

        EXPECT_EQ(saveTo(folder.path("db.jw"), ops), "") << inPlace;
        EXPECT_TRUE(saved(folder.dir / "db.jw.bak")) << inPlace << ": backups as before";
    }
}

// In a folder that everyone may write to and only owners may delete from, a link of another
// user is not followed, for the database, its backup and any other file saved.
TEST_F(SaveSafety, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
    constexpr uid_t Someone = 4321;
    constexpr uid_t SomeoneElse = 5678;
    const uid_t me = ::geteuid();
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"our own link", 01777, me, me, true},
        {"another's link", 01777, me, Someone, false},
        {"the folder owner's link", 01777, Someone, Someone, true},
        {"ours in another's folder", 01777, Someone, me, true},
        {"a third user's link", 01777, Someone, SomeoneElse, false},
        {"no sticky bit", 0777, me, Someone, true},
        {"only its owner writes there", 01755, me, Someone, true},
    };
    const fs::path shared = folder.dir / "shared";
    const fs::path aim = folder.dir / "aim.jw";
    const fs::path backupAim = folder.dir / "aim.bak";
    for (const Case& c : cases) {
        for (const char* which : {"database", "backup", "export"}) {
            fs::remove_all(shared);
            fs::create_directory(shared);
            ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, 0), 0);
            ::chmod(shared.c_str(), c.folderMode);
            WriteAll(aim, Old);
            WriteAll(backupAim, Older);
            const std::string link =
                (shared / (which == std::string("backup") ? "db.jw.bak" : "db.jw")).string();
            fs::create_symlink(which == std::string("backup") ? backupAim : aim, link);
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);
            if (which == std::string("backup"))
                WriteAll(shared / "db.jw", Old);
            std::string error;
            std::string detail;
            try {
                if (which == std::string("export"))
                    WriteFileAtomically((shared / "db.jw").string(),
                                        [](TextFileWriter& writer) { writer.writeLine("n"); });
                else
                    SaveDatabase(store, (shared / "db.jw").string());
            } catch (const PlatformError& e) {
                error = e.what();
                detail = e.detail();
            }
            EXPECT_EQ(error, c.followed ? "" : "File access denied") << c.what << ", " << which;
            if (!c.followed && which == std::string("backup")) {
                EXPECT_EQ(detail.substr(0, link.size() + 1), link + "\n") << c.what;
            }
            const bool written =
                which == std::string("backup") ? ReadAll(backupAim) == Old : ReadAll(aim) != Old;
            EXPECT_EQ(written, c.followed) << c.what << ", " << which;
            EXPECT_TRUE(fs::is_symlink(link)) << c.what << ", " << which;
        }
    }
}

// The backup's name is the database's with ".bak": a name with no room for it is refused
// before anything is written, rather than saved with no backup.
TEST_F(SaveSafety, ANameWithNoRoomForItsBackupIsRefused) {
    for (std::size_t length = 250; length <= 256; ++length) {
        const std::string name = std::string(length - 3, 'n') + ".jw";
        const bool fits = length + 4 <= NAME_MAX;
        EXPECT_EQ(saveTo(folder.path(name)), fits ? "" : "Invalid filename") << length;
        EXPECT_EQ(saveTo(folder.path(name)), fits ? "" : "Invalid filename") << length;
        EXPECT_EQ(folder.names(), fits ? (Names{name, name + ".bak"}) : Names{}) << length;
        fs::remove_all(folder.dir);
        fs::create_directory(folder.dir);
    }
    const std::string existing = std::string(250, 'e') + ".jw";
    WriteAll(folder.dir / existing, Old);
    EXPECT_EQ(saveTo(folder.path(existing)), "Invalid filename");
    EXPECT_EQ(ReadAll(folder.dir / existing), Old);
    EXPECT_EQ(folder.names(), Names{existing});
}

// What a save makes new is for its owner alone, whatever the umask; what it replaces keeps its
// mode and owner, and its backup gets the same mode.
TEST_F(SaveSafety, NewFilesArePrivateAndReplacedOnesKeepTheirMode) {
    struct Case {
        mode_t umask;
        mode_t existing; // 0: no file before
        mode_t expected;
    } cases[] = {
        {022, 0, 0600},  {0, 0, 0600},      {0277, 0, 0600}, {077, 0644, 0644},
        {0, 0600, 0600}, {022, 0664, 0664}, {0, 0640, 0640}, {077, 02751, 02751},
    };
    const mode_t before = ::umask(0);
    for (const Case& c : cases) {
        fs::remove_all(folder.dir);
        fs::create_directory(folder.dir);
        ::umask(c.umask);
        if (c.existing) {
            for (const char* name : {"db.jw", "notes.txt"}) {
                WriteAll(folder.dir / name, Old);
                ::chmod(folder.path(name).c_str(), c.existing);
            }
        }
        EXPECT_EQ(saveTo(folder.path("db.jw")), "");
        WriteFileAtomically(folder.path("notes.txt"),
                            [](TextFileWriter& writer) { writer.writeLine("exported"); });
        const std::string what = std::to_string(c.umask) + " " + std::to_string(c.existing);
        EXPECT_EQ(ModeOf(folder.dir / "db.jw"), c.expected) << what;
        EXPECT_EQ(ModeOf(folder.dir / "notes.txt"), c.expected) << what;
        if (c.existing) {
            EXPECT_EQ(ModeOf(folder.dir / "db.jw.bak"), c.existing) << what;
        }
        EXPECT_EQ(saveTo(folder.path("db.jw")), "");
        EXPECT_EQ(ModeOf(folder.dir / "db.jw"), c.expected) << what << ", saved again";
        EXPECT_EQ(ModeOf(folder.dir / "db.jw.bak"), c.expected) << what << ", saved again";
    }
    ::umask(before);

    WriteAll(folder.dir / "theirs.jw", Old);
    ASSERT_EQ(::chown(folder.path("theirs.jw").c_str(), 4321, 4321), 0);
    EXPECT_EQ(saveTo(folder.path("theirs.jw")), "");
    struct stat info {};
    ::stat(folder.path("theirs.jw").c_str(), &info);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4321u);
}
