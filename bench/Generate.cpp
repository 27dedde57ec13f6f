// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteGenerator.h"

#include "Errors.h"

#include <cstdio>
#include <cstdlib>

// jotwell_generate COUNT PATH: writes the generated database of COUNT notes to PATH.
int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) < 0) {
        std::fprintf(stderr, "usage: %s COUNT PATH\n", argv[0]);
        return 2;
    }
    try {
        WriteGeneratedDatabase(argv[2], std::atoi(argv[1]));
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
        return 1;
    }
    return 0;
}
