// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchStepper.h"

#include "NoteFilter.h"
#include "RecordLine.h"
#include "StatusMessage.h"

#include <QMainWindow>

#include <algorithm>

// Steps through the notes that hold the last searched text. A search hands its text to searched(),
// which collects the matching record numbers; each step() then picks an index with nextMatch(),
// shows that note and reports its position. The matches are dropped when the notes change and
// found again at the next step. The selection that a step or a search left is remembered, so that
// a selection made elsewhere makes stepping start from that note instead.
MatchStepper::MatchStepper(NoteStore& store, QMainWindow& window, std::function<void()> search)
    : QObject(&window), store_(store), window_(window), search_(std::move(search)) {}

void MatchStepper::searched(const std::string& needle) {
    needle_ = needle;
    findMatches();
    current_ = matches_.empty() ? -1 : static_cast<int>(matches_.size()) - 1;
    stepSelection_ = store_.titles().selected();
}

void MatchStepper::findMatches() {
    matches_ = *RecordsHolding(store_.records().lines(), needle_, [] { return false; });
}

// Needs at least one match, since it divides by the count; step() makes sure of that. Adding count
// - 1 steps back without going below zero: with 3 matches, from index 0, (0 + 2) % 3 gives 2.
std::size_t MatchStepper::nextMatch(bool forward) const {
    const std::size_t count = matches_.size();
    if (current_ >= 0 && store_.titles().selected() == stepSelection_)
        return (static_cast<std::size_t>(current_) + (forward ? 1 : count - 1)) % count;
    // From the note on view: the last record of the selected title, as it is shown.
    const int position = store_.titles().selected();
    const long from = store_.recordAt(position, NoteStore::RecordOf::Shown);
    if (forward) {
        // The first match past the note on view, wrapping to 0. With matches 2, 5, 9 and record 5
        // on view, forward gives index 2 and backward index 0.
        const auto after =
            std::upper_bound(matches_.begin(), matches_.end(), from,
                             [](long record, std::uint32_t m) { return record < m; });
        return after == matches_.end() ? 0 : static_cast<std::size_t>(after - matches_.begin());
    }
    const auto before = std::lower_bound(matches_.begin(), matches_.end(), from,
                                         [](std::uint32_t m, long record) { return m < record; });
    return before == matches_.begin() ? count - 1
                                      : static_cast<std::size_t>(before - matches_.begin()) - 1;
}

void MatchStepper::step(bool forward) {
    if (!needle_.empty() && matches_.empty())
        findMatches();
    // Nothing to step through: the search asks for another text.
    if (matches_.empty()) {
        search_();
        return;
    }
    const std::size_t next = nextMatch(forward);
    current_ = static_cast<int>(next);
    // ShowNote can change the selection; the flag keeps selectionChanged() from taking that for a
    // move by the user.
    stepping_ = true;
    store_.ShowNote(FieldView(store_.records()[static_cast<int>(matches_[next])], 1));
    stepping_ = false;
    stepSelection_ = store_.titles().selected();
    StatusMessage::of(window_).show(tr("Match %1 of %2").arg(next + 1).arg(matches_.size()));
}

void MatchStepper::selectionChanged() {
    if (stepping_ || stepSelection_ == -2)
        return;
    if (store_.titles().selected() != stepSelection_) {
        stepSelection_ = -2;
        StatusMessage::of(window_).clear();
    }
}
