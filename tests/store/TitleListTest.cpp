#include "TitleList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::vector<int> PlainPositionsOf(const TitleList& list, std::string_view title) {
    std::vector<int> positions;
    for (int i = 0; i < list.count(); ++i) {
        if (list[i] == title)
            positions.push_back(i);
    }
    return positions;
}

} // namespace

TEST(TitleList, PositionsOfATitleAreFoundInOrderAndOutOfOrder) {
    const std::vector<std::string> pool = {"",
                                           "a",
                                           "A",
                                           "a ",
                                           "b",
                                           "B",
                                           "\xc3\xa9",
                                           "e",
                                           "\xff",
                                           "\x01"
                                           "a",
                                           "Shop",
                                           "shop",
                                           "zulu",
                                           "Zulu"};
    std::mt19937 random(9);
    TitleList list(MakeLocaleCollator());
    std::vector<std::string_view> loaded(pool.begin(), pool.end());
    loaded.insert(loaded.end(), pool.begin(), pool.end());
    list.assign(loaded, nullptr);
    for (int step = 0; step < 2000; ++step) {
        const std::string& title = pool[random() % pool.size()];
        const unsigned op = list.count() == 0 ? 0 : random() % 10;
        const int position = list.count() == 0 ? 0 : static_cast<int>(random() % list.count());
        if (op < 5)
            list.add(title);
        else if (op < 7)
            list.erase(position);
        else if (op < 8)
            list.rename(position, title); // may leave the list out of order
        else if (step % 50 == 0)
            list.assign(loaded, nullptr);
        for (const std::string& wanted : pool)
            ASSERT_EQ(list.positionsOf(wanted), PlainPositionsOf(list, wanted))
                << testing::PrintToString(wanted) << " at step " << step;
    }
}
