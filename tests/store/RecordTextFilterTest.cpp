// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTextFilter.h"
#include "RecordLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The filter's rule without its shortcuts: the title or the body, upper-cased, holds needle.
std::vector<int> PlainHolding(const std::vector<std::string>& lines, const std::string& needle) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        // Title and body are searched one at a time, so no match can span the two, and field 2,
        // the time stamp, is left out. Only the text is upper-cased: needle must come in capitals
        // already. An empty needle is found everywhere.
        if (UpperAscii(FieldView(lines[i], 1)).find(needle) != std::string::npos ||
            UpperAscii(FieldView(lines[i], 3)).find(needle) != std::string::npos)
            out.push_back(i);
    }
    return out;
}

// The views point into lines, which must outlive them and stay unchanged.
std::vector<std::string_view> Views(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

} // namespace

TEST(RecordTextFilter, SearchesTitleAndBodyButNotTheTimeStamp) {
    const std::vector<std::string> lines = {
        "Apple pie~01/02/2003 - 04:05:06~Flour^and butter~",
        "Shopping~07/08/2009 - 10:11:12~apples, pears~",
        "Ideas~13/12/2014 - 15:16:17~A new pie^later~",
    };
    RecordTextFilter filter(Views(lines));
    const struct {
        const char* needle;
        std::vector<int> holding;
    } cases[] = {
        {"", {0, 1, 2}}, {"APPLE", {0, 1}}, {"PIE", {0, 2}},  {"BUTTER", {0}},
        {"PIE^L", {2}},  {"2003", {}},      {"04:05", {}},    {"ORCHID", {}},
        {"PEARS", {1}},  {"", {0, 1, 2}},   {"E", {0, 1, 2}}, {"EA", {1, 2}},
    };
    // One filter answers the cases in turn, so what it keeps from one needle must not spoil the
    // next: "" after "PEARS" has to bring all three records back.
    for (const auto& c : cases)
        EXPECT_EQ(filter.holding(c.needle), c.holding) << c.needle;
}

// Typing on, deleting and starting again, in any order, finds what a plain search finds.
TEST(RecordTextFilter, EveryNeedleInTurnFindsWhatAPlainSearchFinds) {
    std::mt19937 random(2003);
    const std::string letters = "abAB~^ ";
    // Gives 0 to most - 1 characters, so most must be above zero. A "~" becomes "c", as it would
    // otherwise split the field.
    auto text = [&](int most) {
        std::string out;
        for (int n = static_cast<int>(random() % most); n > 0; --n) {
            const char c = letters[random() % letters.size()];
            out += c == '~' ? 'c' : c;
        }
        return out;
    };
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back(MakeRecordLine(text(8), "01/01/2001 - 01:01:01", text(20)));
    RecordTextFilter filter(Views(lines));
    std::string needle;
    for (int step = 0; step < 400; ++step) {
        // One step in three deletes the last character, the others add one, so the needle both
        // narrows and widens the result.
        if (random() % 3 == 0 && !needle.empty())
            needle.pop_back();
        else
            needle += UpperAscii(std::string(1, "AB ^C"[random() % 5]));
        EXPECT_EQ(filter.holding(needle), PlainHolding(lines, needle)) << needle;
    }
}
