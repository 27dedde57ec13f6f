// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandActions.h"

#include "ButtonKeys.h"
#include "ContextMenuKey.h"
#include "ObjectNames.h"
#include "ToggleButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds the window's commands as QActions from three tables: those in the New button's menu,
// those with keys but no button, and those with a toolbar button. Each command's action goes into
// actions_ at its Command's number, and buttons, menus and keys share that one action, so they
// turn on and off together. setEditing and setUndoable store their flags and leave Undo and Redo
// to enableSteps, which combines them. ProgramIcon takes a picture from the desktop's icon theme,
// or else the SVG from the program's resources.
QIcon ProgramIcon(const char* themeName, const char* file) {
    return QIcon::fromTheme(QLatin1String(themeName),
                            QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file))));
}

} // namespace

// Each Command before Commands needs a row in one of the three tables: a loop below adds every
// slot of actions_ to the window, and operator[] dereferences without a test, so a Command with no
// row would leave a null pointer there.
CommandActions::CommandActions(QMainWindow& window) : QObject(&window) {
    QToolBar* toolbar = window.addToolBar(tr("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setAccessibleName(tr("Toolbar"));
    // QMainWindow's own context menu would offer to hide the toolbar. The toolbar swallows its
    // right clicks above, and the window passes its own on instead of opening that menu.
    window.setContextMenuPolicy(Qt::NoContextMenu);

    auto* menu = new QMenu(&window);
    const struct {
        Command command;
        const char* text;
        QKeySequence key;
        const char* name;
    } items[] = {
        {NewNote, QT_TR_NOOP("New note"), Qt::CTRL | Qt::Key_N, "New1"},
        {NewDatabase, QT_TR_NOOP("New database"), Qt::CTRL | Qt::SHIFT | Qt::Key_N, "NewFile1"},
        {MergeDatabase, QT_TR_NOOP("Merge a database..."), Qt::CTRL | Qt::SHIFT | Qt::Key_M,
         "MergeFile1"},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(tr(item.text));
        action->setShortcut(item.key);
        action->setObjectName(QLatin1String(item.name));
        actions_[item.command] = action;
    }
    // Undo, redo and the history's commands have keys and a place in the title list's menu, but
    // no button.
    const struct {
        Command command;
        const char* text;
        QList<QKeySequence> keys;
        const char* name;
    } steps[] = {
        {Undo, QT_TR_NOOP("Undo the last note command"), {Qt::CTRL | Qt::Key_Z}, "Undo1"},
        {Redo,
         QT_TR_NOOP("Redo the note command undone"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         "Redo1"},
        {DeletedNotes,
         QT_TR_NOOP("Deleted notes..."),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_T},
         "DeletedNotes1"},
        {History, QT_TR_NOOP("History of this note..."), {Qt::CTRL | Qt::Key_H}, "History1"},
    };
    for (const auto& step : steps) {
        auto* action = new QAction(tr(step.text), &window);
        // Redo has two shortcuts, so these rows hold lists; the first, Ctrl+Shift+Z, is the
        // action's primary one.
        action->setShortcuts(step.keys);
        action->setObjectName(QLatin1String(step.name));
        actions_[step.command] = action;
    }

    const struct {
        int command; // -1: the New button, which only opens its menu
        const char* theme;
        const char* file;
        const char* hint;
        QKeySequence key;
        bool separatorBefore;
        const char* name;
    } buttons[] = {
        {-1, "document-new", "new", QT_TR_NOOP("New"), {}, false, "ToolbarButton973"},
        {Open, "document-open", "open", QT_TR_NOOP("Open a database"), Qt::CTRL | Qt::Key_O, false,
         "ToolbarButton975"},
        {Modify, "document-edit", "modify", QT_TR_NOOP("Modify the selected note"), Qt::Key_F2,
         false, "ToolbarButton976"},
        {Save, "document-save", "save-database", QT_TR_NOOP("Save the database"),
         Qt::CTRL | Qt::Key_S, false, "ToolbarButton974"},
        {Delete,
         "edit-delete",
         "delete",
         QT_TR_NOOP("Delete the selected note"),
         {},
         false,
         "ToolbarButton9711"},
        {Search, "edit-find", "search", QT_TR_NOOP("Search"), Qt::CTRL | Qt::Key_F, true,
         "ToolbarButton9710"},
        {Settings, "preferences-system", "settings", QT_TR_NOOP("Settings"),
         Qt::CTRL | Qt::Key_Comma, false, "ToolbarButton979"},
        {OnTop, "go-top", "on-top", QT_TR_NOOP("Allways on top"), Qt::CTRL | Qt::Key_T, false,
         "ToolbarButton978"},
        {Export, "document-export", "export", QT_TR_NOOP("Export to notepad"), Qt::CTRL | Qt::Key_E,
         true, "ToolbarButton9712"},
        {Print, "document-print", "print", QT_TR_NOOP("Print"), Qt::CTRL | Qt::Key_P, false,
         "ToolbarButton971"},
        {About, "help-about", "about", QT_TR_NOOP("About"), Qt::Key_F1, true, "ToolbarButton977"},
        {Exit, "application-exit", "exit", QT_TR_NOOP("Exit"), Qt::CTRL | Qt::Key_Q, false,
         "ToolbarButton972"},
    };
    for (const auto& b : buttons) {
        if (b.separatorBefore)
            toolbar->addSeparator();
        auto* action = new QAction(ProgramIcon(b.theme, b.file), tr(b.hint), &window);
        // An empty key leaves the action without a shortcut here: New opens by its button, and
        // Delete gets its key in addTitleListKeys.
        action->setShortcut(b.key);
        // The on-top button stays down while the window is on top.
        QToolButton* button =
            b.command == OnTop ? new ToggleButton(toolbar) : new QToolButton(toolbar);
        if (b.command == OnTop) {
            action->setCheckable(true);
            // Assistive tools toggle the button itself, without a click.
            connect(button, &QToolButton::toggled, action, &QAction::setChecked);
        }
        // From here the button takes its text, icon, tooltip, enabled and checked state from the
        // action, so setEditing need only change the action.
        button->setDefaultAction(action);
        button->setAccessibleName(action->text());
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(30, 22);
        button->setObjectName(QLatin1String(b.name));
        toolbar->addWidget(button);
        // With -1 there is no place in actions_, so the New action is kept apart in newMenu_.
        // InstantPopup opens the menu at the press, and the action is not triggered.
        if (b.command < 0) {
            newMenu_ = action;
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
            button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        } else {
            actions_[b.command] = action;
        }
        if (b.command == Search)
            button->setFixedSize(29, 25);
    }
    // The window holds every action, so that the keys work whichever buttons a narrow window
    // shows and while the menu is closed.
    for (QAction* action : actions_)
        window.addAction(action);
    // The toolbar's own button for the buttons a narrow window can't show: named for screen
    // readers too.
    if (auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More buttons"));
    NameObjects({{toolbar, "Toolbar971"}, {menu, "PopupMenu1"}});
    // A new QAction is enabled, and both flags start false: this turns Undo and Redo off until
    // setUndoable tells otherwise.
    enableSteps();
}

// The menu's three commands are turned off as well as the New button: their keys belong to the
// window and would work with the menu out of reach.
void CommandActions::setEditing(bool editing) {
    for (QAction* action :
         {newMenu_, actions_[NewNote], actions_[NewDatabase], actions_[MergeDatabase],
          actions_[Open], actions_[Modify], actions_[Save], actions_[Delete], actions_[Search],
          actions_[DeletedNotes], actions_[History]})
        action->setEnabled(!editing);
    editing_ = editing;
    enableSteps();
}

void CommandActions::setUndoable(bool undo, bool redo) {
    undoable_ = undo;
    redoable_ = redo;
    enableSteps();
}

// On the edit page the editors' own undo takes the keys.
void CommandActions::enableSteps() {
    // After setUndoable(true, false) on the edit page Undo stays off; setEditing(false) then turns
    // it on, with no second call of setUndoable.
    actions_[Undo]->setEnabled(!editing_ && undoable_);
    actions_[Redo]->setEnabled(!editing_ && redoable_);
}

void CommandActions::addTitleListKeys(QWidget& list) {
    AddActionKeys(*actions_[Modify], list, {Qt::Key_Return, Qt::Key_Enter});
    AddActionKeys(*actions_[Delete], list, {Qt::Key_Delete});
    // Only an item view has doubleClicked; for other widgets the cast gives null and just the keys
    // are added.
    if (auto* view = qobject_cast<QAbstractItemView*>(&list))
        connect(view, &QAbstractItemView::doubleClicked, actions_[Modify], &QAction::trigger);
}

void CommandActions::addTitleListMenu(QAbstractItemView& list) {
    // With this policy Qt builds the menu from the list's own actions, in the order they are added
    // below.
    list.setContextMenuPolicy(Qt::ActionsContextMenu);
    // A widget holds an action once, so each line in the menu needs a separator of its own; the
    // list owns them.
    auto separator = [&list] {
        auto* line = new QAction(&list);
        line->setSeparator(true);
        return line;
    };
    list.addActions({actions_[Modify], actions_[Delete], separator(), actions_[Undo],
                     actions_[Redo], separator(), actions_[History], actions_[DeletedNotes]});
    AddContextMenuKey(list);
}
