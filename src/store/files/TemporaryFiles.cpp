// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryFiles.h"

#include "TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// Hex digits for the machine, and as many for the running system: with the process number and
// a serial the names stay near 36 bytes.
constexpr int PartDigits = 6;
// A leftover of another system that changed this recently may be one that a save has only just
// made, before it could mark it as in use.
constexpr std::time_t QuietSeconds = 60;

struct Tag {
    std::string machine;
    std::string system;
};

std::string FileText(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Digest(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char digits[PartDigits + 1];
    std::snprintf(digits, sizeof digits, "%0*llx", PartDigits,
                  static_cast<unsigned long long>(hash >> (64 - 4 * PartDigits)));
    return digits;
}

const Tag& OurTag() {
    static const Tag tag = [] {
        char host[HOST_NAME_MAX + 1] = {};
        ::gethostname(host, sizeof host - 1);
        char namespaceName[64] = {};
        const ssize_t length =
            ::readlink("/proc/self/ns/pid", namespaceName, sizeof namespaceName - 1);
        if (length > 0)
            namespaceName[length] = '\0';
        return Tag{Digest(FileText("/etc/machine-id") + host),
                   Digest(FileText("/proc/sys/kernel/random/boot_id") + namespaceName)};
    }();
    return tag;
}

struct Leftover {
    Tag tag;
    pid_t pid = 0;
};

std::optional<Leftover> ParseName(const char* name) {
    char tag[2 * PartDigits + 1] = {};
    int pid = 0;
    unsigned serial = 0;
    int length = 0;
    if (std::sscanf(name, ".jotwell-%12[0-9a-f]-%d-%u.tmp%n", tag, &pid, &serial, &length) != 3 ||
        length == 0 || name[length] != '\0' || std::strlen(tag) != 2 * PartDigits || pid <= 0)
        return std::nullopt;
    return Leftover{{std::string(tag, PartDigits), std::string(tag + PartDigits)}, pid};
}

bool MadeByThisProcess(const Leftover& left) {
    return left.tag.machine == OurTag().machine && left.tag.system == OurTag().system &&
           left.pid == ::getpid();
}

// Calls take(folder, name, leftover, info) for each regular temporary file in the folder.
template <class Take> void ForEachTemporary(const std::string& folder, Take&& take) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<Leftover> left = ParseName(entry->d_name);
        struct stat info {};
        if (left && ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            take(::dirfd(dir), entry->d_name, *left, info);
    }
    ::closedir(dir);
}

bool InUse(int folder, const char* name) {
    const FileDescriptor fd(
        ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return true; // what can't be looked at is left alone
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // A file system without locks answers nothing: the name and the age decide.
    return ::fcntl(fd.get(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool Ended(const Leftover& left, const struct stat& info, std::time_t now) {
    const Tag& ours = OurTag();
    if (left.tag.machine != ours.machine)
        return false;
    if (left.tag.system == ours.system)
        return left.pid != ::getpid() && ::kill(left.pid, 0) != 0 && errno == ESRCH;
    // The change time moves with every write and every new name.
    return now - info.st_ctime >= QuietSeconds;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

std::string TemporaryTag() {
    return OurTag().machine + OurTag().system;
}

std::string TemporaryName(const std::string& folder) {
    static std::atomic<unsigned> serial = 0;
    return folder + "/.jotwell-" + TemporaryTag() + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(serial++) + ".tmp";
}

void HoldAsInUse(int fd) {
    struct flock lock {};
    lock.l_type = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &lock); // without locks, the name and the age still protect it
}

void RemoveLeftovers(const std::string& folder, std::time_t now) {
    ForEachTemporary(
        folder, [now](int dir, const char* name, const Leftover& left, const struct stat& info) {
            if (Ended(left, info, now) && !InUse(dir, name))
                ::unlinkat(dir, name, 0);
        });
}

bool HasTemporaryName(const std::string& folder, const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || file.st_nlink < 2)
        return false;
    bool found = false;
    ForEachTemporary(folder, [&](int, const char*, const Leftover&, const struct stat& info) {
        found = found || SameFile(info, file);
    });
    return found;
}

void RemoveOwnTemporaryNames(const std::string& folder, const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || file.st_nlink < 2)
        return;
    ForEachTemporary(folder,
                     [&](int dir, const char* name, const Leftover& left, const struct stat& info) {
                         if (SameFile(info, file) && MadeByThisProcess(left))
                             ::unlinkat(dir, name, 0);
                     });
}
