// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "BusyFeedback.h"
#include "ButtonKeys.h"
#include "CentreOnScreen.h"
#include "Commander.h"
#include "Database.h"
#include "DatabaseWatcher.h"
#include "ExportNotes.h"
#include "Guard.h"
#include "MatchStepper.h"
#include "ObjectNames.h"
#include "NotesDocument.h"
#include "PrinterOutput.h"
#include "ProgramIdentity.h"
#include "RecordLine.h"
#include "StartFolder.h"
#include "StatusBarPanel.h"
#include "StatusMessage.h"
#include "TextCodec.h"
#include "TitleFilter.h"
#include "TitleListModel.h"
#include "TitleListView.h"
#include "ToggleButton.h"
#include "TrayIcon.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "AboutBox.h"
#include "ViewerMarks.h"
#include "WidgetLook.h"
#include "WindowFont.h"
#include "WindowOnTop.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon ProgramIcon(const char* themeName, const char* file) {
    return QIcon::fromTheme(QLatin1String(themeName),
                            QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file))));
}

QPlainTextEdit* MakeTextView(QWidget* parent, const QString& name) {
    auto* view = new QPlainTextEdit(parent);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setAccessibleName(name);
    return view;
}

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, std::unique_ptr<Collator> collator, ShellOpener& shell,
               FileOps& files, std::unique_ptr<ReadAhead> startRead, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), store_(*this, std::move(collator)),
      session_(store_, *this, *this, files), startRead_(std::move(startRead)) {
    Commander1 = new TCommander(shell, this);
    setWindowTitle(QStringLiteral("Jotwell ( Tamsel Edition )"));
    setWindowIcon(AppIcon());
    setBackgroundRole(QPalette::Button);
    UseWindowFont(*this);
    createToolbar();
    createPages();
    createStatusBar();
    connectHandlers();
    createShortcuts();
    createDialogs(shell);
    watcher_ = new DatabaseWatcher(this);
    connect(watcher_, &DatabaseWatcher::changed, this, &MainWindow::databaseChanged);

    NameObjects({
        {this, "Form1"},           {PageControl1, "PageControl1"}, {TabSheet1, "TabSheet1"},
        {TabSheet2, "TabSheet2"},  {Splitter1, "Splitter1"},       {ListBox2, "ListBox2"},
        {FilterEdit, "FilterEdit"}, {Memo1, "Memo1"},              {Edit1, "Edit1"},
        {Memo2, "Memo2"},          {SpeedButton1, "SpeedButton1"}, {SpeedButton2, "SpeedButton2"},
        {SpeedButton3, "SpeedButton3"}, {SpeedButton4, "SpeedButton4"},
        {statusBar(), "StatusBar1"}, {StatusPanel[0], "StatusPanel0"},
        {StatusPanel[1], "StatusPanel1"}, {StatusPanel[2], "StatusPanel2"},
        {CoolTrayIcon1, "CoolTrayIcon1"}, {Commander1, "Commander1"},
        {searchDialog_, "Form2"},  {settingsDialog_, "Form3"},     {aboutBox_, "Form4"},
    });

    setMinimumSize(543, 259);
    resize(543, 259);
    CentreOnScreen(*this);

    FormCreate();
}

MainWindow::~MainWindow() {
    // The filter's thread reads the notes, and the model watches the store's title list: they
    // must go while the store is still there, not with the other children after the members.
    delete titleFilter_;
    delete titleModel_;
}

// A close asked for while a command runs (by the window manager or an assistive tool) waits
// until the command is done.
template <class Handler> bool MainWindow::guarded(Handler&& handler) {
    ++commandDepth_;
    const bool finished = Guard(dialogs_, this, std::forward<Handler>(handler));
    if (--commandDepth_ == 0)
        afterCommand();
    return finished;
}

