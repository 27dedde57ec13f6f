#include "RecordList.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// The plain way: walk every record.
int PlainFirst(const RecordList& records, std::string_view title) {
    for (int i = 0; i < records.count(); ++i) {
        if (FieldView(records[i], 1) == title)
            return i;
    }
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

} // namespace

TEST(RecordList, FirstAndLastRecordOfATitleFollowEveryChange) {
    std::mt19937 random(3);
    RecordList records;
    ExpectPlainLookups(records, 0);
    for (int serial = 1; serial <= 3000; ++serial) {
        const unsigned op = records.count() == 0 ? 0 : random() % 8;
        const int index = records.count() == 0 ? 0 : static_cast<int>(random() % records.count());
        if (op < 4)
            records.append(LineFor(random, serial));
        else if (op < 6)
            records.replace(index, LineFor(random, serial));
        else
            records.erase(index);
        if (serial % 10 == 0)
            ExpectPlainLookups(records, serial);
        if (serial % 1000 == 0) {
            records.clear();
            ExpectPlainLookups(records, serial);
        }
    }
}

TEST(RecordList, AssignedLinesViewTheBlockAndIndexAtOnce) {
    std::mt19937 random(5);
    std::string text;
    std::vector<std::size_t> starts;
    for (int serial = 0; serial < 500; ++serial) {
        starts.push_back(text.size());
        text += LineFor(random, serial) + "\r\n";
    }
    starts.push_back(text.size());
    std::shared_ptr<char[]> block(new char[text.size()]);
    std::copy(text.begin(), text.end(), block.get());
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        lines.emplace_back(block.get() + starts[i], starts[i + 1] - starts[i] - 2);

    RecordList records;
    records.append("dropped~");
    records.assign(lines, block);
    const char* const first = block.get();
    block.reset(); // the list keeps the block alive
    ASSERT_EQ(records.count(), 500);
    EXPECT_EQ(records[0].data(), first) << "nothing is copied";
    ExpectPlainLookups(records, 0);
    records.append("a~new~");
    records.replace(0, "A~changed~");
    records.erase(10);
    ExpectPlainLookups(records, 1);
}
