// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleList.h"
#include "HeldBlock.h"
#include "TitleEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Compares bytes, not collation, and goes through the whole list, so it gives the right positions
// in ascending order even when the list is out of order.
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
    // Many of these sit close together in collation but differ in bytes, so a search by order
    // alone would mix them up. "\x01" and "a" are separate literals because "\x01a" would be read
    // as one longer hex escape.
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
    std::vector<std::string> twice = pool;
    // Each title is loaded twice, so a lookup has to return a run of positions and not just the
    // first hit.
    twice.insert(twice.end(), pool.begin(), pool.end());
    // Assigned titles are read from this block and not copied, so it has to outlive the list's use
    // of them.
    const HeldBlock loaded(twice);
    list.assign(loaded.lines, loaded.bytes);
    for (int step = 0; step < 2000; ++step) {
        const std::string& title = pool[random() % pool.size()];
        // Out of ten values, 0 to 4 add, 5 and 6 erase, 7 renames, and 8 and 9 reload, but only on
        // every fiftieth step. An empty list is given op 0, as there is no position to erase or
        // rename, and a remainder by a count of zero is undefined.
        const unsigned op = list.count() == 0 ? 0 : random() % 10;
        const int position = list.count() == 0 ? 0 : static_cast<int>(random() % list.count());
        if (op < 5)
            list.add(title);
        else if (op < 7)
            list.erase(position);
        else if (op < 8)
            list.rename(position, title); // may leave the list out of order
        else if (step % 50 == 0)
            list.assign(loaded.lines, loaded.bytes);
        // Looks up the whole pool after every step, so titles that are absent at the moment are
        // asked for too and must give an empty result.
        for (const std::string& wanted : pool)
            ASSERT_EQ(list.positionsOf(wanted), PlainPositionsOf(list, wanted))
                << testing::PrintToString(wanted) << " at step " << step;
    }
}

TEST(TitleList, AddFindsTheSortedPlaceAndAPlaceOutOfOrderToo) {
    std::mt19937 random(4);
    // A second collator of the same kind, because the list takes ownership of the one it is given.
    const std::unique_ptr<Collator> collator = MakeLocaleCollator();
    auto less = [&](std::string_view a, std::string_view b) { return collator->compare(a, b) < 0; };
    TitleList list(MakeLocaleCollator());
    std::vector<std::string> sorted;
    const char* letters[] = {"a", "B", "b", "c", "\xc3\xa9", "e", "zz", "Z"};
    for (int i = 0; i < 300; ++i) {
        // At most 64 different titles can come of this, so 300 adds are bound to repeat some.
        const std::string title = letters[random() % 8] + std::string(letters[random() % 8]);
        // upper_bound points past the titles that compare equal, so a new title is expected after
        // its equals. The position has to be checked before the insert below, which invalidates
        // the iterator.
        const auto expected = std::upper_bound(sorted.begin(), sorted.end(), title, less);
        const int position = list.add(title);
        ASSERT_EQ(position, expected - sorted.begin()) << title;
        sorted.insert(expected, title);
    }

    // Renamed in place, "z" leaves the list out of order; the search still settles on one place.
    TitleList renamed(MakeLocaleCollator());
    for (const char* title : {"a", "b", "c", "d", "e"})
        renamed.add(title);
    // The list now reads a, z, c, d, e. A search by halves for "b" meets c, then z, then a, and
    // settles on 1. With "b" in, the search for "y" meets c, then e, and ends at 6, never seeing
    // the z at 2.
    renamed.rename(1, "z");
    EXPECT_EQ(renamed.add("b"), 1);
    EXPECT_EQ(renamed.add("y"), 6);
    std::vector<std::string_view> entries;
    for (int i = 0; i < renamed.count(); ++i)
        entries.push_back(renamed[i]);
    EXPECT_EQ(entries, (std::vector<std::string_view>{"a", "b", "z", "c", "d", "e", "y"}));
}

TEST(TitleList, AssignedLinesShowTheirFirstField) {
    const std::unique_ptr<Collator> collator = MakeCollator("");
    struct Case {
        std::string line, title;
    };
    // A title runs to the first "~", or to the end of a line that has none. LF, NUL and 0x1A are
    // ordinary bytes in it; the case with a NUL gives its length because a plain literal would be
    // cut there.
    const std::vector<Case> cases = {
        {"Plain~01/01/2001 - 00:00:00~body~", "Plain"},
        {"no separator at all", "no separator at all"},
        {"", ""},
        {"~stamp~body~", ""},
        {"a\nb~c~", "a\nb"},
        {std::string("nul\0\x1a~", 6), std::string("nul\0\x1a", 5)},
        {"ends~", "ends"},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.line);
    const HeldBlock held(lines);
    TitleList list(MakeCollator(""));
    list.assign(held.lines, held.bytes);
    std::vector<std::string> want;
    for (const Case& c : cases)
        want.push_back(c.title);
    // assign() sorts by collation, so the expected titles are sorted the same way, those that
    // compare equal staying in the order of their lines.
    std::stable_sort(want.begin(), want.end(), [&](const std::string& a, const std::string& b) {
        return collator->compare(a, b) < 0;
    });
    std::vector<std::string> got;
    for (int i = 0; i < list.count(); ++i)
        got.emplace_back(list[i]);
    EXPECT_EQ(got, want);
}

