// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreeTitle.h"

#include "NoteStore.h"

// Asks the store about wanted itself, then with numbers from 2 up, until one is unused.
std::string FreeTitle(const NoteStore& store, std::string_view wanted) {
    std::string title(wanted);
    for (int n = 2; store.IsDuplicateTitle(title); ++n)
        title = std::string(wanted) + ' ' + std::to_string(n);
    return title;
}
