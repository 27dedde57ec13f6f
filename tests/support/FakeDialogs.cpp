#include "FakeDialogs.h"

void FakeDialogs::showError(QWidget *, const QString &text) {
    errors << text;
}

bool FakeDialogs::showMessage(QWidget *, MessageKind kind, const QString &text) {
    messages << Message{kind, text};
    return answers.isEmpty() || answers.takeFirst();
}
