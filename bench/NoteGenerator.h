// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Makes believable record lines from a fixed seed: the same count always gives the same bytes.
// Titles are one to four words and a number, time stamps real dates from 2003 to 2024, bodies
// one to four lines. About one title in twenty holds a letter outside ASCII.
class NoteGenerator {
public:
    explicit NoteGenerator(std::uint64_t seed = 2003);
    std::string nextRecordLine();

private:
    std::uint64_t next();
    std::uint32_t below(std::uint32_t bound);
    void appendWords(std::string& out, int count, bool capital);

    std::uint64_t state_;
};

// Writes a database file of count notes (each line ends with CR LF).
void WriteGeneratedDatabase(const std::string& path, int count);

// A needle that no generated note holds, and one that every note holds.
inline constexpr char NeedleNowhere[] = "ORCHID";
inline constexpr char NeedleEverywhere[] = "~";
