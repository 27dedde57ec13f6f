// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The id of a process that has ended: what a program that crashed leaves behind.
inline pid_t EndedProcess() {
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    return ended;
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What stands at path, to tell that it was left as it was: a pipe, a link and where it leads
// (with what the file there holds), or a file and what it holds; with its owner.
inline std::string Described(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "nothing";
    const std::string owner = " of user " + std::to_string(info.st_uid);
    if (S_ISFIFO(info.st_mode))
        return "a pipe" + owner;
    if (S_ISLNK(info.st_mode)) {
        const std::filesystem::path target = std::filesystem::read_symlink(path);
        return "a link" + owner + " to " + target.string() +
               (std::filesystem::is_regular_file(target) ? " holding " + ReadAll(target) : "");
    }
    if (S_ISREG(info.st_mode))
        return "a file" + owner + " holding " + ReadAll(path);
    return "something else";
}

// Makes path another user's (nobody's); only root may.
inline void GiveAway(const std::filesystem::path& path) {
    ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0) << path;
}

// A fresh folder for the running test, removed after it.
struct ScratchFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("jotwell-" + std::to_string(::getpid()) + "-" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name());

    ScratchFolder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The names in the folder (or in a folder below it), hidden ones too, sorted.
    std::vector<std::string> names(const std::string& below = {}) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir / below))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};
