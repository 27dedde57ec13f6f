// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordList.h"
#include "HeldBlock.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// The plain way: walk every record.
int PlainFirst(const RecordList& records, std::string_view title) {
    for (int i = 0; i < records.count(); ++i) {
        // Bytes are compared as they are, so "a", "A" and "a " are three titles here, and the
        // list's own lookups are held to the same rule.
        if (FieldView(records[i], 1) == title)
            return i;
    }
    // A title with no record gives -1, which RecordList::first and last must return too, since the
    // two results are compared directly.
    return -1;
}

int PlainLast(const RecordList& records, std::string_view title) {
    int last = -1;
    for (int i = 0; i < records.count(); ++i) {
        if (FieldView(records[i], 1) == title)
            last = i;
    }
    return last;
}

// Titles that repeat a lot, differ in case or bytes only, or are empty; lines with and without
// separators.
const std::vector<std::string> Titles = {
    "", "a", "A", "a ", " a", "\xc3\xa9", "\xff", "Shop", "shop", "b~c", "long title of a note"};

// One title in four carries the serial and so occurs once; the rest come from the eleven in Titles
// and soon repeat. "b~c" holds a separator itself, so its record has the title "b" and a lookup of
// "b~c" must find nothing.
std::string LineFor(std::mt19937& random, int serial) {
    const std::string title =
        random() % 4 == 0 ? "unique " + std::to_string(serial) : Titles[random() % Titles.size()];
    switch (random() % 3) {
    case 0:
        return title; // no separator: the whole line is the title
    case 1:
        return title + "~01/01/2001 - 00:00:00~body " + std::to_string(serial) + "~";
    default:
        return title + "~";
    }
}

// Asks for the fixed titles, used or not, for the title of each record, and for one that LineFor
// cannot make. A failed ASSERT leaves only this helper: the calling test runs on. Each lookup is
// checked by a full walk, so the cost grows with the square of the count.
void ExpectPlainLookups(const RecordList& records, int serial) {
    std::vector<std::string> titles = Titles;
    for (int i = 0; i < records.count(); ++i)
        titles.emplace_back(FieldView(records[i], 1));
    titles.push_back("never used");
    for (const std::string& title : titles) {
        ASSERT_EQ(records.first(title), PlainFirst(records, title)) << title << " @" << serial;
        ASSERT_EQ(records.last(title), PlainLast(records, title)) << title << " @" << serial;
    }
}

// Erases a few records at once and checks that the others stay, in order.
void eraseSome(RecordList& records, std::mt19937& random) {
    std::vector<int> indices;
    // Draws one to five indices, as i starts at 0 to 4 and the loop still runs at 0. The list must
    // not be empty, or the remainder would divide by zero.
    for (int i = static_cast<int>(random() % 5); i >= 0; --i)
        indices.push_back(static_cast<int>(random() % records.count())); // repeats too
    std::vector<std::string> want;
    for (int i = 0; i < records.count(); ++i) {
        if (std::find(indices.begin(), indices.end(), i) == indices.end())
            want.emplace_back(records[i]);
    }
    records.erase(indices);
    ASSERT_EQ(records.count(), static_cast<int>(want.size()));
    for (int i = 0; i < records.count(); ++i)
        ASSERT_EQ(records[i], want[static_cast<std::size_t>(i)]) << i;
}

// Puts a line in at index and checks that the others stay, in order, around it.
void insertOne(RecordList& records, int index, const std::string& line) {
    std::vector<std::string> want;
    for (int i = 0; i < records.count(); ++i)
        want.emplace_back(records[i]);
    // An index equal to the count is allowed and puts the line at the end; otherwise the record at
    // index and those after it move up by one.
    want.insert(want.begin() + index, line);
    records.insert(index, line);
    ASSERT_EQ(records.count(), static_cast<int>(want.size()));
    for (int i = 0; i < records.count(); ++i)
        ASSERT_EQ(records[i], want[static_cast<std::size_t>(i)]) << i;
}

} // namespace

