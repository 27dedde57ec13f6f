// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteStore.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QMainWindow;

// F3 and Shift+F3: after a search, shows the next or the previous note that the search's text
// finds, in record order and wrapping, and says in the status bar which match it is ("Match K
// of N") until the selection changes otherwise.
class MatchStepper : public QObject {
    Q_OBJECT

public:
    // search: the search command, which runs instead before any search.
    MatchStepper(NoteStore& store, QMainWindow& window, std::function<void()> search);

    // After a search for needle (trimmed, upper case): its last match, if any, is on view.
    void searched(const std::string& needle);
    // The search's text, empty before any search.
    const std::string& needle() const { return needle_; }
    // Shows the next match (forward) or the previous one; the search when there is none.
    void step(bool forward);
    // The notes changed: the matches are found again at the next step.
    void listsChanged() { matches_.clear(), current_ = -1; }
    // Called when the selection changes: a change that the last step didn't make ends its
    // message.
    void selectionChanged();

private:
    void findMatches();
    // The match to show next, after or before the note selected when the selection isn't the
    // one the last step made.
    std::size_t nextMatch(bool forward) const;

    NoteStore& store_;
    QMainWindow& window_;
    std::function<void()> search_;
    std::string needle_;
    // The records that hold the needle, in record order, and the one shown of them, or -1.
    std::vector<std::uint32_t> matches_;
    int current_ = -1;
    bool stepping_ = false;
    // The selection that the last step made, while its message is shown.
    int stepSelection_ = -2;
};