// What was asked for while a command ran comes now, after it.
void MainWindow::afterCommand() {
    if (closeWaiting_) {
        closeWaiting_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    if (changeWaiting_ && !inEditMode()) {
        changeWaiting_ = false;
        QTimer::singleShot(0, this, &MainWindow::databaseChanged);
    }
}

void MainWindow::databaseChanged() {
    if (commandDepth_ > 0 || inEditMode()) {
        changeWaiting_ = true;
        return;
    }
    guarded([&] { session_.fileChanged(); });
}

QToolButton* MainWindow::addToolButton(QToolButton* button, const QString& hint) {
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(30, 22);
    Toolbar971->addWidget(button);
    return button;
}

void MainWindow::createToolbar() {
    Toolbar971 = addToolBar(QStringLiteral("Toolbar"));
    Toolbar971->setObjectName(QStringLiteral("Toolbar971"));
    Toolbar971->setMovable(false);
    Toolbar971->setFloatable(false);
    Toolbar971->setContextMenuPolicy(Qt::PreventContextMenu);
    Toolbar971->setIconSize(QSize(16, 16));
    Toolbar971->setAccessibleName(QStringLiteral("Toolbar"));
    setContextMenuPolicy(Qt::NoContextMenu);

    struct Button {
        QToolButton* MainWindow::*member;
        const char* theme;
        const char* file;
        const char* hint;
        bool separatorBefore;
        const char* name;
    };
    static const Button buttons[] = {
        {&MainWindow::ToolbarButton973, "document-new", "new", "New", false, "ToolbarButton973"},
        {&MainWindow::ToolbarButton975, "document-open", "open", "Open a database", false, "ToolbarButton975"},
        {&MainWindow::ToolbarButton976, "document-edit", "modify", "Modify the selected note", false, "ToolbarButton976"},
        {&MainWindow::ToolbarButton974, "document-save", "save-database", "Save the database", false, "ToolbarButton974"},
        {&MainWindow::ToolbarButton9711, "edit-delete", "delete", "Delete the selected note", false, "ToolbarButton9711"},
        {&MainWindow::ToolbarButton9710, "edit-find", "search", "Search", true, "ToolbarButton9710"},
        {&MainWindow::ToolbarButton979, "preferences-system", "settings", "Settings", false, "ToolbarButton979"},
        {&MainWindow::ToolbarButton978, "go-top", "on-top", "Allways on top", false, "ToolbarButton978"},
        {&MainWindow::ToolbarButton9712, "document-export", "export", "Export to notepad", true, "ToolbarButton9712"},
        {&MainWindow::ToolbarButton971, "document-print", "print", "Print", false, "ToolbarButton971"},
        {&MainWindow::ToolbarButton977, "help-about", "about", "About", true, "ToolbarButton977"},
        {&MainWindow::ToolbarButton972, "application-exit", "exit", "Exit", false, "ToolbarButton972"},
    };
    for (const Button& b : buttons) {
        if (b.separatorBefore)
            Toolbar971->addSeparator();
        // The on-top button stays down while the window is on top.
        QToolButton* button =
            addToolButton(b.member == &MainWindow::ToolbarButton978 ? new ToggleButton(Toolbar971)
                                                                : new QToolButton(Toolbar971),
                          QLatin1String(b.hint));
        button->setIcon(ProgramIcon(b.theme, b.file));
        button->setObjectName(QLatin1String(b.name));
        this->*b.member = button;
    }
    ToolbarButton9710->setFixedSize(29, 25);
    // The toolbar's own button for the buttons a narrow window can't show: named for screen
    // readers too.
    if (auto* more = Toolbar971->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More buttons"));

    PopupMenu1 = new QMenu(this);
    New1 = PopupMenu1->addAction(QStringLiteral("New note"));
    NewFile1 = PopupMenu1->addAction(QStringLiteral("New database"));
    MergeFile1 = PopupMenu1->addAction(QStringLiteral("Merge a database..."));
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    New1->setObjectName(QStringLiteral("New1"));
    NewFile1->setObjectName(QStringLiteral("NewFile1"));
    MergeFile1->setObjectName(QStringLiteral("MergeFile1"));
    ToolbarButton973->setMenu(PopupMenu1);
    ToolbarButton973->setPopupMode(QToolButton::InstantPopup);
    ToolbarButton973->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
}

void MainWindow::createPages() {
    PageControl1 = new QStackedWidget(this);
    setCentralWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    auto* browse = new QHBoxLayout(TabSheet1);
    browse->setContentsMargins(0, 0, 0, 0);
    browse->setSpacing(0);
    Splitter1 = new QSplitter(TabSheet1);
    Splitter1->setChildrenCollapsible(false);
    auto* titlePane = new QWidget(Splitter1);
    auto* titleLayout = new QVBoxLayout(titlePane);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    FilterEdit = new QLineEdit(titlePane);
    FilterEdit->setAccessibleName(QStringLiteral("Filter"));
    FilterEdit->setPlaceholderText(QStringLiteral("Filter"));
    ListBox2 = new TitleListView(titlePane);
    titleLayout->addWidget(FilterEdit);
    titleLayout->addWidget(ListBox2, 1);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox2->viewport()->setCursor(Qt::CrossCursor);
    ListBox2->setAccessibleName(QStringLiteral("Note titles"));
    titleModel_ = new TitleListModel(store_.titles(), this);
    ListBox2->setModel(titleModel_);
    connect(titleModel_, &TitleListModel::selectionSet, this, &MainWindow::showProgramSelection);
    connect(ListBox2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::followTitleSelection);
    titleFilter_ = new TitleFilter(store_, *titleModel_, *ListBox2, *FilterEdit);
    connect(titleFilter_, &TitleFilter::shown, this, &MainWindow::markViewer);
    matchStepper_ = new MatchStepper(store_, *this, [this] { ToolbarButton9710->click(); });
    connect(titleModel_, &TitleListModel::selectionSet, matchStepper_,
            &MatchStepper::selectionChanged);
    connect(titleModel_, &TitleListModel::replaced, matchStepper_, &MatchStepper::listsChanged);
    Memo1 = MakeTextView(Splitter1, QStringLiteral("Note"));
    Memo1->setReadOnly(true);
    Splitter1->addWidget(titlePane);
    Splitter1->addWidget(Memo1);
    // A wider window widens the viewer; the list keeps the width it was given.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({185, 543 - 185});
    browse->addWidget(Splitter1);

    TabSheet2 = new QWidget(PageControl1);
    auto* edit = new QVBoxLayout(TabSheet2);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setSpacing(0);
    auto* bar = new QWidget(TabSheet2);
    bar->setFixedHeight(31);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    barLayout->setSpacing(4);
    Edit1 = new QLineEdit(bar);
    Edit1->setFixedWidth(231);
    Edit1->setAccessibleName(QStringLiteral("Title"));
    auto makeSpeedButton = [bar](int width, const QString& icon) {
        auto* button = new QToolButton(bar);
        button->setAutoRaise(true);
        button->setFixedSize(width, 22);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(icon));
        return button;
    };
    SpeedButton1 = makeSpeedButton(38, {});
    SpeedButton2 = makeSpeedButton(30, QStringLiteral(":/icons/cancel.svg"));
    SpeedButton2->setToolTip(QStringLiteral("Cancel"));
    SpeedButton2->setAccessibleName(QStringLiteral("Cancel"));
    SpeedButton3 = makeSpeedButton(38, QStringLiteral(":/icons/save-note.svg"));
    SpeedButton4 = makeSpeedButton(38, QStringLiteral(":/icons/modify-note.svg"));
    SpeedButton3->hide();
    SpeedButton4->hide();
    // Named before any command names it: screen readers list hidden controls too.
    SpeedButton1->setAccessibleName(QStringLiteral("Save Note"));
    SpeedButton3->setAccessibleName(QStringLiteral("Picture for saving a new note"));
    SpeedButton4->setAccessibleName(QStringLiteral("Picture for saving a modified note"));
    barLayout->addWidget(Edit1);
    barLayout->addWidget(SpeedButton1);
    barLayout->addWidget(SpeedButton2);
    barLayout->addStretch(1);
    Memo2 = MakeTextView(TabSheet2, QStringLiteral("Note text"));
    edit->addWidget(bar);
    edit->addWidget(Memo2, 1);

    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(TabSheet2);
}

void MainWindow::createStatusBar() {
    static const char* const roles[] = {"Database file", "Record counter", "Time stamp"};
    // At least these widths; the last panel takes the rest of the bar. Only the file name gives
    // way, elided in the middle, when the bar is short of room.
    const int widths[] = {90, 100, 0};
    for (int panel = 0; panel < 3; ++panel) {
        auto* label =
            new StatusBarPanel(QLatin1String(roles[panel]), widths[panel], panel == 0, this);
        label->setFrameStyle(QFrame::Panel | (panel == 0 ? QFrame::Raised : QFrame::Sunken));
        statusBar()->addWidget(label, panel == 2 ? 1 : 0);
        StatusPanel[panel] = label;
    }
    statusBar()->setFixedHeight(19);
}

void MainWindow::connectHandlers() {
    auto on = [this](QToolButton* button, void (MainWindow::*handler)()) {
        connect(button, &QToolButton::clicked, this, handler);
    };
    connect(New1, &QAction::triggered, this, &MainWindow::New1Click);
    connect(NewFile1, &QAction::triggered, this, &MainWindow::NewFile1Click);
    connect(MergeFile1, &QAction::triggered, this, &MainWindow::MergeFile1Click);
    on(ToolbarButton975, &MainWindow::ToolbarButton975Click);
    on(ToolbarButton976, &MainWindow::ToolbarButton976Click);
    on(ToolbarButton974, &MainWindow::ToolbarButton974Click);
    on(ToolbarButton9711, &MainWindow::ToolbarButton9711Click);
    on(ToolbarButton972, &MainWindow::ToolbarButton972Click);
    on(ToolbarButton9710, &MainWindow::ToolbarButton9710Click);
    on(ToolbarButton9712, &MainWindow::ToolbarButton9712Click);
    on(ToolbarButton971, &MainWindow::ToolbarButton971Click);
    on(ToolbarButton977, &MainWindow::ToolbarButton977Click);
    on(ToolbarButton979, &MainWindow::ToolbarButton979Click);
    on(SpeedButton1, &MainWindow::SpeedButton1Click);
    on(SpeedButton2, &MainWindow::SpeedButton2Click);
    // Toggled, not clicked: assistive tools toggle the button without a click.
    connect(ToolbarButton978, &QToolButton::toggled, this, &MainWindow::ToolbarButton978Click);

    CoolTrayIcon1 = new TrayIcon(this);
    CoolTrayIcon1->Hint = QStringLiteral("Jotwell");
    CoolTrayIcon1->Icon = windowIcon();
    CoolTrayIcon1->MinimizeToTray = true;
    connect(CoolTrayIcon1, &TrayIcon::OnClick, this, &MainWindow::CoolTrayIcon1Click);

    const QString filter = QStringLiteral("Jotwell database (*.jw)");
    OpenDialog1 = {FileDialog::Open,
                   QStringLiteral("Jotwell - Load database"),
                   filter,
                   QStringLiteral("jw"),
                   {}};
    SaveDialog1 = {FileDialog::Save,
                   QStringLiteral("Jotwell - Save database"),
                   filter,
                   QStringLiteral("jw"),
                   {}};
    MergeDialog1 = {FileDialog::Open,
                    QStringLiteral("Jotwell - Merge a database"),
                    filter,
                    QStringLiteral("jw"),
                    {}};

    draftTimer_ = new QTimer(this);
    draftTimer_->setSingleShot(true);
    draftTimer_->setInterval(2000);
    connect(draftTimer_, &QTimer::timeout, this, &MainWindow::keepDraft);
    connect(Edit1, &QLineEdit::textEdited, draftTimer_, qOverload<>(&QTimer::start));
    connect(Memo2, &QPlainTextEdit::textChanged, draftTimer_, qOverload<>(&QTimer::start));
    // Logging out or shutting down: no question may hold it up.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::endWithoutQuestions);
}

// The keys of the commands. Each presses its button (or triggers its menu item), so it does all
// that the button does and works only while the button is enabled.
void MainWindow::createShortcuts() {
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    NewFile1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    MergeFile1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    for (QAction* item : {New1, NewFile1, MergeFile1}) {
        // The menu is only shown on demand: the window holds the items for their keys.
        addAction(item);
        FollowEnabled(*ToolbarButton973, *item);
    }
    const struct {
        QToolButton* button;
        QKeySequence key;
    } keys[] = {
        {ToolbarButton975, Qt::CTRL | Qt::Key_O},
        {ToolbarButton976, Qt::Key_F2},
        {ToolbarButton974, Qt::CTRL | Qt::Key_S},
        {ToolbarButton9710, Qt::CTRL | Qt::Key_F},
        {ToolbarButton979, Qt::CTRL | Qt::Key_Comma},
        {ToolbarButton978, Qt::CTRL | Qt::Key_T},
        {ToolbarButton9712, Qt::CTRL | Qt::Key_E},
        {ToolbarButton971, Qt::CTRL | Qt::Key_P},
        {ToolbarButton977, Qt::Key_F1},
        {ToolbarButton972, Qt::CTRL | Qt::Key_Q},
    };
    for (const auto& k : keys)
        AddButtonKey(*k.button, k.key, *this);
    AddButtonKeys(*ToolbarButton976, *ListBox2, {Qt::Key_Return, Qt::Key_Enter});
    AddButtonKeys(*ToolbarButton9711, *ListBox2, {Qt::Key_Delete});
    connect(ListBox2, &QListView::doubleClicked, ToolbarButton976, &QToolButton::click);

    // The browse page's finding keys: the filter, and stepping through the search's matches.
    auto onBrowsePage = [this](const QKeySequence& key, auto handler) {
        auto* shortcut = new QShortcut(key, TabSheet1, handler);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    };
    onBrowsePage(Qt::CTRL | Qt::Key_L, [this] { titleFilter_->open(); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_G)})
        onBrowsePage(key, [this] { guarded([&] { matchStepper_->step(true); }); });
    for (const QKeySequence& key :
         {QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)})
        onBrowsePage(key, [this] { guarded([&] { matchStepper_->step(false); }); });

    // The edit page's keys live while the page is shown.
    AddButtonKey(*SpeedButton1, Qt::CTRL | Qt::Key_Return, *TabSheet2);
    AddButtonKey(*SpeedButton1, Qt::CTRL | Qt::Key_Enter, *TabSheet2);
    AddButtonKey(*SpeedButton2, Qt::Key_Escape, *TabSheet2);
}