TEST(TitleList, KeptTitlesComeBackAndOnesItCantHoldAreRefused) {
    TitleList list(MakeCollator(""));
    for (const char* title : {"b", "", "a\nz", "c"})
        list.add(title);
    // Position 0 holds the empty title, which sorts first. The new title stays there although it
    // would sort after "c", as the list at the end shows.
    list.rename(0, "renamed \n");
    // "~" would end the title's field and CR its line, so a title holding either could not be read
    // back whole.
    for (const char* title : {"x~y", "~", "x\ry", "\r"}) {
        EXPECT_THROW(list.add(title), std::invalid_argument) << title;
        EXPECT_THROW(list.rename(1, title), std::invalid_argument) << title;
    }
    // The refused calls must have left no trace: four titles, and position 1 still holds "a\nz".
    std::vector<std::string> got;
    for (int i = 0; i < list.count(); ++i)
        got.emplace_back(list[i]);
    EXPECT_EQ(got, (std::vector<std::string>{"renamed \n", "a\nz", "b", "c"}));
}

// Renaming a title over and over holds one copy of it, not one for each rename (100 renames of
// a title of 1 MiB once held 100 MiB until the next load); an erased title's copy goes back too.
TEST(TitleList, ARenameGivesBackTheTitleItReplaces) {
    constexpr std::size_t TitleSize = 1 << 20;
    const HeldBlock loaded({"Big~01/01/2001 - 00:00:00~body~", "Small~"});
    TitleList list(MakeCollator(""));
    list.assign(loaded.lines, loaded.bytes);
    // Titles that come from the block cost no kept bytes; only those copied in by add, rename or
    // change count.
    EXPECT_EQ(list.keptBytes(), 0u);
    // rename() leaves an entry where it is, so this position stays good for the whole loop.
    const int big = list.positionsOf("Big").front();
    std::string title;
    for (int rename = 0; rename < 100; ++rename) {
        // The letter runs from a to t and round again, so each title differs from the one it
        // replaces.
        title = "Big " + std::string(TitleSize, static_cast<char>('a' + rename % 20));
        list.rename(big, title);
        // A kept title counts its own bytes and one more. Had the earlier copies stayed, the
        // figure would grow by about 1 MiB with each round.
        ASSERT_EQ(list.keptBytes(), title.size() + 1) << "rename " << rename;
    }
    EXPECT_EQ(list[big], title);

    // The view passed in points into the very copy this rename replaces, so the new copy has to be
    // made before the old one is given back.
    list.rename(big, list[big]); // a title the list holds itself
    EXPECT_EQ(list[big], title);
    EXPECT_EQ(list.keptBytes(), title.size() + 1);
    list.add("New");
    EXPECT_EQ(list.keptBytes(), title.size() + 1 + 4);
    // Positions are looked up afresh here, since the add may have moved the entries.
    list.erase(list.positionsOf("Small").front()); // a title of the block: nothing was copied in
    EXPECT_EQ(list.keptBytes(), title.size() + 1 + 4);
    list.erase(list.positionsOf(title).front());
    EXPECT_EQ(list.keptBytes(), 4u);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list[0], "New");

    // Taken out many at once, as a journal's changes do, they go back just the same.
    list.change({}, {"x", "yy"});
    // The first list is taken out and the second put in: "x" brings 2 bytes and "yy" 3, on top of
    // the 4 of "New".
    EXPECT_EQ(list.keptBytes(), 4u + 2 + 3);
    list.change({"New", "x"}, {});
    // "New" and "x" give back 4 + 2 of the 9 bytes, leaving the 3 of "yy".
    EXPECT_EQ(list.keptBytes(), 3u);
    list.change({"yy"}, {"zzz"});
    // "yy" gives back 3 and "zzz" brings 4, both in the same call.
    EXPECT_EQ(list.keptBytes(), 4u);
    EXPECT_EQ(list[0], "zzz");
    list.clear();
    EXPECT_EQ(list.keptBytes(), 0u);
}

