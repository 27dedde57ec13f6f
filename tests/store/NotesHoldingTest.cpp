// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotesHolding.h"
#include "RecordLine.h"
#include "TextFile.h"
#include "TextSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Titles = std::vector<std::string_view>;

// The plain way: the file split as a read splits it, and each line searched on its own.
Titles PlainTitles(std::string_view bytes, std::string_view needle) {
    Titles titles;
    const UpperAsciiFinder finder(needle);
    for (const std::string_view line : SplitTextLines(bytes))
        if (!needle.empty() && finder.foundIn(line))
            titles.push_back(FieldView(line, 1));
    return titles;
}

} // namespace

TEST(NotesHolding, FindsTheNotesOfAFileAsTheSearchFindsThem) {
    struct Case {
        std::string file;
        std::string needle;
        Titles titles;
    } cases[] = {
        {"Oil~01/01/2001 - 00:00:00~olive~\r\nTea~01/01/2001 - 00:00:00~green~\r\n",
         "OLIVE",
         {"Oil"}},
        {"Oil~01/01/2001 - 00:00:00~olive oil~\r\nTea~x~oil~\r\n", "OIL", {"Oil", "Tea"}},
        // The whole line, as the search command reads it: the time stamp too.
        {"Oil~03/04/2003 - 00:00:00~b~\r\n", "2003", {"Oil"}},
        {"a~b~c~\r\nlast line unended~x~matchme", "MATCHME", {"last line unended"}},
        // A lone CR ends a line, a lone LF doesn't; a byte 26 ends the file.
        {"one~x~a\rtwo~x~b~\r\n", "TWO", {"two"}},
        {"one~x~a\ntwo~x~b~\r\n", "TWO", {"one"}},
        {"one~x~a~\r\n\x1atwo~x~b~\r\n", "TWO", {}},
        // No match runs over a line's end, and a CR is in no line.
        {"ab\r\ncd~\r\n", "B\r\nC", {}},
        {"ab\r\ncd~\r\n", "\nCD", {}},
        {"ab\r\n\ncd~\r\n", "\nCD", {"\ncd"}},
        {"no~match~here~\r\n", "OIL", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitlesHoldingInFile(c.file, c.needle), c.titles)
            << testing::PrintToString(c.file) << " / " << testing::PrintToString(c.needle);
        EXPECT_EQ(PlainTitles(c.file, c.needle), c.titles) << "the table itself";
    }
}

TEST(NotesHolding, AgreesWithThePlainWayOnManyFiles) {
    // Few distinct bytes, so that line ends, matches across them and repeats are common.
    const std::string alphabet = "aAbB~\r\n\x1a";
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 5000; ++round) {
        std::string file(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : file)
            c = alphabet[pick(random)];
        std::string needle(static_cast<std::size_t>(1 + length(random) % 3), ' ');
        for (char& c : needle)
            c = UpperAsciiChar(alphabet[pick(random)]);
        ASSERT_EQ(TitlesHoldingInFile(file, needle), PlainTitles(file, needle))
            << testing::PrintToString(file) << " / " << testing::PrintToString(needle);
    }
}
