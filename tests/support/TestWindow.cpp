// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include "AboutBox.h"
#include "ActiveWindow.h"
#include "ItemViews.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "StatusMessage.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

// Builds a real main window on fake dialogs and a fake shell opener, then lets a test drive it
// through its own widgets. Controls are looked up by object name when a method is called, not
// cached. Actions such as write, newNote and search set fields and press buttons; readers such as
// titles and warnings take the outcome from the list's model or from what the fake dialogs
// recorded. The fake dialogs are held by reference and must outlive this object. After close() or
// destroy() the window is gone, and no lookup may be made.
TestWindow::TestWindow(FakeDialogs& dialogs, FakeShellOpener& shell)
    : TestWindow(dialogs, shell, Options{}) {}

// Options come by value because startRead is moved on into the window. The recorded messages are
// read from the dialogs argument even when options.dialogs puts another object in its place, so
// warnings(), messages() and questions() report only what the fake one was asked.
TestWindow::TestWindow(FakeDialogs& dialogs, FakeShellOpener& shell, Options options)
    : dialogs_(dialogs),
      window_(std::make_unique<MainWindow>(
          options.dialogs ? *options.dialogs : dialogs, MakeLocaleCollator(),
          options.shell ? *options.shell : shell, options.files ? *options.files : SystemFileOps(),
          std::move(options.startRead))) {
    if (options.show == Options::Show::Active)
        ShowActive(*window_);
    else if (options.show == Options::Show::Shown)
        window_->show();
}

TestWindow::~TestWindow() = default;

QToolButton* TestWindow::button(const char* name) const {
    return Find<QToolButton>(*toolbar(), name);
}

QAction* TestWindow::menuItem(const char* name) const {
    return Find<QAction>(*window_, name);
}

QToolBar* TestWindow::toolbar() const {
    return Find<QToolBar>(*window_, "Toolbar971");
}

QWidget& TestWindow::browsePage() const {
    return *Find<QWidget>(*window_, "TabSheet1");
}

QWidget& TestWindow::editPage() const {
    return *Find<QWidget>(*window_, "TabSheet2");
}

QLabel* TestWindow::panel(int n) const {
    const QByteArray name = "StatusPanel" + QByteArray::number(n);
    return Find<QLabel>(*window_, name.constData());
}

QWidget* TestWindow::currentPage() const {
    return Find<QStackedWidget>(*window_, "PageControl1")->currentWidget();
}

// Compares the widgets themselves, not an index, so the order of the pages in the stack doesn't
// matter.
bool TestWindow::inEditMode() const {
    return currentPage() == &editPage();
}

bool TestWindow::inBrowseMode() const {
    return currentPage() == &browsePage();
}

StatusMessage& TestWindow::statusMessage() const {
    return StatusMessage::of(*window_);
}

SearchDialog& TestWindow::searchDialog() const {
    return *Find<SearchDialog>(*window_, "Form2");
}

SettingsDialog& TestWindow::settingsDialog() const {
    return *Find<SettingsDialog>(*window_, "Form3");
}

AboutBox& TestWindow::aboutBox() const {
    return *Find<AboutBox>(*window_, "Form4");
}

TrayIcon& TestWindow::trayIcon() const {
    return *Find<TrayIcon>(*window_, "CoolTrayIcon1");
}

QStringList TestWindow::titles() const {
    QStringList out;
    const QAbstractItemModel& model = *titleList()->model();
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data().toString();
    return out;
}

int TestWindow::selectedRow() const {
    return SelectedRow(*titleList());
}

QString TestWindow::selectedTitle() const {
    const int row = selectedRow();
    // With nothing selected the row is -1, and a null string comes back without asking the model.
    return row < 0 ? QString() : titleList()->model()->index(row, 0).data().toString();
}

void TestWindow::clickTitle(int row) const {
    ClickRow(*titleList(), row);
}

int TestWindow::titleCount() const {
    return titleList()->model()->rowCount();
}

// Replaces whatever both fields held. It doesn't open the edit page itself; newNote does that by
// triggering the menu item first.
void TestWindow::write(const QString& title, const QString& body) const {
    titleEditor()->setText(title);
    bodyEditor()->setPlainText(body);
    saveNoteButton()->click();
}

void TestWindow::newNote(const QString& title, const QString& body) const {
    menuItem("New1")->trigger();
    write(title, body);
}

void TestWindow::search(const QString& text) const {
    SearchDialog& dialog = searchDialog();
    // Queued before the button is pressed, so that it can run in an event loop the click starts,
    // before click() returns. The text is captured by value because the timer may fire later, and
    // the dialog as context object drops the call if it is destroyed first.
    QTimer::singleShot(0, &dialog, [this, &dialog, text] {
        in<QLineEdit>(dialog, "Edit1")->setText(text);
        in<QToolButton>(dialog, "SpeedButton1")->click();
    });
    button("ToolbarButton9710")->click();
}

QStringList TestWindow::warnings() const {
    QStringList texts;
    for (const FakeDialogs::Message& m : dialogs_.messages) {
        if (m.kind == MessageKind::Warning)
            texts << m.text;
    }
    return texts;
}

QStringList TestWindow::messages() const {
    QStringList texts;
    for (const FakeDialogs::Message& m : dialogs_.messages)
        texts << m.text;
    return texts;
}

QStringList TestWindow::questions() const {
    QStringList texts;
    for (const Question& q : dialogs_.questions)
        texts << q.text;
    return texts;
}

bool TestWindow::close() {
    // The answer is taken before the window goes. The window is destroyed even when it refused to
    // close, so this can be called once only.
    const bool closed = window_->close();
    window_.reset();
    return closed;
}

void TestWindow::destroy() {
    window_.reset();
}

void WindowTestCase::freshStart() {
    // The new folder is constructed before the old one is destroyed, as the assignment works on a
    // finished object.
    base = std::make_unique<BaseFolder>();
    // Assigned in place, so references to this object stay valid while its records and answers
    // return to their defaults.
    dialogs = FakeDialogs{};
    shell.requests.clear();
}

void PressKey(QWidget* target, QKeyCombination key) {
    QApplication::setActiveWindow(target->window());
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// The records "a" and "b" give "a\r\nb\r\n"; the last one is ended too, and no records give no
// bytes.
QByteArray DatabaseBytes(const QList<QByteArray>& records) {
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += record + "\r\n";
    return bytes;
}
