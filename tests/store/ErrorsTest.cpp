// SPDX-License-Identifier: GPL-3.0-or-later
#include "Errors.h"

#include <gtest/gtest.h>

#include <cerrno>

// Every failure a file or a save can meet is said in words; the first texts are the program's
// own and stay as they always were.
TEST(InOutMessage, EveryErrorIsSaidInWords) {
    const struct {
        int error;
        const char* message;
    } cases[] = {
        {ENOENT, "File not found"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {EISDIR, "File access denied"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {ENAMETOOLONG, "Invalid filename"},
        {EINVAL, "Invalid filename"},
        {ELOOP, "A link where a file was expected"},
        {ENODEV, "Not a regular file"},
        {ENXIO, "Not a regular file"},
        {ENOTDIR, "A file where a folder was expected"},
        {EIO, "Disk error"},
        {EBUSY, "File in use"},
        {ETXTBSY, "File in use by a running program"},
        {EFBIG, "File too large"},
        {EOVERFLOW, "File too large"},
        {EEXIST, "File already exists"},
        {ENOMEM, "Not enough memory"},
        {ENOLCK, "No lock available for the file"},
        // Anything else in the system's words.
        {EPIPE, "Broken pipe"},
        {ESTALE, "Stale file handle"},
        {4242, "Unknown system error 4242"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InOutMessage(c.error), c.message) << c.error;
        EXPECT_STREQ(InOutError(c.error).what(), c.message) << c.error;
    }
}
