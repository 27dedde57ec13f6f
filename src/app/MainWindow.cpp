// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "AboutBox.h"
#include "BrowsePage.h"
#include "CentreOnScreen.h"
#include "CommandActions.h"
#include "CommandGate.h"
#include "DatabaseWatcher.h"
#include "EditPage.h"
#include "FindController.h"
#include "HistoryCommands.h"
#include "HistorySettings.h"
#include "MessageText.h"
#include "ObjectNames.h"
#include "OutputCommands.h"
#include "OutsideRequests.h"
#include "ProgramIdentity.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "StartFolder.h"
#include "StatusBarPanel.h"
#include "TextCodec.h"
#include "TitleFilter.h"
#include "TitleListModel.h"
#include "TrayIcon.h"
#include "WidgetLook.h"
#include "WindowFont.h"
#include "WindowOnTop.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

// Builds the window with its browse and edit pages, dialogs and command owners, and joins them by
// signals, leaving most of the work to them. Actions go out to the edit page, the session, or the
// finding, output and history commands; the notes' texts and states come back through the set
// methods, which fill the viewer, the editors and the status bar. The edit page's opening and
// closing switch the pages and the commands together. The session starts last in the constructor,
// and the settings are read only when the window first becomes active.
MainWindow::MainWindow(Dialogs& dialogs, std::unique_ptr<Collator> collator, ShellOpener& shell,
                       FileOps& files, std::unique_ptr<ReadAhead> startRead, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), store_(*this, std::move(collator)),
      gate_(new CommandGate(dialogs, *this, [this] { return editPage_->editing(); })),
      editPage_(new EditPage(store_, dialogs, *gate_, this)), prompts_(dialogs, *this, limits_),
      session_(store_, prompts_, *editPage_, files), startRead_(std::move(startRead)) {
    setWindowTitle(tr("Jotwell ( Tamsel Edition )"));
    setWindowIcon(AppIcon());
    setBackgroundRole(QPalette::Button);
    UseWindowFont(*this);
    commands_ = new CommandActions(*this);
    pages_ = new QStackedWidget(this);
    setCentralWidget(pages_);
    browsePage_ = new BrowsePage(store_, *gate_, pages_);
    pages_->addWidget(browsePage_);
    pages_->addWidget(editPage_);
    commands_->addTitleListKeys(browsePage_->titleList());
    commands_->addTitleListMenu(browsePage_->titleList());
    createStatusBar();
    searchDialog_ = new SearchDialog(this);
    settingsDialog_ = new SettingsDialog(dialogs_, this);
    aboutBox_ = new AboutBox(shell, this);
    find_ = new FindController(store_, *browsePage_, *searchDialog_, dialogs_, *gate_, *this,
                               limits_, (*commands_)[CommandActions::Search]);
    output_ = new OutputCommands(store_, dialogs_, shell, *gate_, *this, limits_);
    history_ = new HistoryCommands(store_, session_, dialogs_, *gate_, *this);
    outside_ = std::make_unique<OutsideRequests>(
        store_, session_, *gate_, *find_, prompts_,
        OutsideRequests::Window{[this] { bringForward(); }, [this] { startNewNote(); }});
    tray_ = new TrayIcon(this);
    tray_->Hint = QStringLiteral("Jotwell");
    tray_->Icon = windowIcon();
    tray_->MinimizeToTray = true;
    createTrayMenu();
    connectCommands();
    NameObjects({{this, "Form1"},
                 {pages_, "PageControl1"},
                 {tray_, "CoolTrayIcon1"},
                 {searchDialog_, "Form2"},
                 {settingsDialog_, "Form3"},
                 {aboutBox_, "Form4"}});

    setMinimumSize(543, 259);
    resize(543, 259);
    CentreOnScreen(*this);

    // Before the notes: a note recovered at the start opens the edit page.
    pages_->setCurrentWidget(browsePage_);
    // Set before the start, so that the limits hold from the session's first work on.
    session_.setHistoryLimits(LoadHistoryLimits());
    // Needs everything above: the session's start fills the viewer, the title list and the panels
    // through this window's methods. startRead_ is given away here and is empty afterwards.
    session_.start(StartBaseDir(), std::move(startRead_));
}

