#include "FakeDialogs.h"

void FakeDialogs::showError(QWidget*, const QString& text) {
    errors << text;
}

bool FakeDialogs::showMessage(QWidget*, MessageKind kind, const QString& text) {
    messages << Message{kind, text};
    return answers.isEmpty() || answers.takeFirst();
}

bool FakeDialogs::runFileDialog(QWidget*, FileDialog& dialog) {
    fileDialogs << dialog;
    const QString name = fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    if (name.isEmpty())
        return false;
    dialog.fileName = name;
    return true;
}
