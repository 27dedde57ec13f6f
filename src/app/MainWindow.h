// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BusyFeedback.h"
#include "Collator.h"
#include "Database.h"
#include "Dialogs.h"
#include "NoteStore.h"
#include "NotesSession.h"
#include "ShellOpener.h"
#include "TextFile.h"
#include "WorkLimits.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class DatabaseWatcher;
class TCommander;
class SearchDialog;
class SettingsDialog;
class AboutBox;
class MatchStepper;
class TitleFilter;
class TitleListModel;
class TrayIcon;

// The main window: the title list and viewer, the edit page, the toolbar and the status bar.
class MainWindow : public QMainWindow, private NoteViews, private SessionPrompts, private NoteEditor {
    Q_OBJECT

public:
    // startRead: the start database, read ahead while the window is made (none: read at start).
    MainWindow(Dialogs& dialogs, std::unique_ptr<Collator> collator, ShellOpener& shell,
               FileOps& files, std::unique_ptr<ReadAhead> startRead = {}, QWidget* parent = nullptr);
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
    bool startHidden() const { return StartHidden; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The folder of the default database, the settings file and the export file, with "/".
    std::string BaseDir;
    // Set once the start-up hide into the notification area has been done.
    bool StartHidden = false;

    // Gives the settings dialog's look to the title list, the viewer and the editors.
    void ApplyAppearance();

    FileDialog OpenDialog1;
    FileDialog SaveDialog1;
    FileDialog MergeDialog1;
    // Opens the export file.
    TCommander* Commander1 = nullptr;

    WorkLimits limits_;

    // The search box, the settings dialog and the about box: created hidden with the window.
    SearchDialog& searchDialog() { return *searchDialog_; }
    SettingsDialog& settingsDialog() { return *settingsDialog_; }
    AboutBox& aboutBox() { return *aboutBox_; }

    // Browse mode and edit mode: the edit page disables the six browse-only buttons.
    void EnterEditMode(bool buttonsFirst);
    void LeaveEditMode();
    bool inEditMode() const;

    QToolBar* Toolbar971 = nullptr;
    QToolButton* ToolbarButton973 = nullptr;  // New (menu)
    QToolButton* ToolbarButton975 = nullptr;  // Open a database
    QToolButton* ToolbarButton976 = nullptr;  // Modify the selected note
    QToolButton* ToolbarButton974 = nullptr;  // Save the database
    QToolButton* ToolbarButton9711 = nullptr; // Delete the selected note
    QToolButton* ToolbarButton9710 = nullptr; // Search
    QToolButton* ToolbarButton979 = nullptr;  // Settings
    QToolButton* ToolbarButton978 = nullptr;  // Allways on top
    QToolButton* ToolbarButton9712 = nullptr; // Export to notepad
    QToolButton* ToolbarButton971 = nullptr;  // Print
    QToolButton* ToolbarButton977 = nullptr;  // About
    QToolButton* ToolbarButton972 = nullptr;  // Exit
    QMenu* PopupMenu1 = nullptr;
    QAction* New1 = nullptr;
    QAction* NewFile1 = nullptr;
    QAction* MergeFile1 = nullptr; // "Merge a database..."

    QStackedWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    // The title list and the viewer, side by side; the list starts 185 pixels wide.
    QSplitter* Splitter1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QListView* ListBox2 = nullptr;
    // Filters the title list as it is typed into: hidden until Ctrl+L.
    QLineEdit* FilterEdit = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr; // holds the save image for a new note
    QToolButton* SpeedButton4 = nullptr; // holds the save image for a modification
    QPlainTextEdit* Memo2 = nullptr;
    QLabel* StatusPanel[3] = {};
    TrayIcon* CoolTrayIcon1 = nullptr;


    void setViewerText(std::string_view text) override;
    void setTitleEditorText(std::string_view text) override;
    void setBodyEditorText(std::string_view text) override;
    void setStatusText(int panel, std::string_view text) override;
    void setDatabaseFile(std::string_view path, std::string_view name) override;
    void setRecordCounter(int selected, int count) override;
    void setTextEncoding(TextEncoding encoding) override;

    void FormCreate();
    void FormActivate();
    bool FormClose();
    void FormPaint();
    void ComboBox1Change();

    // Note commands.
    void New1Click();
    void ToolbarButton976Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ToolbarButton9711Click();

    // Database commands.
    void ToolbarButton975Click();
    void ToolbarButton974Click();
    void NewFile1Click();
    void MergeFile1Click();
    void ToolbarButton972Click();

    int ask(const SessionQuestion& question) override;
    std::optional<std::string> chooseFile(FileChoice which, const std::string& suggestion) override;
    void showFailure(std::exception_ptr failure) override;
    std::unique_ptr<BusyWork> busy(const std::string& message, long long notes) override;
    void status(const std::string& message) override;
    void follow(const std::string& path) override;
    void databaseChanged();
    void afterCommand();
    bool writing() const override;
    bool saveNote() override;
    void discardNote() override;
    void restoreDraft(const JournalDraft& draft) override;
    void showSaveButtonFor(bool modification);
    void keepDraft();

    bool confirm(const QString& text);
    BusyFeedback busyWith(const QString& message);

    void ToolbarButton979Click();

    // Search.
    void ToolbarButton9710Click();

    // Notification area and always on top.
    void CoolTrayIcon1Click();
    void ToolbarButton978Click();

    // Output commands.
    void ToolbarButton9712Click();
    void ToolbarButton971Click();

    void ToolbarButton977Click();

    void createToolbar();
    void createPages();
    void createStatusBar();
    void connectHandlers();
    void createShortcuts();
    void createDialogs(ShellOpener& shell);
    bool warn(const QString& text);
    bool isEditable(std::string_view record) const;
    int selectedRecord() const;
    QToolButton* addToolButton(QToolButton* button, const QString& hint);
    void setBrowseButtonsEnabled(bool enabled);
    void followTitleSelection();
    void showProgramSelection(int row);
    // After New, Modify or Delete: the filter and the search's matches follow the notes.
    void notesChanged();
    void markViewer();
    template <class Handler> bool guarded(Handler&& handler);

    Dialogs& dialogs_;
    NoteStore store_;
    NotesSession session_;
    std::unique_ptr<ReadAhead> startRead_;
    TitleListModel* titleModel_ = nullptr;
    TitleFilter* titleFilter_ = nullptr;
    MatchStepper* matchStepper_ = nullptr;
    SearchDialog* searchDialog_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    bool activated_ = false;
    int editIndex_ = -1;
    // Commands running, and a close asked for meanwhile.
    int commandDepth_ = 0;
    bool closing_ = false;
    bool closeWaiting_ = false;
    // Follows the current database; a change it tells of waits while a command runs or a note
    // is being edited.
    DatabaseWatcher* watcher_ = nullptr;
    bool changeWaiting_ = false;
    // Two seconds after the last key the note being written goes to the journal.
    QTimer* draftTimer_ = nullptr;
    bool selectingTitle_ = false;
    // The printer and its settings, kept from one print to the next once chosen.
    std::unique_ptr<QPrinter> printer_;
};
