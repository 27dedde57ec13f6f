// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class QAbstractItemView;
class QAction;
class QMainWindow;
class QToolBar;
class QWidget;

// The main window's commands, one action each with its text, picture and keys, and the toolbar
// whose buttons show them. A command's keys work exactly while its button does.
class CommandActions : public QObject {
    Q_OBJECT

public:
    enum Command {
        NewNote,
        NewDatabase,
        MergeDatabase,
        Open,
        Modify,
        Save,
        Delete,
        Undo,
        Redo,
        Search,
        Settings,
        OnTop,
        Export,
        Print,
        About,
        Exit,
        DeletedNotes,
        History,
        Commands
    };

    explicit CommandActions(QMainWindow& window);

    QAction& operator[](Command command) const { return *actions_[command]; }
    // While a note is written the browse-only commands are off: the New button's, Open,
    // Modify, Save, Delete, Undo, Redo, Search and the history's two.
    void setEditing(bool editing);
    // Whether there is a note command to undo, and one undone to do again.
    void setUndoable(bool undo, bool redo);
    // Return and Enter in the title list modify its note, Delete deletes it, as does a double
    // click.
    void addTitleListKeys(QWidget& list);
    // The title list's context menu (a right click, the Menu key, Shift+F10): the commands on
    // the selected note, undo and redo, and the history's.
    void addTitleListMenu(QAbstractItemView& list);

private:
    void enableSteps();

    std::array<QAction*, Commands> actions_{};
    bool editing_ = false;
    bool undoable_ = false;
    bool redoable_ = false;
    // The New button's own action, which holds its menu.
    QAction* newMenu_ = nullptr;
};
