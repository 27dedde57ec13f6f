// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Finds an upper-case needle in texts as if each text were upper-cased first (a to z only),
// without copying the texts: the letters are folded as the bytes are compared, sixteen places
// at a time.
class UpperAsciiFinder {
public:
    explicit UpperAsciiFinder(std::string_view needle);
    bool foundIn(std::string_view text) const { return find(text) != std::string_view::npos; }
    // Where the first match in text starts; npos when there is none.
    std::size_t find(std::string_view text) const;
    // The same for the held line at start, which ends at its first CR: the line is searched as
    // it is read, sixteen bytes at a time, so its end need not be found first.
    bool foundInHeld(const char* start) const;

private:
    // Whether the needle lies at at, from its byte from on; a CR on the way ends the comparison.
    bool heldAt(const unsigned char* at, std::size_t from) const;

    std::string needle_;
    // A text byte b equals needle byte k in either case when (b | fold_[k]) == lower_[k]: the
    // needle's letters in lower case, with 0x20 as their fold, other bytes as they are with 0.
    std::string lower_;
    std::string fold_;
    // A needle with a lower-case letter matches nothing (the texts are compared upper-cased),
    // and one with a CR no held line.
    bool neverFound_ = false;
    bool neverHeld_ = false;
};
