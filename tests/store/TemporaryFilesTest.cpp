// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryFiles.h"
#include "Database.h"
#include "FakeViews.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Our tag with the machine's part, or the running system's, changed.
std::string OtherTag(std::size_t part) {
    std::string tag = TemporaryTag();
    char& digit = tag[part * tag.size() / 2];
    digit = digit == '0' ? '1' : '0';
    return tag;
}

} // namespace

// A folder may be shared with other machines and other process namespaces: a temporary file is
// removed only when no live save can be using it.
TEST(TemporaryFiles, OnlyLeftoversNoSaveUsesAreRemoved) {
    ScratchFolder folder;
    const std::string ended = std::to_string(EndedProcess());
    const std::string live = std::to_string(::getppid());
    const std::string ours = TemporaryTag();
    const std::string otherMachine = OtherTag(0);
    const std::string otherSystem = OtherTag(1);
    ASSERT_NE(otherMachine, ours);
    ASSERT_NE(otherSystem, ours);
    struct Case {
        std::string name;
        bool inUse;        // a live save holds it
        bool removed;      // at once
        bool removedLater; // once it has not changed for two minutes
    } cases[] = {
        {".jotwell-" + ours + "-" + ended + "-1.tmp", false, true, true},
        {".jotwell-" + ours + "-" + live + "-2.tmp", false, false, false},
        {".jotwell-" + ours + "-" + std::to_string(::getpid()) + "-3.tmp", false, false, false},
        {".jotwell-" + otherMachine + "-" + ended + "-4.tmp", false, false, false},
        {".jotwell-" + otherSystem + "-" + ended + "-5.tmp", false, false, true},
        {".jotwell-" + otherSystem + "-" + ended + "-6.tmp", true, false, false},
        {".jotwell-" + ended + "-7.tmp", false, false, false}, // named as before tags
        {".jotwell-notes.tmp", false, false, false},
    };
    std::deque<FileDescriptor> held;
    std::vector<std::string> kept;
    std::vector<std::string> keptLater;
    for (const Case& c : cases) {
        WriteAll(folder.dir / c.name, "left");
        if (c.inUse) {
            held.emplace_back(::open(folder.path(c.name).c_str(), O_RDWR));
            HoldAsInUse(held.back().get());
        }
        if (!c.removed)
            kept.push_back(c.name);
        if (!c.removedLater)
            keptLater.push_back(c.name);
    }
    std::sort(kept.begin(), kept.end());
    std::sort(keptLater.begin(), keptLater.end());
    RemoveLeftovers(folder.dir.string());
    EXPECT_EQ(folder.names(), kept);
    RemoveLeftovers(folder.dir.string(), std::time(nullptr) + 120);
    EXPECT_EQ(folder.names(), keptLater);
}

// The names fit wherever a short database name fits, and a save cleans up after itself.
TEST(TemporaryFiles, NamesAreShortAndASaveLeavesNone) {
    ScratchFolder folder;
    const std::string name = fs::path(TemporaryName(folder.dir.string())).filename().string();
    EXPECT_LE(name.size(), 40u) << name;
    EXPECT_EQ(name.rfind(".jotwell-" + TemporaryTag() + "-" + std::to_string(::getpid()) + "-", 0),
              0u)
        << name;

    FakeViews views;
    NoteStore store{views, MakeLocaleCollator()};
    store.AddNote("new", "body");
    SaveDatabase(store, folder.path("db.jw"));
    SaveDatabase(store, folder.path("db.jw"));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"db.jw", "db.jw.bak"}));
}
