// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPrompts.h"

#include "BusyFeedback.h"
#include "DatabaseWatcher.h"
#include "Guard.h"
#include "MessageText.h"
#include "StatusMessage.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>

namespace {

// Carries a session's questions, failures and notices to the main window, turning its messages and
// strings into Qt's text on the way and the chosen file name back again. The three file dialogs
// are set up once and kept, so each holds its last file name until a suggestion or a new choice
// replaces it.
FileDialog DatabaseDialog(FileDialog::Mode mode, const QString& title) {
    return {mode,
            title,
            QCoreApplication::translate("WindowPrompts", "Jotwell database (*.jw)"),
            QStringLiteral("jw"),
            {}};
}

// Ties the feedback to the handle the session gets: it lasts until that object is destroyed.
class WindowBusy : public BusyWork {
public:
    WindowBusy(QMainWindow& window, const QString& message, bool longWork)
        : feedback_(window, message, longWork) {}

private:
    BusyFeedback feedback_;
};

} // namespace

// The dialogs, window and limits are kept as references, so they must outlive this object.
WindowPrompts::WindowPrompts(Dialogs& dialogs, QMainWindow& window, const WorkLimits& limits)
    : dialogs_(dialogs), window_(window), limits_(limits), watcher_(new DatabaseWatcher(&window)),
      openDialog_(
          DatabaseDialog(FileDialog::Open,
                         QCoreApplication::translate("WindowPrompts", "Jotwell - Load database"))),
      saveDialog_(
          DatabaseDialog(FileDialog::Save,
                         QCoreApplication::translate("WindowPrompts", "Jotwell - Save database"))),
      mergeDialog_(DatabaseDialog(
          FileDialog::Open,
          QCoreApplication::translate("WindowPrompts", "Jotwell - Merge a database"))) {}

int WindowPrompts::ask(const SessionQuestion& question) {
    QStringList buttons;
    // The buttons stay in the question's order, because its default and cancel buttons are passed
    // on unchanged.
    for (const Message& button : question.buttons)
        buttons << MessageText(button);
    return dialogs_.ask(&window_, {MessageText(question.text), buttons, question.defaultButton,
                                   question.cancelButton, MessageLines(question.detail)});
}

std::optional<std::string> WindowPrompts::chooseFile(FileChoice which,
                                                     const std::string& suggestion) {
    // A reference, not a copy, so that the name chosen stays in the dialog for next time.
    FileDialog& dialog = which == FileChoice::Open   ? openDialog_
                         : which == FileChoice::Save ? saveDialog_
                                                     : mergeDialog_;
    // An empty suggestion keeps the name the dialog already holds.
    if (!suggestion.empty())
        dialog.fileName = ToQt(suggestion);
    if (!dialogs_.runFileDialog(&window_, dialog))
        return std::nullopt;
    return FromQt(dialog.fileName);
}

void WindowPrompts::showFailure(std::exception_ptr failure) {
    // Thrown again inside Guard, so that the failure is handled as if guarded work had thrown it.
    // The pointer must not be null.
    Guard(dialogs_, &window_, [&] { std::rethrow_exception(failure); });
}

std::unique_ptr<BusyWork> WindowPrompts::busy(const Message& message, long long notes) {
    // The limit itself counts as long work: with the default of 20000, 19999 notes do not and
    // 20000 do.
    return std::make_unique<WindowBusy>(window_, MessageText(message),
                                        notes >= limits_.busyFromNotes);
}

void WindowPrompts::status(const Message& message) {
    showStatus(MessageText(message));
}

void WindowPrompts::showStatus(const QString& message) {
    StatusMessage::of(window_).showFor(message, 15000);
}

void WindowPrompts::follow(const std::string& path) {
    // The path's bytes are decoded as a file name, by Qt's rule for the file system, rather than
    // as message text.
    watcher_->watch(QFile::decodeName(QByteArray::fromStdString(path)));
}
