// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryChange.h"

#include <array>
#include <cstddef>

namespace {

// Turns causes into their history-file names and back through one table indexed by the
// enumerator's value, so its order must match HistoryCause: Restore is 2, hence "restore".
constexpr std::array<std::string_view, 6> CauseNames = {"edit",  "undo",   "restore",
                                                        "merge", "reload", "recovery"};

} // namespace

std::string_view NameOf(HistoryCause cause) {
    // The index is unchecked, so cause must be a declared enumerator.
    return CauseNames[static_cast<std::size_t>(cause)];
}

std::optional<HistoryCause> CauseNamed(std::string_view name) {
    for (std::size_t i = 0; i < CauseNames.size(); ++i) {
        if (CauseNames[i] == name)
            return static_cast<HistoryCause>(i);
    }
    // Matching is exact, so "Edit" or an empty name ends here.
    return std::nullopt;
}
