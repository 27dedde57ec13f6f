#pragma once

#include <memory>
#include <string>
#include <string_view>

// Orders titles the way the user's locale does, ignoring the case of letters.
class Collator {
public:
    virtual ~Collator() = default;
    // Negative, zero or positive, like strcmp.
    virtual int compare(std::string_view a, std::string_view b) const = 0;
    // Bytes whose plain byte order is the collation order; equal keys mean equal titles.
    virtual std::string sortKey(std::string_view text) const = 0;
};

// The collator of the user's locale (LC_ALL, LC_COLLATE, LANG), case-insensitive. Texts are
// UTF-8; bytes that are not valid UTF-8 sort as replacement characters.
std::unique_ptr<Collator> MakeLocaleCollator();
