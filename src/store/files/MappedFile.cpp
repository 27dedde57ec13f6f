// SPDX-License-Identifier: GPL-3.0-or-later
#include "MappedFile.h"

#include "Errors.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>

// Opens, measures and maps the file in one go; the mapping outlives the descriptor, which closes
// at the end of the try block. Failures pass on with the path added.
MappedFile::MappedFile(const std::string& path, FileOps& ops) {
    try {
        const FileDescriptor file(OpenRegularFile(path, ops));
        struct stat info {};
        if (file.get() < 0 || ::fstat(file.get(), &info) != 0)
            throw InOutError(errno);
        size_ = static_cast<std::size_t>(info.st_size);
        // mmap refuses a length of 0, so an empty file keeps a null start_.
        if (size_ == 0)
            return;
        start_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
        if (start_ == MAP_FAILED) {
            start_ = nullptr;
            throw InOutError(errno);
        }
    } catch (PlatformError& error) {
        error.setFile(path);
        throw;
    }
}

MappedFile::~MappedFile() {
    if (start_)
        ::munmap(start_, size_);
}