void MainWindow::createDialogs(ShellOpener& shell) {
    searchDialog_ = new SearchDialog(this);
    settingsDialog_ = new SettingsDialog(dialogs_, this);
    aboutBox_ = new AboutBox(shell, this);
}

void MainWindow::FormCreate() {
    BaseDir = StartBaseDir();
    // Before the notes: a note recovered at the start opens the edit page.
    PageControl1->setCurrentWidget(TabSheet1);
    session_.start(BaseDir, std::move(startRead_));
    StartHidden = false;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow() && !activated_) {
        activated_ = true;
        FormActivate();
    }
    if (!isActiveWindow())
        keepDraft();
}

void MainWindow::FormActivate() {
    const bool settingsRead = guarded([&] {
        if (settingsDialog_->loadSettings(BaseDir)) {
            ApplyAppearance();
            // The first paint may have come before the settings: the start-up hide looks again.
            update();
        }
    });
    if (settingsRead)
        ListBox2->setFocus();
}

void MainWindow::ApplyAppearance() {
    const Settings settings = settingsDialog_->settings();
    ::ApplyAppearance(settings.list, settings.editor, *ListBox2,
                      {*Memo1, searchDialog_->textField(), *Edit1, *Memo2});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (commandDepth_ > 0) {
        // A close asked for during the close's own questions is that close.
        closeWaiting_ = !closing_;
        event->ignore();
        return;
    }
    closing_ = true;
    const bool mayClose = FormClose();
    closing_ = false;
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// Saves the database on the way out when the settings ask for it; otherwise asks before
// unsaved changes are dropped. A cancelled save dialog lets the window close.
bool MainWindow::FormClose() {
    bool mayClose = false;
    guarded([&] { mayClose = session_.mayClose(settingsDialog_->saveOnExit()); });
    return mayClose;
}

void MainWindow::followTitleSelection() {
    if (selectingTitle_ || titleModel_->isChanging())
        return;
    const QModelIndexList rows = ListBox2->selectionModel()->selectedRows();
    store_.titles().select(rows.isEmpty() ? -1 : titleModel_->positionOf(rows.first().row()));
    matchStepper_->selectionChanged();
    ComboBox1Change();
}

void MainWindow::ComboBox1Change() {
    guarded([&] {
        const int position = store_.titles().selected();
        if (position >= 0)
            store_.ShowNote(std::string(store_.titles()[position]));
    });
}

void MainWindow::showProgramSelection(int row) {
    selectingTitle_ = true;
    QItemSelectionModel* selection = ListBox2->selectionModel();
    if (row < 0) {
        selection->clearSelection();
    } else {
        const QModelIndex index = titleModel_->index(row);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        ListBox2->scrollTo(index);
    }
    selectingTitle_ = false;
}

void MainWindow::setBrowseButtonsEnabled(bool enabled) {
    for (QToolButton* button : {ToolbarButton973, ToolbarButton975, ToolbarButton976,
                                ToolbarButton974, ToolbarButton9711, ToolbarButton9710})
        button->setEnabled(enabled);
}

void MainWindow::EnterEditMode(bool buttonsFirst) {
    // What the editors hold now is no one's work yet.
    Edit1->setModified(false);
    Memo2->document()->setModified(false);
    if (buttonsFirst)
        setBrowseButtonsEnabled(false);
    PageControl1->setCurrentWidget(TabSheet2);
    if (!buttonsFirst)
        setBrowseButtonsEnabled(false);
}

void MainWindow::LeaveEditMode() {
    setBrowseButtonsEnabled(true);
    PageControl1->setCurrentWidget(TabSheet1);
    ListBox2->setFocus();
    if (commandDepth_ == 0)
        afterCommand();
}

bool MainWindow::inEditMode() const {
    return PageControl1->currentWidget() == TabSheet2;
}

void MainWindow::setViewerText(std::string_view text) {
    Memo1->setPlainText(ToViewerText(text, store_.encoding()));
    markViewer();
}

// The filter's text while it filters, else the search's.
void MainWindow::markViewer() {
    const std::string& marked =
        titleFilter_->needle().empty() ? matchStepper_->needle() : titleFilter_->needle();
    MarkMatches(*Memo1, ToQt(marked, store_.encoding()));
}

void MainWindow::setTitleEditorText(std::string_view text) {
    Edit1->setText(ToQt(text, store_.encoding()));
}

void MainWindow::setBodyEditorText(std::string_view text) {
    Memo2->setPlainText(ToEditorText(text, store_.encoding()));
}

void MainWindow::setStatusText(int panel, std::string_view text) {
    // Panel 0 shows a file name, not the database's text.
    StatusPanel[panel]->setText(
        ToShownText(text, panel == 0 ? TextEncoding::Utf8 : store_.encoding()));
    if (panel == 0)
        StatusPanel[0]->setToolTip({});
}

void MainWindow::setRecordCounter(int selected, int count) {
    if (titleModel_->filtered())
        setStatusText(
            1, FilteredCounter(titleModel_->rowOf(selected), titleModel_->rowCount(), count));
    else
        NoteViews::setRecordCounter(selected, count);
}

void MainWindow::notesChanged() {
    titleFilter_->listsChanged();
    matchStepper_->listsChanged();
}

void MainWindow::setDatabaseFile(std::string_view path, std::string_view name) {
    setStatusText(0, name);
    StatusPanel[0]->setToolTip(ToQt(path));
}

void MainWindow::setTextEncoding(TextEncoding encoding) {
    titleModel_->setEncoding(encoding);
}

bool MainWindow::warn(const QString& text) {
    dialogs_.showMessage(this, MessageKind::Warning, text);
    return false;
}

// The save button of the edit page shows what it will do.
void MainWindow::showSaveButtonFor(bool modification) {
    const QString hint = modification ? QStringLiteral("Modify Note") : QStringLiteral("Save Note");
    SpeedButton1->setIcon((modification ? SpeedButton4 : SpeedButton3)->icon());
    SpeedButton1->setToolTip(hint);
    SpeedButton1->setAccessibleName(hint);
}

void MainWindow::New1Click() {
    showSaveButtonFor(false);
    Edit1->clear();
    Memo2->clear();
    editIndex_ = -1;
    EnterEditMode(false);
    Edit1->setFocus();
}

void MainWindow::ToolbarButton976Click() {
    guarded([&] {
        const int position = store_.titles().selected();
        const int record = selectedRecord();
        if (record < 0)
            return;
        if (!isEditable(store_.records()[record])) {
            warn("This note is too long to be edited here; it stays as it is.");
            return;
        }
        showSaveButtonFor(true);
        editIndex_ = store_.LoadNoteIntoEditor(std::string(store_.titles()[position]));
        EnterEditMode(true);
    });
}

void MainWindow::SpeedButton1Click() {
    saveNote();
}

// The edit page's note goes to the lists; false when it is refused and the page stays.
bool MainWindow::saveNote() {
    bool saved = false;
    guarded([&] {
        const QString typedBody = EditorText(*Memo2);
        const std::optional<std::string> heldTitle = FromQt(Edit1->text(), store_.encoding());
        const std::optional<std::string> heldBody = FromQt(typedBody, store_.encoding());
        // A text that the encoding can't hold has more than blanks in it.
        if ((heldTitle && TrimBlanks(*heldTitle).empty()) ||
            (heldBody && TrimBlanks(*heldBody).empty()))
            return warn("You must fill the title and the body fields!!!");
        if (!heldTitle || !heldBody)
            return warn(NotHeldWarning(Edit1->text() + typedBody, store_.encoding()));
        const std::string& title = *heldTitle;
        const std::string& body = *heldBody;
        // These would split or cut the record line when the file is read again.
        if (!IsStorableNote(title, body))
            return warn("The title and the body can't hold \"~\", Ctrl-Z or a lone carriage "
                        "return!!!");
        const int position = store_.titles().selected();
        if (editIndex_ == -1) {
            if (store_.IsDuplicateTitle(title))
                return warn("This note allready exists!!!");
            store_.AddNote(title, body);
        } else {
            store_.ReplaceNote(editIndex_, title, body);
            if (position >= 0) {
                store_.titles().select(position);
                store_.ShowNote(std::string(store_.titles()[position]));
            }
        }
        notesChanged();
        LeaveEditMode();
        saved = true;
        return true;
    });
    return saved;
}

// The first record of the selected title, or -1: an entry without its record, or no selection,
// never stands for another record.
int MainWindow::selectedRecord() const {
    const int position = store_.titles().selected();
    return position < 0 ? -1 : store_.records().first(store_.titles()[position]);
}

// The editors would cut a longer note, and the cut note would replace the whole one.
bool MainWindow::isEditable(std::string_view record) const {
    constexpr std::size_t BodyBytes = 16 << 20;
    const std::string_view title = FieldView(record, 1);
    return FieldView(record, 3).size() <= BodyBytes &&
           title.size() <= std::size_t(Edit1->maxLength()) * 4 &&
           ToQt(title, store_.encoding()).size() <= Edit1->maxLength();
}

void MainWindow::SpeedButton2Click() {
    if (writing() && !confirm(QStringLiteral("Discard the note you are writing?")))
        return;
    discardNote();
}

bool MainWindow::writing() const {
    return inEditMode() && (Edit1->isModified() || Memo2->document()->isModified());
}

void MainWindow::discardNote() {
    session_.noteDropped();
    LeaveEditMode();
}

void MainWindow::endWithoutQuestions() {
    keepDraft();
    session_.sessionEnding(settingsDialog_->saveOnExit());
}

// The note being written goes to the journal, so that a crash keeps it.
void MainWindow::keepDraft() {
    draftTimer_->stop();
    if (!writing())
        return;
    std::optional<std::string> title = FromQt(Edit1->text(), store_.encoding());
    std::optional<std::string> body = FromQt(EditorText(*Memo2), store_.encoding());
    if (!title || !body) // the save refuses it too, and says why
        return;
    JournalDraft draft{std::move(*title), std::move(*body), {}};
    if (editIndex_ >= 0 && editIndex_ < store_.records().count())
        draft.modifies = std::string(store_.records()[editIndex_]);
    session_.noteBeingWritten(draft);
}

// A note that was being written when the program ended comes back as it was left: a
// modification of its note while that note is still there, else a new note.
void MainWindow::restoreDraft(const JournalDraft& draft) {
    int record = -1;
    for (int index = 0; draft.modifies && index < store_.records().count() && record < 0; ++index)
        if (store_.records()[index] == *draft.modifies)
            record = index;
    showSaveButtonFor(record >= 0);
    editIndex_ = record;
    EnterEditMode(true);
    Edit1->setText(ToQt(draft.title, store_.encoding()));
    Memo2->setPlainText(ToEditorText(draft.body, store_.encoding()));
    // Not saved yet: closing asks about it.
    Edit1->setModified(true);
    Edit1->setFocus();
}

void MainWindow::ToolbarButton9711Click() {
    guarded([&] {
        const int position = store_.titles().selected();
        if (selectedRecord() < 0)
            return;
        if (!dialogs_.showMessage(this, MessageKind::Confirmation,
                                  QStringLiteral("Delete that note?")))
            return;
        Memo1->clear();
        const int index = store_.LoadNoteIntoEditor(std::string(store_.titles()[position]));
        const int row = titleModel_->rowOf(position);
        store_.DeleteNote(index, position);
        // The entry that takes the deleted one's row in the list shown.
        const int next = titleModel_->positionOf(row);
        store_.titles().select(next);
        if (store_.titles().selected() >= 0)
            store_.ShowNote(std::string(store_.titles()[next]));
        notesChanged();
    });
}

void MainWindow::ToolbarButton975Click() {
    guarded([&] { session_.open(); });
}

void MainWindow::ToolbarButton974Click() {
    guarded([&] { session_.save(); });
}

void MainWindow::NewFile1Click() {
    guarded([&] { session_.newDatabase(); });
}

void MainWindow::MergeFile1Click() {
    guarded([&] { session_.mergeDatabase(); });
}

int MainWindow::ask(const SessionQuestion& question) {
    QStringList buttons;
    for (const std::string& button : question.buttons)
        buttons << ToQt(button);
    return dialogs_.ask(this, {ToQt(question.text), buttons, question.defaultButton,
                               question.cancelButton, ToQt(question.detail)});
}

std::optional<std::string> MainWindow::chooseFile(FileChoice which, const std::string& suggestion) {
    FileDialog& dialog = which == FileChoice::Open   ? OpenDialog1
                         : which == FileChoice::Save ? SaveDialog1
                                                     : MergeDialog1;
    if (!suggestion.empty())
        dialog.fileName = ToQt(suggestion);
    if (!dialogs_.runFileDialog(this, dialog))
        return std::nullopt;
    return FromQt(dialog.fileName);
}

void MainWindow::showFailure(std::exception_ptr failure) {
    Guard(dialogs_, this, [&] { std::rethrow_exception(failure); });
}

namespace {

class WindowBusy : public BusyWork {
public:
    WindowBusy(QMainWindow& window, const QString& message, bool longWork)
        : feedback_(window, message, longWork) {}

private:
    BusyFeedback feedback_;
};

} // namespace

void MainWindow::status(const std::string& message) {
    StatusMessage::of(*this).showFor(ToQt(message), 15000);
}

void MainWindow::follow(const std::string& path) {
    watcher_->watch(QFile::decodeName(QByteArray::fromStdString(path)));
}

std::unique_ptr<BusyWork> MainWindow::busy(const std::string& message, long long notes) {
    return std::make_unique<WindowBusy>(*this, ToQt(message), notes >= limits_.busyFromNotes);
}

// A question that only a Yes goes on from.
bool MainWindow::confirm(const QString& text) {
    return dialogs_.ask(this, {text, {QStringLiteral("Yes"), QStringLiteral("No")}, 1, 1, {}}) == 0;
}

// Feedback for work on every note; shown when there are many.
BusyFeedback MainWindow::busyWith(const QString& message) {
    return BusyFeedback(*this, message, store_.records().count() >= limits_.busyFromNotes);
}

void MainWindow::ToolbarButton972Click() {
    close();
}

void MainWindow::ToolbarButton9710Click() {
    guarded([&] {
        searchDialog_->exec();
        const std::optional<std::string> text = FromQt(searchDialog_->text(), store_.encoding());
        const std::string needle = text ? UpperAscii(TrimBlanks(*text)) : std::string();
        if (text && needle.empty())
            return;
        bool found = false;
        if (text) { // text that the encoding can't hold is in no note
            const BusyFeedback busy = busyWith(QStringLiteral("Searching the notes..."));
            found = store_.SearchNotes(needle);
            matchStepper_->searched(needle);
            markViewer();
        }
        if (!found)
            dialogs_.showMessage(this, MessageKind::Information, QStringLiteral("Not found..."));
    });
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    FormPaint();
}

// The start-up hide, once a run, at the first paint at which "Minimize on startup" is ticked.
void MainWindow::FormPaint() {
    if (StartHidden || !settingsDialog_->minimizeOnStartup())
        return;
    // Without a notification area the window is only minimised: no icon to come back by.
    CoolTrayIcon1->setIconVisible(TrayIcon::available());
    // Hiding from inside a paint event would upset the painting: hide right after it.
    QTimer::singleShot(0, CoolTrayIcon1, &TrayIcon::HideToTray);
    StartHidden = true;
}

void MainWindow::CoolTrayIcon1Click() {
    CoolTrayIcon1->RestoreFromTray();
    CoolTrayIcon1->setIconVisible(false);
}

void MainWindow::ToolbarButton978Click() {
    SetWindowOnTop(this, ToolbarButton978->isChecked());
}

void MainWindow::ToolbarButton9712Click() {
    guarded([&] {
        const std::string path = BaseDir + "notes.txt";
        {
            const BusyFeedback busy = busyWith(QStringLiteral("Exporting the notes..."));
            ExportNotes(store_.records(), path);
        }
        // For ten seconds, in place of the panels.
        StatusMessage::of(*this).showFor(
            QStringLiteral("%1 notes exported to %2.").arg(store_.records().count()).arg(ToQt(path)),
            10000);
        Commander1->OnFailed = [this](QObject*) {
            dialogs_.showMessage(
                this, MessageKind::Warning,
                QStringLiteral("The notes were exported to %1, but no program could open it.")
                    .arg(Commander1->Command));
        };
        Commander1->Command = ToQt(path);
        Commander1->Open();
    });
}

void MainWindow::ToolbarButton971Click() {
    guarded([&] {
        if (!printer_)
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!dialogs_.runPrintDialog(this, *printer_))
            return;
        const PrintFont font = ViewerPrintFont(*Memo1);
        // Composed as it is printed: the notes document is never held whole.
        int notesComposed = 0;
        const DocumentLines document = [&](const auto& addLine) {
            ComposeNotesDocument(store_.records(), addLine,
                                 [&](int composed) { notesComposed = composed; });
        };
        std::optional<int> counted;
        {
            const BusyFeedback busy = busyWith(QStringLiteral("Laying out the pages..."));
            const std::unique_ptr<Progress> layout =
                dialogs_.showProgress(this, QStringLiteral("Laying out the pages..."), 0);
            // Laid out only as far as it takes to know whether to ask, so that printing starts
            // at once whatever the number of notes.
            counted = CountPrintedPages(
                *printer_, font, document, store_.encoding(),
                [&](int laidOut) { return layout->setValue(laidOut); }, limits_.askFromPages);
        }
        if (!counted)
            return;
        const bool longDocument = *counted >= limits_.askFromPages;
        if (longDocument &&
            !confirm(QStringLiteral("The notes fill more than %1 pages. Print them all?")
                         .arg(QLocale(QLocale::English).toString(limits_.askFromPages - 1))))
            return;
        // A long document's pages are not all counted: its progress counts the notes printed.
        const std::unique_ptr<Progress> progress =
            dialogs_.showProgress(this, QStringLiteral("Printing the notes..."),
                                  longDocument ? store_.records().count() : *counted);
        PrintDocument(*printer_, font, document, store_.encoding(), [&](int finished) {
            return progress->setValue(longDocument ? notesComposed : finished);
        });
    });
}

void MainWindow::ToolbarButton977Click() {
    aboutBox_->exec();
}

void MainWindow::ToolbarButton979Click() {
    settingsDialog_->setFolder(BaseDir);
    if (settingsDialog_->exec() == QDialog::Accepted)
        ApplyAppearance();
}
