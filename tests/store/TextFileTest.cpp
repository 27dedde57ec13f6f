#include "TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(TextFile, LinesEndAtCrLfOrALoneCr) {
    struct Case {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"no terminator", {"no terminator"}},
        {"a\r\nlast", {"a", "last"}},
        {"lf\nonly\n", {"lf\nonly\n"}},
        {"one\rtwo\r\n", {"one", "two"}},
        {"a\r", {"a"}},
        {"a\r\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\n\r\n", {"\n"}},
        {"cut\x1ahere\r\nnever", {"cut"}},
        {"a\r\n\x1a\r\nb", {"a"}},
        {"\x1a"
         "all",
         {}},
        {std::string("nul\0byte\r\n", 10), {std::string("nul\0byte", 8)}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> got = SplitTextLines(c.bytes);
        EXPECT_EQ(Lines(got.begin(), got.end()), c.lines) << testing::PrintToString(c.bytes);
        // The same bytes arriving a few at a time give the same lines.
        for (std::size_t piece = 1; piece <= 4; ++piece) {
            Lines taken;
            TextLineSplitter splitter;
            auto take = [&](std::string_view line) { taken.emplace_back(line); };
            for (std::size_t size = piece; size < c.bytes.size(); size += piece)
                splitter.split(std::string_view(c.bytes).substr(0, size), false, take);
            splitter.split(c.bytes, true, take);
            EXPECT_EQ(taken, c.lines) << testing::PrintToString(c.bytes) << " by " << piece;
        }
    }
}

TEST(TextFile, LongLinesAreHeldWhole) {
    const std::string line(100000, 'x');
    const std::string bytes = line + "\r\n" + line;
    const std::vector<std::string_view> got = SplitTextLines(bytes);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], line);
    EXPECT_EQ(got[1], line);
}
