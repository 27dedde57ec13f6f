// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSearch.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The plain way: upper-case the whole text, then look for the needle.
bool PlainContains(std::string_view text, std::string_view needle) {
    return UpperAscii(text).find(needle) != std::string::npos;
}

// Whether the held search finds needle in text held at every place within sixteen bytes, with
// other lines' bytes before it and after its CR; only then the answer of every place.
bool FoundHeldEverywhere(const std::string& text, std::string_view needle) {
    const UpperAsciiFinder finder(needle);
    bool found = false;
    for (std::size_t offset = 0; offset < 16; ++offset) {
        std::string buffer(offset, 'a');
        const std::size_t start = buffer.size();
        buffer += text + "\r" + std::string(needle) + std::string(40, 'A');
        const bool here = finder.foundInHeld(buffer.data() + start);
        if (offset > 0 && here != found)
            ADD_FAILURE() << "found at one place and not at another: " << offset;
        found = here;
    }
    return found;
}

} // namespace

TEST(TextSearch, FindsWhatUpperCasingTheTextWouldShow) {
    struct Case {
        std::string text;
        std::string needle;
        bool found;
    } cases[] = {
        {"abc", "ABC", true},
        {"xabcx", "BC", true},
        {"ab", "ABC", false},
        {"", "A", false},
        {"anything", "", true},
        {"aab", "AB", true},
        {"abab abac", "ABAC", true},
        {"a~b", "~", true},
        {"milk^bread", "K^B", true},
        {"03/04/2003 - 09:05:07", "2003 - 09", true},
        {"caf\xc3\xa9", "CAF\xc3\xa9", true},
        {"\xc3\xa9", "\xc3\x89", false}, // only a to z change case
        {"abc", "abc", false},           // a needle in lower case meets only upper case
        {"a\x0d", "A-", false},          // a CR ends a held line, and folds to no "-"
        {"ab-", "B\x0d", false},
        {"[`{@", "[`{@", true}, // the neighbours of the letters stay
        {"\xe1\xc1", "\xc1\xc1", false},
        {"needle at the end", "END", true},
        {"Needle first", "NEEDLE", true},
        {"x", "X", true},
        {"y", "X", false},
        {std::string(1000, 'a') + "b", std::string(999, 'A') + "B", true},
        {std::string(1000, 'a'), std::string(999, 'A') + "B", false},
        {std::string("nul\0byte", 8), std::string("L\0B", 3), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpperAsciiFinder(c.needle).foundIn(c.text), c.found)
            << testing::PrintToString(c.text).substr(0, 60) << " / "
            << testing::PrintToString(c.needle).substr(0, 60);
        EXPECT_EQ(PlainContains(c.text, c.needle), c.found) << "the table itself";
        EXPECT_EQ(FoundHeldEverywhere(c.text, c.needle), c.found)
            << "held: " << testing::PrintToString(c.text).substr(0, 60);
    }
}

TEST(TextSearch, AgreesWithThePlainWayOnManyTexts) {
    // Few distinct bytes, so that partial matches and repeats are common.
    const std::string alphabet = "aAbB~^ \xc3\xa9\x80z";
    std::mt19937 random(7);
    auto pick = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = pick(random() % 40);
        std::string needle = UpperAscii(pick(1 + random() % 5));
        if (round % 3 == 0 && text.size() > 3) // a needle that is there, often enough
            needle = UpperAscii(text.substr(random() % (text.size() - 2), 1 + random() % 3));
        ASSERT_EQ(UpperAsciiFinder(needle).foundIn(text), PlainContains(text, needle))
            << testing::PrintToString(text) << " / " << testing::PrintToString(needle);
        ASSERT_EQ(FoundHeldEverywhere(text, needle), PlainContains(text, needle))
            << "held: " << testing::PrintToString(text) << " / " << testing::PrintToString(needle);
    }
}
