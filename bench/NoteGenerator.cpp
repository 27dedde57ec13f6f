// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteGenerator.h"

#include "RecordLine.h"
#include "TextFile.h"

#include <ctime>
#include <string_view>

namespace {

// Common words, and a few with letters outside ASCII (UTF-8).
constexpr std::string_view Words[] = {
    "meeting", "notes",     "budget",   "plan",     "garden",  "house",    "car",      "trip",
    "list",    "ideas",     "project",  "review",   "weekly",  "monthly",  "call",     "doctor",
    "school",  "books",     "recipe",   "shopping", "bank",    "tax",      "holiday",  "birthday",
    "gift",    "work",      "team",     "report",   "draft",   "letter",   "music",    "film",
    "train",   "flight",    "hotel",    "rent",     "repair",  "kitchen",  "paint",    "window",
    "door",    "roof",      "water",    "power",    "phone",   "email",    "address",  "friend",
    "family",  "mother",    "father",   "sister",   "brother", "dog",      "cat",      "vet",
    "dentist", "insurance", "invoice",  "receipt",  "order",   "delivery", "parcel",   "post",
    "office",  "desk",      "chair",    "lamp",     "server",  "backup",   "password", "update",
    "release", "version",   "bug",      "fix",      "test",    "design",   "sketch",   "photo",
    "camera",  "lens",      "bike",     "tyre",     "run",     "swim",     "gym",      "diet",
    "bread",   "milk",      "cheese",   "apple",    "pear",    "plum",     "soup",     "salad",
    "cake",    "coffee",    "tea",      "wine",     "beer",    "party",    "wedding",  "guest",
    "menu",    "table",     "room",     "floor",    "stairs",  "wall",     "fence",    "tree",
    "flower",  "seed",      "spring",   "summer",   "autumn",  "winter",   "morning",  "evening",
    "night",   "today",     "tomorrow", "later",    "maybe",   "urgent",   "old",      "new",
    "big",     "small",     "first",    "second",   "last",    "next",     "final",    "quick",
    "long",    "short",     "red",      "blue",     "green",   "yellow",   "black",    "white",
};
// A hex escape takes in every hex digit after it, so a literal is split where the next letter is
// one: unsplit, "\x9fe" would be read as a single escape, too big for a char.
constexpr std::string_view ForeignWords[] = {
    "caf\xc3\xa9",
    "r\xc3\xa9sum\xc3\xa9",
    "na\xc3\xafve",
    "gr\xc3\xb6\xc3\x9f"
    "e",
    "se\xc3\xb1or",
    "cr\xc3\xa8me",
    "fa\xc3\xa7"
    "ade",
    "\xc3\xbc"
    "ber",
};

// The length comes from the array's type, so words can be added to a table without a count to keep
// in step.
template <std::size_t N> constexpr std::uint32_t CountOf(const std::string_view (&)[N]) {
    return N;
}

// February keeps 28 days in leap years too, so each day drawn exists in whatever year it falls.
constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

NoteGenerator::NoteGenerator(std::uint64_t seed) : state_(seed) {}

// Every call moves state_ on by one odd constant, so the state takes all 2^64 values before it
// repeats; the shifts and multiplications only scramble a copy.
std::uint64_t NoteGenerator::next() {
    // splitmix64: the same sequence on every machine and library.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Scales the upper 32 bits of a draw to 0..bound-1 without a division: with bound 4, an upper half
// of 0xC0000000 gives 3. The product of two 32-bit numbers can't overflow 64 bits.
std::uint32_t NoteGenerator::below(std::uint32_t bound) {
    return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32);
}

void NoteGenerator::appendWords(std::string& out, int count, bool capital) {
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        const std::size_t start = out.size();
        out += Words[below(CountOf(Words))];
        // Plain ASCII arithmetic, 'g' to 'G': each entry of Words has to start with a small letter
        // from a to z.
        if (capital && i == 0)
            out[start] = static_cast<char>(out[start] - 'a' + 'A');
    }
}

// The order and number of draws are part of the result: one more, one fewer or two swapped changes
// this note and those after it.
std::string NoteGenerator::nextRecordLine() {
    std::string title;
    appendWords(title, 1 + static_cast<int>(below(4)), true);
    if (below(20) == 0)
        title += ' ', title += ForeignWords[below(CountOf(ForeignWords))];
    title += ' ';
    title += std::to_string(1 + below(99999));

    std::tm when{};
    // tm_year counts from 1900, so 103 to 124 are 2003 to 2024.
    when.tm_year = 103 + static_cast<int>(below(22));
    when.tm_mon = static_cast<int>(below(12));
    // Needs the month drawn already; tm_mon counts from 0 and so indexes the table as it is.
    when.tm_mday = 1 + static_cast<int>(below(DaysInMonth[when.tm_mon]));
    when.tm_hour = static_cast<int>(below(24));
    when.tm_min = static_cast<int>(below(60));
    when.tm_sec = static_cast<int>(below(60));

    std::string body;
    const int lines = 1 + static_cast<int>(below(4));
    for (int line = 0; line < lines; ++line) {
        // The break goes between lines only, so a body never ends with one.
        if (line > 0)
            body += "\r\n";
        appendWords(body, 3 + static_cast<int>(below(9)), line == 0);
        if (below(3) == 0)
            body += '.';
    }
    return MakeRecordLine(title, FormatTimestamp(when), body);
}

// A new generator with the default seed each time, so a smaller database is the beginning of a
// larger one. A count of 0 writes no notes.
void WriteGeneratedDatabase(const std::string& path, int count) {
    NoteGenerator generator;
    TextFileWriter writer;
    writer.create(path);
    for (int i = 0; i < count; ++i)
        writer.writeLine(generator.nextRecordLine());
    writer.close();
}
