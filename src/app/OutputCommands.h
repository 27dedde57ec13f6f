// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkLimits.h"

#include <QObject>

#include <memory>
#include <string>

class CommandGate;
class Dialogs;
class NoteStore;
class QMainWindow;
class QPrinter;
class QWidget;
class ShellOpener;
class TCommander;

// Export to notepad and Print: every note, to the export file in the base folder and opened
// there, or to a printer in the viewer's font.
class OutputCommands : public QObject {
    Q_OBJECT

public:
    OutputCommands(NoteStore& store, Dialogs& dialogs, ShellOpener& shell, CommandGate& gate,
                   QMainWindow& window, const WorkLimits& limits);
    ~OutputCommands() override;

    void exportNotes(const std::string& baseDir);
    // viewer: the font the notes are printed in.
    void print(const QWidget& viewer);

private:
    NoteStore& store_;
    Dialogs& dialogs_;
    CommandGate& gate_;
    QMainWindow& window_;
    const WorkLimits& limits_;
    // Opens the export file.
    TCommander* opener_;
    // The printer and its settings, kept from one print to the next once chosen.
    std::unique_ptr<QPrinter> printer_;
};
