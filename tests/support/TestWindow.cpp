// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include "AboutBox.h"
#include "ActiveWindow.h"
#include "ItemViews.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "TrayIcon.h"

#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

template <class Control> Control* TestWindow::Find(const QObject& parent, const char* name) {
    auto* control = parent.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("no control named %s", name);
    return control;
}

TestWindow::TestWindow(FakeDialogs& dialogs, FakeShellOpener& shell)
    : TestWindow(dialogs, shell, Options{}) {}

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
    return Find<QToolButton>(*Find<QToolBar>(*window_, "Toolbar971"), name);
}

QAction* TestWindow::menuItem(const char* name) const {
    return Find<QAction>(*window_, name);
}

QListView* TestWindow::titleList() const {
    return Find<QListView>(*Find<QWidget>(*window_, "TabSheet1"), "ListBox2");
}

QLineEdit* TestWindow::filterField() const {
    return Find<QLineEdit>(*Find<QWidget>(*window_, "TabSheet1"), "FilterEdit");
}

QPlainTextEdit* TestWindow::viewer() const {
    return Find<QPlainTextEdit>(*Find<QWidget>(*window_, "TabSheet1"), "Memo1");
}

QLineEdit* TestWindow::titleEditor() const {
    return Find<QLineEdit>(*Find<QWidget>(*window_, "TabSheet2"), "Edit1");
}

QPlainTextEdit* TestWindow::bodyEditor() const {
    return Find<QPlainTextEdit>(*Find<QWidget>(*window_, "TabSheet2"), "Memo2");
}

QToolButton* TestWindow::saveNoteButton() const {
    return Find<QToolButton>(*Find<QWidget>(*window_, "TabSheet2"), "SpeedButton1");
}

QToolButton* TestWindow::cancelButton() const {
    return Find<QToolButton>(*Find<QWidget>(*window_, "TabSheet2"), "SpeedButton2");
}

QLabel* TestWindow::panel(int n) const {
    const QByteArray name = "StatusPanel" + QByteArray::number(n);
    return Find<QLabel>(*window_, name.constData());
}

bool TestWindow::inEditMode() const {
    return Find<QStackedWidget>(*window_, "PageControl1")->currentWidget() ==
           Find<QWidget>(*window_, "TabSheet2");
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
    return row < 0 ? QString() : titleList()->model()->index(row, 0).data().toString();
}

void TestWindow::clickTitle(int row) const {
    ClickRow(*titleList(), row);
}

void TestWindow::write(const QString& title, const QString& body) const {
    titleEditor()->setText(title);
    bodyEditor()->setPlainText(body);
    saveNoteButton()->click();
}

QStringList TestWindow::warnings() const {
    QStringList texts;
    for (const FakeDialogs::Message& m : dialogs_.messages) {
        if (m.kind == MessageKind::Warning)
            texts << m.text;
    }
    return texts;
}

bool TestWindow::close() {
    const bool closed = window_->close();
    window_.reset();
    return closed;
}
