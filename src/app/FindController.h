// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkLimits.h"

#include <QObject>

class BrowsePage;
class CommandGate;
class Dialogs;
class MatchStepper;
class NoteStore;
class QAction;
class QMainWindow;
class SearchDialog;
class TitleFilter;

// Finding notes: the search command, F3 and Shift+F3 through its matches, the filter above the
// title list, and the marks in the viewer of whichever of them is in force.
class FindController : public QObject {
    Q_OBJECT

public:
    // search: the search command's action, which F3 runs before any search.
    FindController(NoteStore& store, BrowsePage& browse, SearchDialog& dialog, Dialogs& dialogs,
                   CommandGate& gate, QMainWindow& window, const WorkLimits& limits,
                   QAction& search);
    ~FindController() override;

    void search();
    // Marks the viewer with the filter's text while it filters, else the search's.
    void markViewer();
    // After New, Modify or Delete: the filter and the search's matches follow the notes.
    // The notes are about to change, and have changed.
    void notesChanging();
    void notesChanged();

private:
    NoteStore& store_;
    BrowsePage& browse_;
    SearchDialog& dialog_;
    Dialogs& dialogs_;
    CommandGate& gate_;
    QMainWindow& window_;
    const WorkLimits& limits_;
    TitleFilter* filter_;
    MatchStepper* stepper_;
};
