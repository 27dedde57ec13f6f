// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>

#include <memory>

class AboutBox;
class SearchDialog;
class SettingsDialog;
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
        std::unique_ptr<ReadAhead> startRead;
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

    QListView* titleList() const;
    QLineEdit* filterField() const;
    QPlainTextEdit* viewer() const;
    QLineEdit* titleEditor() const;
    QPlainTextEdit* bodyEditor() const;
    QToolButton* saveNoteButton() const;
    QToolButton* cancelButton() const;
    QLabel* panel(int n) const;
    QString panelText(int n) const { return panel(n)->text(); }
    bool inEditMode() const;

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
    // Types a note on the edit page and presses its save button.
    void write(const QString& title, const QString& body) const;
    // The warnings shown so far.
    QStringList warnings() const;

    // Closes the window and destroys it; what the close answered.
    bool close();

private:
    template <class Control> static Control* Find(const QObject& parent, const char* name);

    FakeDialogs& dialogs_;
    std::unique_ptr<MainWindow> window_;
};
