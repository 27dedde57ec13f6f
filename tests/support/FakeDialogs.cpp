#include "FakeDialogs.h"

#include <QPrinter>

void FakeDialogs::showError(QWidget*, const QString& text, const QString& detail) {
    errors << text;
    errorDetails << detail;
}

bool FakeDialogs::showMessage(QWidget*, MessageKind kind, const QString& text) {
    messages << Message{kind, text};
    return answers.isEmpty() || answers.takeFirst();
}

int FakeDialogs::ask(QWidget*, const Question& question) {
    questions << question;
    return choices.isEmpty() ? question.cancelButton : choices.takeFirst();
}

bool FakeDialogs::runFileDialog(QWidget*, FileDialog& dialog) {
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
        int shown;
        Box(FakeDialogs& d, int n) : dialogs(d), shown(n) {}
        bool setValue(int value) override {
            dialogs.progress[shown].values << value;
            return dialogs.cancelAt == 0 || value < dialogs.cancelAt;
        }
    };
    progress << ProgressShown{text, maximum, {}};
    return std::make_unique<Box>(*this, int(progress.size()) - 1);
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
    if (answer->colorPicked)
        dialog.color = answer->color;
    return true;
}
