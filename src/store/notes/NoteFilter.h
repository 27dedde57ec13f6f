// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"
#include "TextEncoding.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which notes hold a text, by the search's rule (needles come trimmed and upper-cased), worked
// out from where the lines of the lists start rather than from the lists themselves: so a thread
// of its own can work on copies of those starts while the lists change, since a line stays where
// it is until the lists are cleared.

using StopAsked = std::function<bool()>;

// The records whose line holds needle, in record order: among all records, or only among
// those of among (ascending). None once stopped() says so; it is asked every few thousand lines.
std::optional<std::vector<std::uint32_t>>
RecordsHolding(const HeldLines& records, std::string_view needle, const StopAsked& stopped,
               const std::vector<std::uint32_t>* among = nullptr);

// For each title-list entry, the record it stands for, or NoRecord. A loaded title starts its
// record's line; the others (titles added or renamed since) are paired with the records that no
// entry starts, by title: the first such entry of a title with the first such record of it.
inline constexpr std::uint32_t NoRecord = UINT32_MAX;
std::vector<std::uint32_t> RecordOfEachEntry(const HeldLines& records, const HeldLines& titles);

// The title list narrowed to the notes that hold a text as a collator at primary strength
// finds it (PrimaryFold: "eleve" finds "Élève"): records are the record list's lines, in
// encoding, titles the title list's entries, both as they were when the filter was made. A line
// of ASCII is searched where it is; the others are folded once, when the filter is made.
class NoteFilter {
public:
    using Positions = std::shared_ptr<const std::vector<int>>;

    NoteFilter(HeldLines records, const HeldLines& titles, TextEncoding encoding);

    // The positions of the entries whose record's fold holds needle (folded, not empty), in
    // display order; none once stopped() says so. A needle that holds the last one searches only
    // its matches.
    std::optional<Positions> positionsHolding(std::string_view needle, const StopAsked& stopped);

private:
    void foldLines(TextEncoding encoding);

    HeldLines records_;
    std::vector<std::uint32_t> recordOf_;
    // Each record's fold in folds_, or NoFold for a line of ASCII.
    static constexpr std::uint32_t NoFold = UINT32_MAX;
    std::vector<std::uint32_t> foldOf_;
    std::vector<std::string> folds_;
    // The last needle searched to the end, and what it found.
    std::string lastNeedle_;
    std::vector<std::uint32_t> lastRecords_;
    Positions lastPositions_;
};
