// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalPlace.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Leaves the name room for the hash and a suffix within any file system's NAME_MAX.
constexpr std::size_t LongestName = 80;

std::string Canonical(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ignored);
    return canonical.empty() ? absolute.string() : canonical.string();
}

// FNV-1a, 64 bits, in sixteen hexadecimal digits.
std::string Hash(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// Cut to at most LongestName bytes, never inside a UTF-8 character.
std::string ShortName(std::string name) {
    if (name.size() <= LongestName)
        return name;
    std::size_t end = LongestName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    name.resize(end);
    return name;
}

// The file in folder for database: its file name, cut where it is long, a hash of its whole
// canonical path, and suffix.
std::string FileFor(const std::string& folder, const std::string& database,
                    const std::string& suffix) {
    const std::string path = Canonical(database);
    const std::string name = std::filesystem::path(path).filename().string();
    return folder + "/" + ShortName(name) + "-" + Hash(path) + suffix;
}

// The state file of database, or of the untitled notes of baseFolder.
std::string StateFileFor(const std::string& folder, const std::string& database,
                         const std::string& baseFolder, const std::string& suffix) {
    if (database.empty())
        return folder + "/untitled-" + Hash(Canonical(baseFolder)) + suffix;
    return FileFor(folder, database, suffix);
}

} // namespace

std::string JournalFolder(const char* stateHome, const char* home) {
    if (stateHome && stateHome[0] == '/')
        return std::string(stateHome) + "/jotwell";
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/jotwell";
    return {};
}

std::string JournalFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return JournalFolder(std::getenv("XDG_STATE_HOME"), home);
}

std::string JournalFile(const std::string& folder, const std::string& database,
                        const std::string& baseFolder) {
    return StateFileFor(folder, database, baseFolder, ".journal");
}

std::string HistoryFileOf(const std::string& folder, const std::string& database,
                          const std::string& baseFolder) {
    return StateFileFor(folder, database, baseFolder, ".history");
}

bool SameDatabase(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    return Canonical(a) == Canonical(b);
}

std::string KeptOrderFile(const std::string& folder, const std::string& database) {
    return FileFor(folder, database, ".order");
}

bool MakePrivateFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        if (::mkdir(folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}
