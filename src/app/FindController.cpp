// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindController.h"

#include "BrowsePage.h"
#include "CommandGate.h"
#include "MatchStepper.h"
#include "NoteStore.h"
#include "RecordLine.h"
#include "SearchDialog.h"
#include "TextCodec.h"
#include "TitleFilter.h"
#include "ViewerMarks.h"

#include <QAction>
#include <QMainWindow>

// Runs the search and the title filter and keeps the viewer's marks in step with them. The
// search's needle is kept by stepper_ and the filter's by filter_; markViewer chooses between the
// two. Selections and new lists reach the stepper by signals, but a change of the notes has to be
// announced by notesChanging before it and notesChanged after it. Searching and stepping run
// through the gate, opening the filter doesn't.
FindController::FindController(NoteStore& store, BrowsePage& browse, SearchDialog& dialog,
                               Dialogs& dialogs, CommandGate& gate, QMainWindow& window,
                               const WorkLimits& limits, QAction& search)
    : QObject(&window), store_(store), browse_(browse), dialog_(dialog), dialogs_(dialogs),
      gate_(gate), window_(window), limits_(limits),
      filter_(new TitleFilter(store, browse.titles(), browse.titleList(), browse.filterField())),
      stepper_(new MatchStepper(store, window, [&search] { search.trigger(); })) {
    connect(filter_, &TitleFilter::shown, this, &FindController::markViewer);
    connect(&browse.titles(), &TitleListModel::selectionSet, stepper_,
            &MatchStepper::selectionChanged);
    connect(&browse.titles(), &TitleListModel::replaced, stepper_, &MatchStepper::listsChanged);
    connect(&browse, &BrowsePage::titleChosen, stepper_, &MatchStepper::selectionChanged);

    // The browse page's finding keys: the filter, and stepping through the search's matches.
    auto onBrowsePage = [&browse](const QList<QKeySequence>& keys, auto command) {
        auto* action = new QAction(&browse);
        action->setShortcuts(keys);
        // The keys work only while the focus is in the browse page or one of its children, so F3
        // does nothing in the edit page.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        browse.addAction(action);
        connect(action, &QAction::triggered, &browse, command);
    };
    onBrowsePage({Qt::CTRL | Qt::Key_L}, [this] { filter_->open(); });
    onBrowsePage({Qt::Key_F3, Qt::CTRL | Qt::Key_G},
                 [this] { gate_.run([&] { stepper_->step(true); }); });
    onBrowsePage({Qt::SHIFT | Qt::Key_F3, Qt::CTRL | Qt::SHIFT | Qt::Key_G},
                 [this] { gate_.run([&] { stepper_->step(false); }); });
}

// The filter's thread reads the notes: it stops while the store is still there.
FindController::~FindController() {
    delete filter_;
}

void FindController::search() {
    gate_.run([&] {
        // The dialog's result isn't looked at: the text alone decides, and blank text ends the
        // command without a message.
        dialog_.exec();
        const std::optional<std::string> text = FromQt(dialog_.text(), store_.encoding());
        // The same needle serves the search and the stepper: "milk" becomes "MILK".
        const std::string needle = text ? UpperAscii(TrimBlanks(*text)) : std::string();
        if (text && needle.empty())
            return;
        bool found = false;
        if (text) { // text that the encoding can't hold is in no note
            const BusyFeedback busy = BusyWithNotes(window_, tr("Searching the notes..."),
                                                    store_.records().count(), limits_);
            found = store_.SearchNotes(needle);
            stepper_->searched(needle);
            // Comes after searched, since the marks are made from the stepper's needle. It is
            // needed even when nothing was found, or the viewer would keep the marks of the search
            // before.
            markViewer();
        }
        // The busy feedback ended with the block above, so it is gone before the message box
        // opens.
        if (!found)
            dialogs_.showMessage(&window_, MessageKind::Information, tr("Not found..."));
    });
}

void FindController::markViewer() {
    // A filter in force wins over an earlier search. The search's needle is in the notes' encoding
    // and is converted for the viewer.
    if (filter_->needle().empty())
        MarkMatches(browse_.viewer(), ToQt(stepper_->needle(), store_.encoding()));
    else
        MarkFoldedMatches(browse_.viewer(), filter_->needle());
}

void FindController::notesChanging() {
    // The filter's thread must not read the notes while they change; notesChanged brings the
    // filter up to date afterwards.
    filter_->stop();
}

void FindController::notesChanged() {
    filter_->listsChanged();
    stepper_->listsChanged();
}
