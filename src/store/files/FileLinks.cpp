// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLinks.h"

#include "Errors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

// Throws EACCES for a link in a sticky, world-writable folder unless its owner is our effective
// user or the folder's owner.
void RefuseForeignLink(const std::string& link) {
    // lstat looks at the link itself; stat would give the owner of its target.
    struct stat self {};
    struct stat folder {};
    if (::lstat(link.c_str(), &self) != 0 || ::stat(FolderOf(link).c_str(), &folder) != 0)
        return; // the kernel has its say when the path is used
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    if (shared && self.st_uid != ::geteuid() && self.st_uid != folder.st_uid)
        throw InOutError(EACCES);
}

} // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/notes" gives "/", since the part before its slash is empty; "a/b" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        // Not a link, or not there yet: the chain ends here.
        if (length < 0)
            return path;
        RefuseForeignLink(path);
        std::string next(target, static_cast<std::size_t>(length));
        // A relative target counts from the link's folder: /tmp/a pointing to b gives /tmp/b.
        path = (next.front() == '/') ? next : FolderOf(path) + "/" + next;
    }
    throw InOutError(ELOOP);
}
