#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// Message boxes stand in the middle of the screen, not of their parent.
int RunCentred(QMessageBox &box) {
    box.adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    return box.exec();
}

} // namespace

void QtDialogs::showError(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    RunCentred(box);
}

bool QtDialogs::showMessage(QWidget *parent, MessageKind kind, const QString &text) {
    switch (kind) {
    case MessageKind::Warning: {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok,
                        parent);
        return RunCentred(box) == QMessageBox::Ok;
    }
    case MessageKind::Information: {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                        QMessageBox::Ok, parent);
        return RunCentred(box) == QMessageBox::Ok;
    }
    case MessageKind::Confirmation:
        break;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return RunCentred(box) == QMessageBox::Yes;
}
