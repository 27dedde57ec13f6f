// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Collator.h"
#include "Database.h"
#include "NoteStore.h"
#include "NotesSession.h"
#include "TextFile.h"
#include "WindowPrompts.h"
#include "WorkLimits.h"

#include <QMainWindow>

#include <memory>

class AboutBox;
class BrowsePage;
class CommandActions;
class CommandGate;
class Dialogs;
class EditPage;
class FindController;
class HistoryCommands;
class OutputCommands;
class OutsideRequests;
class QLabel;
class QStackedWidget;
class SearchDialog;
class SettingsDialog;
class ShellOpener;
class TrayIcon;

// The main window: a shell that builds the toolbar, the browse and edit pages and the status
// bar, and hands each command to its owner.
class MainWindow : public QMainWindow, private NoteViews {
    Q_OBJECT

public:
    // startRead: the start database, read ahead while the window is made (none: read at start).
    MainWindow(Dialogs& dialogs, std::unique_ptr<Collator> collator, ShellOpener& shell,
               FileOps& files, std::unique_ptr<ReadAhead> startRead = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The notes, and the open database: its file and every decision of opening, saving and
    // closing.
    NoteStore& store() { return store_; }
    NotesSession& session() { return session_; }

    // The desktop session ends, or the system asks the program to end: nothing may be asked.
    void endWithoutQuestions();

    // From how many notes work shows that it is busy, and from how many pages a print asks.
    void setWorkLimits(const WorkLimits& limits) { limits_ = limits; }

    // Whether the start-up hide into the notification area has been done.
    bool startHidden() const { return startHidden_; }

    // The window shown, un-minimised, out of the notification area and active.
    void bringForward();
    // Brought forward on a new note's edit page; a note being written or a command's dialog
    // stays as it is.
    void startNewNote();
    // What another Jotwell of this folder asks.
    OutsideRequests& outsideRequests() { return *outside_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setViewerText(std::string_view text) override;
    void setTitleEditorText(std::string_view text) override;
    void setBodyEditorText(std::string_view text) override;
    void setStatusText(int panel, std::string_view text) override;
    void setDatabaseFile(std::string_view path, std::string_view name) override;
    void setRecordCounter(int selected, int count) override;
    void setTimeStamp(std::string_view stamp) override;
    void setNoDatabaseFile() override;
    void setTextEncoding(TextEncoding encoding) override;
    void setUndoable(bool undo, bool redo) override;
    void notesChanging() override;

    void createStatusBar();
    void createTrayMenu();
    void connectCommands();
    void enterEditMode(bool commandsFirst);
    void leaveEditMode();
    void readSettings();
    void applyAppearance();
    void showSettings();

    Dialogs& dialogs_;
    WorkLimits limits_;
    NoteStore store_;
    CommandGate* gate_;
    EditPage* editPage_;
    WindowPrompts prompts_;
    NotesSession session_;
    std::unique_ptr<ReadAhead> startRead_;
    CommandActions* commands_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    BrowsePage* browsePage_ = nullptr;
    FindController* find_ = nullptr;
    OutputCommands* output_ = nullptr;
    HistoryCommands* history_ = nullptr;
    std::unique_ptr<OutsideRequests> outside_;
    QLabel* panels_[3] = {};
    TrayIcon* tray_ = nullptr;
    SearchDialog* searchDialog_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    // The settings are read at the first activation, and the start-up hide into the
    // notification area happens once a run.
    bool activated_ = false;
    bool startHidden_ = false;
};
