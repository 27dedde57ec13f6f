#include "TitleList.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(TitleList, AddFindsTheSortedPlaceAndAPlaceOutOfOrderToo) {
    std::mt19937 random(4);
    const std::unique_ptr<Collator> collator = MakeLocaleCollator();
    auto less = [&](std::string_view a, std::string_view b) { return collator->compare(a, b) < 0; };
    TitleList list(MakeLocaleCollator());
    std::vector<std::string> sorted;
    const char* letters[] = {"a", "B", "b", "c", "\xc3\xa9", "e", "zz", "Z"};
    for (int i = 0; i < 300; ++i) {
        const std::string title = letters[random() % 8] + std::string(letters[random() % 8]);
        const auto expected = std::upper_bound(sorted.begin(), sorted.end(), title, less);
        const int position = list.add(title);
        ASSERT_EQ(position, expected - sorted.begin()) << title;
        sorted.insert(expected, title);
    }

    // Renamed in place, "z" leaves the list out of order; the search still settles on one place.
    TitleList renamed(MakeLocaleCollator());
    for (const char* title : {"a", "b", "c", "d", "e"})
        renamed.add(title);
    renamed.rename(1, "z");
    EXPECT_EQ(renamed.add("b"), 1);
    EXPECT_EQ(renamed.add("y"), 6);
    std::vector<std::string_view> entries;
    for (int i = 0; i < renamed.count(); ++i)
        entries.push_back(renamed[i]);
    EXPECT_EQ(entries, (std::vector<std::string_view>{"a", "b", "z", "c", "d", "e", "y"}));
}
