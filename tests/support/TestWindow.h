// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "MainWindow.h"
#include "NamedChild.h"

#include <QAction>
#include <QKeyCombination>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QObject>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>

#include <memory>

class AboutBox;
class QToolBar;
class SearchDialog;
class SettingsDialog;
class StatusMessage;
class TrayIcon;

// The one way the widget tests make the main window: in the current folder (a test's own
// BaseFolder), answering its dialogs through a seam and recording its shell requests. Controls
// are found by their object names, each inside the window or dialog that holds it, so that the
// search dialog's "Edit1" is never taken for the edit page's.
class TestWindow {
public:
    struct Options {
        Dialogs* dialogs = nullptr;   // none: the fake dialogs below
        ShellOpener* shell = nullptr; // none: the fake shell opener below
        FileOps* files = nullptr;     // none: the system's
        std::unique_ptr<ReadAhead> startRead = nullptr;
        // Shown and made the active window (the settings are read once it is active), or only
        // shown, or not shown at all.
        enum class Show { Active, Shown, Hidden } show = Show::Active;
    };

    TestWindow(FakeDialogs& dialogs, FakeShellOpener& shell, Options options);
    TestWindow(FakeDialogs& dialogs, FakeShellOpener& shell);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    MainWindow& window() { return *window_; }
    MainWindow* operator->() { return window_.get(); }
    NoteStore& store() { return window_->store(); }
    NotesSession& session() { return window_->session(); }

    // The toolbar's buttons by their names ("ToolbarButton9711"), the New button's menu items
    // ("New1", "NewFile1", "MergeFile1").
    QToolButton* button(const char* name) const;
    QAction* menuItem(const char* name) const;
    QToolBar* toolbar() const;

    // The two pages: the title list and the viewer ("TabSheet1"), the edit page ("TabSheet2").
    QWidget& browsePage() const;
    QWidget& editPage() const;
    QListView* titleList() const { return Find<QListView>(browsePage(), "ListBox2"); }
    QLineEdit* filterField() const { return Find<QLineEdit>(browsePage(), "FilterEdit"); }
    QPlainTextEdit* viewer() const { return Find<QPlainTextEdit>(browsePage(), "Memo1"); }
    QLineEdit* titleEditor() const { return Find<QLineEdit>(editPage(), "Edit1"); }
    QPlainTextEdit* bodyEditor() const { return Find<QPlainTextEdit>(editPage(), "Memo2"); }
    QToolButton* saveNoteButton() const { return Find<QToolButton>(editPage(), "SpeedButton1"); }
    QToolButton* cancelButton() const { return Find<QToolButton>(editPage(), "SpeedButton2"); }
    QLabel* panel(int n) const;
    QString panelText(int n) const { return panel(n)->text(); }
    bool inEditMode() const;
    bool inBrowseMode() const;
    // The status bar's message, shown in place of the panels.
    StatusMessage& statusMessage() const;

    SearchDialog& searchDialog() const;
    SettingsDialog& settingsDialog() const;
    AboutBox& aboutBox() const;
    TrayIcon& trayIcon() const;
    // A control of one of the dialogs above, by its name.
    template <class Control> Control* in(QWidget& dialog, const char* name) const {
        return Find<Control>(dialog, name);
    }

    // The titles the list shows, the row shown selected (-1: none), a row clicked.
    QStringList titles() const;
    int selectedRow() const;
    QString selectedTitle() const;
    void clickTitle(int row) const;
    int titleCount() const;
    // Types a note on the edit page and presses its save button.
    void write(const QString& title, const QString& body) const;
    // Starts a new note with the New note menu item and writes it.
    void newNote(const QString& title, const QString& body) const;
    // Searches with the Search button: the text typed into the search box, its Search pressed.
    void search(const QString& text) const;
    // The warnings shown so far; the texts of all the messages; the questions asked.
    QStringList warnings() const;
    QStringList messages() const;
    QStringList questions() const;

    // Closes the window and destroys it; what the close answered.
    bool close();
    // Destroys the window as it is, without closing it first.
    void destroy();

private:
    QWidget* currentPage() const;
    template <class Control> static Control* Find(const QObject& parent, const char* name);

    FakeDialogs& dialogs_;
    std::unique_ptr<MainWindow> window_;
};

template <class Control> Control* TestWindow::Find(const QObject& parent, const char* name) {
    return NamedChild<Control>(parent, name);
}

// What every widget test class holds: a base folder of its own for each test, current while it
// runs, and the dialogs and the shell opener its windows answer through.
class WindowTestCase : public QObject {
protected:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;

    // Before each test: a new base folder, no answers given and no requests made yet.
    void freshStart();
};

// Presses a key in target, its window made the active one first as the window manager does
// after a modal window or a new native window (offscreen nobody does).
void PressKey(QWidget* target, QKeyCombination key);

// The bytes of a database: each record on a line of its own, ended as the program ends it.
QByteArray DatabaseBytes(const QList<QByteArray>& records);