// Many titles taken out and put in at once land where erasing and adding them one by one puts
// them, equal and differently cased titles among them.
TEST(TitleList, ManyChangesAtOnceMatchThemOneByOne) {
    std::mt19937 random(11);
    const std::vector<std::string> pool = {"a", "A", "b", "B", "\xc3\xa9", "e", "zz", "Z", ""};
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> start;
        // Up to 19 titles from a pool of nine, so repeats are common; a count of 0 tries the empty
        // list.
        for (int i = static_cast<int>(random() % 20); i > 0; --i)
            start.push_back(pool[random() % pool.size()]);
        const HeldBlock loaded(start);
        TitleList together(MakeLocaleCollator());
        TitleList oneByOne(MakeLocaleCollator());
        together.assign(loaded.lines, loaded.bytes);
        oneByOne.assign(loaded.lines, loaded.bytes);
        // Sets a selection before the change, so that the -1 expected at the end of the round
        // means something.
        together.select(0);

        std::vector<std::string> gone; // titles there, each at most as often as it is there
        std::vector<std::string> left = start;
        // Draws without putting back, anything from no title to all of them. The count never
        // exceeds what is left, so the remainder by left.size() is never taken by zero.
        for (int i = static_cast<int>(random() % (start.size() + 1)); i > 0; --i) {
            const std::size_t at = random() % left.size();
            gone.push_back(left[at]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        }
        std::vector<std::string> added;
        for (int i = static_cast<int>(random() % 8); i > 0; --i)
            added.push_back(pool[random() % pool.size()]);

        together.change({gone.begin(), gone.end()}, {added.begin(), added.end()});
        // Erasing comes before adding, as change() is expected to do it. Which of several
        // identical titles goes makes no difference to the text compared below.
        for (const std::string& title : gone)
            oneByOne.erase(oneByOne.positionsOf(title).front());
        for (const std::string& title : added)
            oneByOne.add(title);
        ASSERT_EQ(together.count(), oneByOne.count()) << round;
        for (int position = 0; position < together.count(); ++position)
            ASSERT_EQ(together[position], oneByOne[position]) << round << " @" << position;
        EXPECT_EQ(together.selected(), -1);
    }
}

// The entries in blocks read as one array would, whatever is put in or taken out where: at the
// ends, in the middle, until blocks empty and are cut again.
TEST(TitleEntries, ReadAsOneArrayThroughEveryChange) {
    std::mt19937 random(21);
    std::vector<const char*> plain;
    HeldLines start;
    // Only the addresses matter: each byte stands for one entry, and its content is never looked
    // at.
    std::vector<char> bytes(40000);
    for (std::size_t i = 0; i < 20000; ++i)
        start.push_back(&bytes[i]);
    plain.assign(start.begin(), start.end());
    TitleEntries entries;
    entries.assign(start);
    TitleEntries asOffsets; // the same entries as offsets, as a file's come
    TitleOrder offsets;
    // An offset counts from bytes.data(), the same base that assign() is given to turn it back
    // into a pointer.
    for (const char* entry : start)
        offsets.push_back(static_cast<std::uint32_t>(entry - bytes.data()));
    asOffsets.assign(bytes.data(), std::move(offsets));
    ASSERT_EQ(asOffsets.size(), start.size());
    for (std::size_t i = 0; i < start.size(); i += 97)
        ASSERT_EQ(asOffsets[i], start[i]) << i;
    asOffsets.erase(5);
    asOffsets.insert(0, &bytes[7]);
    // Entry 5 went out and a new one came in at the front, so the old entries 0 to 4 sit one place
    // further on, and from 6 the two changes cancel out.
    for (std::size_t i = 0; i < start.size(); i += 97)
        ASSERT_EQ(asOffsets[i], i == 0 ? &bytes[7] : i <= 5 ? start[i - 1] : start[i]) << i;
    for (int step = 0; step < 30000; ++step) {
        const std::size_t size = plain.size();
        // Values 0 to 3 insert, 4 to 8 erase and 9 replaces, so the entries slowly grow fewer. A
        // place equal to the size is good only for an insert; with the other operations such a
        // step changes nothing.
        const unsigned op = random() % 10;
        std::size_t at = size == 0 ? 0 : random() % size;
        if (random() % 8 == 0)
            at = random() % 2 ? 0 : size; // the ends
        const char* made = &bytes[random() % bytes.size()];
        if (op < 4 || size == 0) {
            entries.insert(at, made);
            plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), made);
        } else if (at < size && op < 9) {
            entries.erase(at);
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (at < size) {
            entries.set(at, made);
            plain[at] = made;
        }
        ASSERT_EQ(entries.size(), plain.size()) << step;
        if (!plain.empty()) {
            // One random entry a step keeps 30000 steps quick; the full comparison is made every
            // thousandth step.
            const std::size_t probe = random() % plain.size();
            ASSERT_EQ(entries[probe], plain[probe]) << step << " @" << probe;
        }
        if (step % 1000 == 0) {
            const HeldLines whole = entries.whole();
            ASSERT_TRUE(std::equal(whole.begin(), whole.end(), plain.begin(), plain.end())) << step;
        }
    }
    // Emptied from both ends, block after block, and filled again.
    while (!plain.empty()) {
        // Taking from both ends at random empties the outer blocks first, while the middle entry
        // checked below has to stay reachable.
        const std::size_t at = random() % 2 ? 0 : plain.size() - 1;
        entries.erase(at);
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
        if (!plain.empty()) {
            ASSERT_EQ(entries[plain.size() / 2], plain[plain.size() / 2]) << plain.size();
        }
    }
    ASSERT_EQ(entries.size(), 0u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The first of these goes into entries that have been emptied, the others at the end,
        // where the place equals the size.
        entries.insert(i, &bytes[i]);
        plain.push_back(&bytes[i]);
    }
    const HeldLines whole = entries.whole();
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), plain.begin(), plain.end()));
}
