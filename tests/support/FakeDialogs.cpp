// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDialogs.h"

#include <QPrinter>
#include <QTest>

// Plays the user for code that opens dialogs. Most calls record what they were given, then take
// the next answer from the front of a list the test filled. Once that list is empty, confirmations
// get Yes, progress runs on, and the other dialogs that take an answer are cancelled.
void FakeDialogs::showError(QWidget*, const QString& text, const QString& detail) {
    errors << text;
    errorDetails << detail;
}

void FakeDialogs::showFault(QWidget*, const QString& text) {
    QTest::qFail(
        qPrintable(QStringLiteral("a handler failed on a mistake in the program: ") + text),
        __FILE__, __LINE__);
}

bool FakeDialogs::showMessage(QWidget*, MessageKind kind, const QString& text,
                              const QString& detail) {
    messages << Message{kind, text, detail};
    return answers.isEmpty() || answers.takeFirst();
}

int FakeDialogs::ask(QWidget*, const Question& question) {
    questions << question;
    return choices.isEmpty() ? question.cancelButton : choices.takeFirst();
}

bool FakeDialogs::runFileDialog(QWidget*, FileDialog& dialog) {
    // Recorded before the name is filled in, so the list holds the dialog as the caller set it up.
    fileDialogs << dialog;
    const QString name = fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    if (name.isEmpty())
        return false;
    dialog.fileName = name;
    return true;
}

bool FakeDialogs::runPrintDialog(QWidget*, QPrinter& printer) {
    ++printDialogs;
    const QString name = printFiles.isEmpty() ? QString() : printFiles.takeFirst();
    if (name.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    return true;
}

std::unique_ptr<Progress> FakeDialogs::showProgress(QWidget*, const QString& text, int maximum) {
    struct Box : Progress {
        FakeDialogs& dialogs;
        // An index, not a pointer: a later box appended to progress may move the entries. The list
        // must not be cleared while a box lives.
        int shown;
        int cancelAt;
        Box(FakeDialogs& d, int n, int at) : dialogs(d), shown(n), cancelAt(at) {}
        bool setValue(int value) override {
            // The value that cancels is recorded too: with cancelAt 3, values 1, 2, 3 are all kept
            // and only the call with 3 returns false.
            dialogs.progress[shown].values << value;
            return cancelAt == 0 || value < cancelAt;
        }
    };
    progress << ProgressShown{text, maximum, {}};
    const int at = cancelAt.isEmpty() ? 0 : cancelAt.takeFirst();
    return std::make_unique<Box>(*this, int(progress.size()) - 1, at);
}

bool FakeDialogs::runColorDialog(QWidget*, QColor& color) {
    colorDialogs << color;
    const QColor answer = colors.isEmpty() ? QColor() : colors.takeFirst();
    if (!answer.isValid())
        return false;
    color = answer;
    return true;
}

bool FakeDialogs::runFontDialog(QWidget*, FontDialog& dialog) {
    fontDialogs << dialog;
    const std::optional<FontDialog> answer = fonts.isEmpty() ? std::nullopt : fonts.takeFirst();
    if (!answer)
        return false;
    dialog.font = answer->font;
    dialog.colorPicked = answer->colorPicked;
    // Without a picked colour the caller's own colour stays as it was.
    if (answer->colorPicked)
        dialog.color = answer->color;
    return true;
}
