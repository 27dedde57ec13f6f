// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextFile.h"

#include <string>
#include <string_view>

// A regular file's bytes, mapped read-only while the object lives: read from the page cache as
// they are used, never copied, for one look through a large file. A file cut short meanwhile by
// another program would fault; saves replace a file rather than cut it.
class MappedFile {
public:
    // Throws InOutError, naming the file, as a read does.
    explicit MappedFile(const std::string& path, FileOps& ops = SystemFileOps());
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }

private:
    void* start_ = nullptr;
    std::size_t size_ = 0;
};
