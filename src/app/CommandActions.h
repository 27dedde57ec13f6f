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
    // Modify, Save, Delete, Search and the history's two.
    void setEditing(bool editing);
    // Return and Enter in the title list modify its note, Delete deletes it, as does a double
    // click.
    void addTitleListKeys(QWidget& list);
    // The title list's context menu (a right click, the Menu key, Shift+F10): the commands on
    // the selected note and the history's.
    void addTitleListMenu(QAbstractItemView& list);

private:
    std::array<QAction*, Commands> actions_{};
    // The New button's own action, which holds its menu.
    QAction* newMenu_ = nullptr;
};