// The filter's thread and the title list's model use the notes: they go while the store is
// still there, not with the other children after the members.
MainWindow::~MainWindow() {
    // The finder goes before the page, since its filter was built on the page's title list and
    // field. Deleting a child takes it off its parent, so neither is deleted twice.
    delete find_;
    delete browsePage_;
}

void MainWindow::createStatusBar() {
    // Only marked for translation here; the tr call in the loop looks the texts up in the language
    // in use.
    static const char* const roles[] = {QT_TR_NOOP("Database file"), QT_TR_NOOP("Record counter"),
                                        QT_TR_NOOP("Time stamp")};
    // At least these widths; the last panel takes the rest of the bar. Only the file name gives
    // way, elided in the middle, when the bar is short of room.
    const int widths[] = {90, 100, 0};
    for (int panel = 0; panel < 3; ++panel) {
        auto* label = new StatusBarPanel(tr(roles[panel]), widths[panel], panel == 0, this);
        label->setFrameStyle(QFrame::Panel | (panel == 0 ? QFrame::Raised : QFrame::Sunken));
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        statusBar()->addWidget(label, panel == 2 ? 1 : 0);
        // The index is the panel number that setStatusText takes: 0 file, 1 counter, 2 time stamp.
        panels_[panel] = label;
    }
    statusBar()->setFixedHeight(19);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
}

// The notification-area icon's menu: the ways in that need no window first.
void MainWindow::createTrayMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TrayMenu"));
    menu->addAction(tr("New note"), this, &MainWindow::startNewNote);
    menu->addAction(tr("Search..."), this, [this] {
        bringForward();
        (*commands_)[CommandActions::Search].trigger();
    });
    menu->addAction(tr("Show Jotwell"), this, &MainWindow::bringForward);
    menu->addSeparator();
    menu->addAction(tr("Exit"), this, [this] {
        // Any question about unsaved notes comes over the window.
        bringForward();
        // Goes through closeEvent like any other closing, so the window stays open when that
        // refuses.
        close();
    });
    tray_->setMenu(menu);
}

void MainWindow::bringForward() {
    // The window comes back before the icon goes, so that there is no moment with neither to be
    // reached by.
    tray_->RestoreFromTray();
    tray_->setIconVisible(false);
}

void MainWindow::startNewNote() {
    bringForward();
    // While a note is being written or a command runs, the window only comes forward; a new note
    // would get in the way of what is under way.
    if (!editPage_->editing() && !gate_->running())
        (*commands_)[CommandActions::NewNote].trigger();
}