TEST(RecordList, FirstAndLastRecordOfATitleFollowEveryChange) {
    // The fixed seed gives the same numbers in each run, so that a failure at some serial can be
    // repeated.
    std::mt19937 random(3);
    RecordList records;
    ExpectPlainLookups(records, 0);
    for (int serial = 1; serial <= 3000; ++serial) {
        // An empty list can only be appended to, which also avoids a remainder by zero. Otherwise,
        // out of nine draws, four append, one inserts, two replace, one erases a record and one
        // erases several, so the list tends to grow while records still leave it.
        const unsigned op = records.count() == 0 ? 0 : random() % 9;
        const int index = records.count() == 0 ? 0 : static_cast<int>(random() % records.count());
        if (op < 4)
            records.append(LineFor(random, serial));
        else if (op == 8)
            insertOne(records, index + static_cast<int>(random() % 2), LineFor(random, serial));
        else if (op < 6)
            records.replace(index, LineFor(random, serial));
        else if (op < 7)
            records.erase(index);
        else
            eraseSome(records, random);
        // Ten changes may pile up between two checks, as the plain walks are slow.
        if (serial % 10 == 0)
            ExpectPlainLookups(records, serial);
        // Starting afresh after 1000 changes shows that clear() also empties the index: titles
        // used before must not be found.
        if (serial % 1000 == 0) {
            records.clear();
            ExpectPlainLookups(records, serial);
        }
    }
}

TEST(RecordList, AssignedLinesViewTheBlockAndIndexAtOnce) {
    std::mt19937 random(5);
    std::vector<std::string> texts;
    for (int serial = 0; serial < 500; ++serial)
        texts.push_back(LineFor(random, serial));
    HeldBlock held(texts);

    RecordList records;
    records.append("dropped~");
    // The address is taken before the block is moved into the list, to compare record 0 with it
    // afterwards.
    const char* const first = held.bytes.get();
    records.assign(std::move(held.lines), std::move(held.bytes));
    ASSERT_EQ(records.count(), 500);
    EXPECT_EQ(records[0].data(), first) << "nothing is copied";
    for (int i = 0; i < records.count(); ++i)
        ASSERT_EQ(records[i], texts[i]) << i;
    ExpectPlainLookups(records, 0);
    // The list now mixes lines of the block with lines added later. Erasing record 10 moves each
    // later one down, so the index must follow for both kinds.
    records.append("a~new~");
    records.replace(0, "A~changed~");
    records.erase(10);
    ExpectPlainLookups(records, 1);
}

TEST(RecordList, KeptLinesComeBackByteForByte) {
    // Lines that end where a held line's end is looked for: no "~", nothing at all, a LF, a
    // byte 26 and a NUL inside.
    const std::vector<std::string> lines = {
        "Title~01/01/2001 - 00:00:00~body~", "no separator", "", "~", "a\nb~c\n~\n",
        std::string("x\x1a\0y~", 5),         "title only~",
    };
    RecordList records;
    for (const std::string& line : lines)
        records.append(line);
    records.replace(1, "renamed\n~");
    std::vector<std::string> want = lines;
    want[1] = "renamed\n~";
    ASSERT_EQ(records.count(), static_cast<int>(want.size()));
    for (int i = 0; i < records.count(); ++i)
        EXPECT_EQ(records[i], want[i]) << i;
    // The title runs up to the first "~", so the LF belongs to it.
    EXPECT_EQ(records.first("renamed\n"), 1);
    EXPECT_EQ(records.last(""), 3) << "\"\" and \"~\" both have the empty title";
    EXPECT_EQ(records.first("no separator"), -1);
}

