// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputCommands.h"

#include "CommandGate.h"
#include "Commander.h"
#include "ExportNotes.h"
#include "NoteStore.h"
#include "NotesDocument.h"
#include "ObjectNames.h"
#include "PrinterOutput.h"
#include "StatusMessage.h"
#include "TextCodec.h"

#include <QLocale>
#include <QMainWindow>
#include <QPrinter>

// Runs the export and print commands, each inside the command gate. Export writes the records to a
// text file, reports it in the status bar and then opens the file. Print lets the user choose a
// printer, lays out pages only up to the asking limit, asks about a long document and then prints.
// The same composing function feeds both the count and the printing, so the two passes work from
// the same text.
OutputCommands::OutputCommands(NoteStore& store, Dialogs& dialogs, ShellOpener& shell,
                               CommandGate& gate, QMainWindow& window, const WorkLimits& limits)
    : QObject(&window), store_(store), dialogs_(dialogs), gate_(gate), window_(window),
      limits_(limits), opener_(new TCommander(shell, &window)) {
    NameObjects({{opener_, "Commander1"}});
}

OutputCommands::~OutputCommands() = default;

void OutputCommands::exportNotes(const std::string& baseDir) {
    gate_.run([&] {
        const std::string path = baseDir + "notes.txt";
        const int notes = store_.records().count();
        {
            // Held in its own block so that the busy state ends before the result is shown and the
            // file is opened.
            const BusyFeedback busy =
                BusyWithNotes(window_, tr("Exporting the notes..."), notes, limits_);
            ExportNotes(store_.records(), path);
        }
        // For ten seconds, in place of the panels.
        StatusMessage::of(window_).showFor(
            tr("%n notes exported to %1.", nullptr, notes).arg(ToQt(path)), 10000);
        // Set before Open() so that a failure finds its handler. It reads the path from Command
        // when it runs, not when it is set.
        opener_->OnFailed = [this](QObject*) {
            dialogs_.showMessage(&window_, MessageKind::Warning,
                                 tr("The notes were exported to %1, but no program could open it.")
                                     .arg(opener_->Command));
        };
        opener_->Command = ToQt(path);
        opener_->Open();
    });
}

void OutputCommands::print(const QWidget& viewer) {
    gate_.run([&] {
        // Made at the first print and then reused, so the dialog starts from the settings of the
        // print before. Leaving the dialog without accepting ends only this command and keeps the
        // printer.
        if (!printer_)
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!dialogs_.runPrintDialog(&window_, *printer_))
            return;
        const PrintFont font = ViewerPrintFont(viewer);
        const int notes = store_.records().count();
        const int askFrom = limits_.askFromPages;
        // Composed as it is printed: the notes document is never held whole.
        int notesComposed = 0;
        // Each call composes the notes afresh and hands the lines on through addLine. It captures
        // notesComposed by reference, so the progress callback of the printing below can read how
        // far composing has come.
        const DocumentLines document = [&](const auto& addLine) {
            ComposeNotesDocument(store_.records(), addLine,
                                 [&](int composed) { notesComposed = composed; });
        };
        std::optional<int> counted;
        {
            const BusyFeedback busy =
                BusyWithNotes(window_, tr("Laying out the pages..."), notes, limits_);
            const std::unique_ptr<Progress> layout =
                dialogs_.showProgress(&window_, tr("Laying out the pages..."), 0);
            // Laid out only as far as it takes to know whether to ask, so that printing starts
            // at once whatever the number of notes.
            counted = CountPrintedPages(
                *printer_, font, document, store_.encoding(),
                [&](int laidOut) { return layout->setValue(laidOut); }, askFrom);
        }
        // No count means that the layout gave no result, so nothing is asked or printed.
        if (!counted)
            return;
        // Counting stops at askFrom, so reaching it means at least that many pages. With askFrom
        // at 101, a count of 101 asks about more than 100 pages, while 100 pages print unasked.
        const bool longDocument = *counted >= askFrom;
        if (longDocument && !ConfirmYes(dialogs_, &window_,
                                        tr("The notes fill more than %1 pages. Print them all?")
                                            .arg(QLocale(QLocale::English).toString(askFrom - 1))))
            return;
        // A long document's pages are not all counted: its progress counts the notes printed.
        const std::unique_ptr<Progress> progress = dialogs_.showProgress(
            &window_, tr("Printing the notes..."), longDocument ? notes : *counted);
        // The value has to match the maximum given above: notes composed for a long document,
        // finished pages for a short one.
        PrintDocument(*printer_, font, document, store_.encoding(), [&](int finished) {
            return progress->setValue(longDocument ? notesComposed : finished);
        });
    });
}