// Each command goes to its owner; the database commands run through the gate.
void MainWindow::connectCommands() {
    const CommandActions& c = *commands_;
    auto on = [this](QAction& action, auto command) {
        connect(&action, &QAction::triggered, this, command);
    };
    // Makes a slot out of a session method, run through the gate. The method pointer is copied,
    // because the slot is called long after this function has returned.
    auto session = [this](void (NotesSession::*command)()) {
        return [this, command] { gate_->run([&] { (session_.*command)(); }); };
    };
    // The edit page, the finder, the output and the history commands were given the gate
    // themselves, so their calls aren't wrapped in it here.
    on(c[CommandActions::NewNote], [this] { editPage_->newNote(); });
    on(c[CommandActions::NewDatabase], session(&NotesSession::newDatabase));
    on(c[CommandActions::MergeDatabase], session(&NotesSession::mergeDatabase));
    on(c[CommandActions::Open], session(&NotesSession::open));
    on(c[CommandActions::Save], session(&NotesSession::save));
    on(c[CommandActions::Modify], [this] { editPage_->modifyNote(); });
    on(c[CommandActions::Delete],
       [this] { editPage_->deleteNote(browsePage_->viewer(), browsePage_->titles()); });
    on(c[CommandActions::Undo], [this] { editPage_->undo(); });
    on(c[CommandActions::Redo], [this] { editPage_->redo(); });
    on(c[CommandActions::Search], [this] { find_->search(); });
    on(c[CommandActions::Settings], &MainWindow::showSettings);
    on(c[CommandActions::Export], [this] { output_->exportNotes(session_.baseDir()); });
    on(c[CommandActions::Print], [this] { output_->print(browsePage_->viewer()); });
    on(c[CommandActions::About], [this] { aboutBox_->exec(); });
    on(c[CommandActions::Exit], &QWidget::close);
    on(c[CommandActions::DeletedNotes], [this] { history_->showDeletedNotes(); });
    on(c[CommandActions::History], [this] { history_->showNoteHistory(); });
    // toggled carries the new state and also comes when the action is checked from code, which
    // triggered doesn't.
    connect(&c[CommandActions::OnTop], &QAction::toggled, this,
            [this](bool onTop) { SetWindowOnTop(this, onTop); });

    connect(editPage_, &EditPage::opening, this, &MainWindow::enterEditMode);
    connect(editPage_, &EditPage::closing, this, &MainWindow::leaveEditMode);
    // The counterpart of notesChanging, which comes to this window directly and not by a signal.
    connect(editPage_, &EditPage::notesChanged, find_, &FindController::notesChanged);
    connect(history_, &HistoryCommands::notesChanged, find_, &FindController::notesChanged);
    connect(editPage_, &EditPage::news, this,
            [this](const QString& message) { prompts_.showStatus(message); });
    // The edit page was given no session, so the draft and its end reach the journal by way of
    // these two signals.
    connect(editPage_, &EditPage::noteBeingWritten, this,
            [this](const JournalDraft& draft) { session_.noteBeingWritten(draft); });
    connect(editPage_, &EditPage::noteDropped, this, [this] { session_.noteDropped(); });
    // A change of the file isn't dealt with where it is noticed: the gate is told, and the session
    // looks at the file only once the gate says it is due, as a command of its own. So it can't
    // break into a command that is running.
    connect(&prompts_.watcher(), &DatabaseWatcher::changed, gate_, &CommandGate::databaseChanged);
    connect(gate_, &CommandGate::databaseChangeDue, this,
            [this] { gate_->run([&] { session_.fileChanged(); }); });
    // A closing that the gate put off comes back here and goes through closeEvent again.
    connect(gate_, &CommandGate::closeDue, this, &QWidget::close);
    connect(tray_, &TrayIcon::OnClick, this, &MainWindow::bringForward);
    // Logging out or shutting down: no question may hold it up.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::endWithoutQuestions);
}

void MainWindow::enterEditMode(bool commandsFirst) {
    // Both ways end with the edit page shown and the browse-only commands disabled; the flag
    // decides only which comes first.
    if (commandsFirst)
        commands_->setEditing(true);
    pages_->setCurrentWidget(editPage_);
    if (!commandsFirst)
        commands_->setEditing(true);
}

void MainWindow::leaveEditMode() {
    // The reverse of enterEditMode. The list can take the focus only once its page is shown, and
    // the gate settles last, so that whatever it starts finds the window back in browsing.
    commands_->setEditing(false);
    pages_->setCurrentWidget(browsePage_);
    browsePage_->titleList().setFocus();
    gate_->settle();
}

void MainWindow::endWithoutQuestions() {
    // The draft goes to the journal before the session ends, so that the last keys typed are in
    // it.
    editPage_->keepDraft();
    session_.sessionEnding(settingsDialog_->saveOnExit());
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow() && !activated_) {
        // Set before the settings are read: a message box opened by the reading would take the
        // activation away and give it back, and the settings would be read again.
        activated_ = true;
        readSettings();
    }
    // Leaving the window stores the draft at once, without waiting for the edit page's timer.
    if (!isActiveWindow())
        editPage_->keepDraft();
}

void MainWindow::readSettings() {
    // The settings are looked for in the session's base folder, so the session must have started.
    // When none are loaded, the look stays as it is.
    const bool settingsRead = gate_->run([&] {
        if (settingsDialog_->loadSettings(session_.baseDir())) {
            applyAppearance();
            // The first paint may have come before the settings: the start-up hide looks again.
            update();
        }
    });
    // This is the gate's answer, not loadSettings's: the list gets the focus even when the command
    // ran and found no settings.
    if (settingsRead)
        browsePage_->titleList().setFocus();
}

// Gives the settings dialog's look to the title list, the viewer and the editors.
void MainWindow::applyAppearance() {
    const Settings settings = settingsDialog_->settings();
    ApplyAppearance(settings.list, settings.editor, browsePage_->titleList(),
                    {browsePage_->viewer(), searchDialog_->textField(), editPage_->titleEditor(),
                     editPage_->bodyEditor()});
}