TEST(RecordList, ALineWithACrIsRefusedAndChangesNothing) {
    RecordList records;
    records.append("a~1~");
    // The CR stands in the title, alone, and in a later field: its place makes no difference.
    // Index 0 is valid throughout, so only the CR can be the reason for the exception.
    for (const char* line : {"b\r~", "\r", "c~\r\n~"}) {
        EXPECT_THROW(records.append(line), std::invalid_argument) << line;
        EXPECT_THROW(records.replace(0, line), std::invalid_argument) << line;
        EXPECT_THROW(records.insert(0, line), std::invalid_argument) << line;
    }
    ASSERT_EQ(records.count(), 1);
    EXPECT_EQ(records[0], "a~1~");
    EXPECT_EQ(records.first("a"), 0);
}

// Without two records of one title the index keeps no chains; the first repeat brings them.
TEST(RecordList, UniqueTitlesFollowEveryChangeUntilAndAfterTheFirstRepeat) {
    std::mt19937 random(7);
    std::vector<std::string> texts;
    for (int serial = 0; serial < 300; ++serial)
        texts.push_back("unique " + std::to_string(serial) + "~body~");
    HeldBlock held(texts);
    RecordList records;
    records.assign(std::move(held.lines), std::move(held.bytes));
    ExpectPlainLookups(records, 0);
    // Serials go on from 300, so no new title equals one of the first 300. The list cannot run
    // empty before a draw either: it starts with 300 records, and each of the 300 steps takes away
    // at most one.
    int serial = 300;
    for (; serial < 600; ++serial) {
        const int index = static_cast<int>(random() % records.count());
        const std::string line = "unique " + std::to_string(serial) + "~body~";
        switch (random() % 4) {
        case 0:
            records.append(line);
            break;
        case 3:
            insertOne(records, index, line);
            break;
        case 1:
            records.replace(index, line);
            break;
        default:
            records.erase(index);
        }
        ExpectPlainLookups(records, serial);
    }
    // A copy, not a view, since record 5 is erased below while its title is still needed.
    const std::string repeated(FieldView(records[5], 1));
    records.append(repeated + "~again~");
    ExpectPlainLookups(records, serial);
    // Erasing the first of the two leaves the appended record as both first and last of its title;
    // the replace below then makes record 0 the first again.
    records.erase(5);
    ExpectPlainLookups(records, serial + 1);
    records.replace(0, repeated + "~once more~");
    ExpectPlainLookups(records, serial + 2);
}

// Editing a note over and over holds one copy of it, not one for each edit.
TEST(RecordList, AChangeGivesBackTheLineItReplaces) {
    constexpr std::size_t NoteSize = 10 << 20;
    HeldBlock held({"Big~01/01/2001 - 00:00:00~" + std::string(NoteSize, 'a') + "~", "Small~"});
    RecordList records;
    records.assign(std::move(held.lines), std::move(held.bytes));
    std::string line;
    for (int edit = 0; edit < 50; ++edit) {
        // The letter runs from b to u, so each edit differs from the one before.
        line = "Big~02/01/2001 - 00:00:00~" + std::string(NoteSize, 'b' + edit % 20) + "~";
        records.replace(0, line);
        // One copied line counts its own size and one byte more: 26 + 10485760 + 1 bytes of text
        // give 10485788. "Small~" is still in the block and is not counted.
        ASSERT_EQ(records.keptBytes(), line.size() + 1) << "edit " << edit;
    }
    EXPECT_EQ(records[0], line);
    EXPECT_LT(records.keptBytes(), 2 * NoteSize);

    // The argument is a view of the very line being replaced, so its bytes must be copied before
    // the old ones are given up.
    records.replace(0, records[0]); // a line the list holds itself
    EXPECT_EQ(records[0], line);
    records.append("New~");
    records.erase(1); // a line of the block: nothing of it was copied in
    // The 5 is "New~", four bytes and the one extra.
    EXPECT_EQ(records.keptBytes(), line.size() + 1 + 5);
    records.erase(0);
    EXPECT_EQ(records.keptBytes(), 5u);
    EXPECT_EQ(records[0], "New~");
    EXPECT_EQ(records.first("New"), 0);
}
