// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <random>
#include <string>
#include <vector>

// Titles from pieces that test the corners: case, accents, ignorable bytes, bytes that are no
// UTF-8, letters that combine with the mark after them ("l" with a middle dot, "a" with a
// diaeresis, a letter of its own in Swedish), long shared beginnings, repeats.
inline std::vector<std::string> RandomTitles(std::mt19937& random, int count) {
    static const char* const pieces[] = {
        "a",        "A",         "b",         "B",         "e",
        "E",        "\xc3\xa9",  "\xc3\x89",  "e\xcc\x81", "a\xcc\x86",
        " ",        "\t",        "\x01",      "\x7f",      "-",
        "~",        "1",         "2",         "10",        "l",
        "L",        "\xc2\xb7",  "ch",        "aa",        "\xc3\xa5",
        "\xff",     "\xc3",      "i",         "I",         "\xc4\xb1",
        "\xc4\xb0", "\xc3\x9f",  "ss",        "u",         "\xc3\xbc",
        "z",        "a\xcc\x88", "o\xcc\x88", "",          "\xe4\xb8\xad",
        "\xd0\x96"};
    static const char* const beginnings[] = {"", "", "Meeting notes about the garden ",
                                             "meeting Notes about the garden ", "Zeta "};
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && random() % 8 == 0) { // a title met before
            titles.push_back(titles[random() % titles.size()]);
            continue;
        }
        std::string title = beginnings[random() % std::size(beginnings)];
        for (int n = static_cast<int>(random() % 6); n > 0; --n)
            title += pieces[random() % std::size(pieces)];
        titles.push_back(title);
    }
    return titles;
}