void MainWindow::showSettings() {
    // Handed over at each opening, so that the dialog works with the folder the session has now.
    settingsDialog_->setFolder(session_.baseDir());
    if (settingsDialog_->exec() == QDialog::Accepted)
        applyAppearance();
}

// Saves the database on the way out when the settings ask for it; otherwise asks before
// unsaved changes are dropped. A cancelled save dialog lets the window close.
void MainWindow::closeEvent(QCloseEvent* event) {
    // When the gate says no, the second half isn't evaluated, so the session asks and saves
    // nothing.
    const bool mayClose = gate_->mayCloseNow() && gate_->closeWith([&] {
        return session_.mayClose(settingsDialog_->saveOnExit());
    });
    // An event that isn't accepted keeps the window open.
    event->setAccepted(mayClose);
}

// The start-up hide, once a run, at the first paint at which "Minimize on startup" is ticked.
void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Until the option is ticked, each paint leaves here with startHidden_ still false, so the
    // repaint that readSettings asks for gets its chance.
    if (startHidden_ || !settingsDialog_->minimizeOnStartup())
        return;
    // Without a notification area the window is only minimised: no icon to come back by.
    tray_->setIconVisible(TrayIcon::available());
    // Hiding from inside a paint event would upset the painting: hide right after it.
    QTimer::singleShot(0, tray_, &TrayIcon::HideToTray);
    // Set when the hide is queued, not when it happens, or a second paint in between would queue
    // another.
    startHidden_ = true;
}

void MainWindow::setViewerText(std::string_view text) {
    browsePage_->viewer().setPlainText(ToViewerText(text, store_.encoding()));
    // The new text comes without marks, so they are made again from the needle in force.
    find_->markViewer();
}

void MainWindow::setTitleEditorText(std::string_view text) {
    editPage_->showTitle(text);
}

void MainWindow::setBodyEditorText(std::string_view text) {
    editPage_->showBody(text);
}

void MainWindow::setStatusText(int panel, std::string_view text) {
    // Panel 0 shows a file name, not the database's text.
    panels_[panel]->setText(ToShownText(text, panel == 0 ? TextEncoding::Utf8 : store_.encoding()));
    // A name given without its path must not keep the tool tip of the file before.
    if (panel == 0)
        panels_[0]->setToolTip({});
}

void MainWindow::setRecordCounter(int selected, int count) {
    const TitleListModel& titles = browsePage_->titles();
    // selected counts from 0 and the display from 1: selected 2 of 10 notes gives 3 and 10. While
    // the filter is on, the row among the titles shown and their number are passed along with the
    // full count.
    panels_[1]->setText(titles.filtered()
                            ? FilteredCounter(titles.rowOf(selected), titles.rowCount(), count)
                            : MessageText({MessageId::RecordCounter,
                                           {std::to_string(selected + 1), std::to_string(count)}}));
}

void MainWindow::setNoDatabaseFile() {
    panels_[0]->setText(MessageText({MessageId::NoFile, {}}));
    panels_[0]->setToolTip({});
}

void MainWindow::setTimeStamp(std::string_view stamp) {
    // The stamp comes in the notes' encoding, while the message takes its arguments in UTF-8,
    // hence the way through a QString.
    panels_[2]->setText(
        MessageText({MessageId::TimeStamp, {FromQt(ToShownText(stamp, store_.encoding()))}}));
}

void MainWindow::setDatabaseFile(std::string_view path, std::string_view name) {
    // This clears the tool tip of panel 0, so the path is set after it; the other way round it
    // would be lost.
    setStatusText(0, name);
    panels_[0]->setToolTip(ToQt(path));
}

void MainWindow::setTextEncoding(TextEncoding encoding) {
    // The title list keeps an encoding of its own and has to be told of a new one, while the
    // viewer and the panels ask the store each time.
    browsePage_->titles().setEncoding(encoding);
}

void MainWindow::notesChanging() {
    // The notes may change before the constructor has made the finder; there is no filter to stop
    // then.
    if (find_)
        find_->notesChanging();
}

void MainWindow::setUndoable(bool undo, bool redo) {
    commands_->setUndoable(undo, redo);
}
