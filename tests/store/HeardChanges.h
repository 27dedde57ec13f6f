// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteObserver.h"

#include <string>
#include <string_view>
#include <vector>

// Writes down each change the store tells of: "+line" added, "before>after" replaced, "-line"
// deleted, "clear".
struct HeardChanges : NoteObserver {
    std::vector<std::string> told;
    void noteAdded(std::string_view line) override { told.push_back("+" + std::string(line)); }
    void noteReplaced(std::string_view before, std::string_view after) override {
        told.push_back(std::string(before) + ">" + std::string(after));
    }
    void noteDeleted(std::string_view line) override { told.push_back("-" + std::string(line)); }
    void notesCleared() override { told.push_back("clear"); }
};
