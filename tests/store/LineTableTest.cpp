// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Numbers stay those first given while the table grows many times over from its smallest size,
// and among that many lines some share a tag.
TEST(LineTable, NumbersInTheOrderFirstMetThroughGrowth) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300000; ++i)
        lines.push_back("title " + std::to_string(i) + "~01/01/2001 - 00:00:00~body~");
    lines.emplace_back();
    LineTable table;
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(table.number(lines[i]), i);
    ASSERT_EQ(table.size(), lines.size());
    for (std::size_t i = lines.size(); i-- > 0;) {
        ASSERT_EQ(table.number(std::string(lines[i])), i);
        ASSERT_EQ(table[static_cast<std::uint32_t>(i)], lines[i]);
    }
    EXPECT_EQ(table.size(), lines.size());
}
