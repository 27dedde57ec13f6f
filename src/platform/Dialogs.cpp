#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>

namespace {

// Message boxes stand in the middle of the screen, not of their parent.
int RunCentred(QMessageBox& box) {
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    return box.exec();
}

} // namespace

void QtDialogs::showError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    RunCentred(box);
}

bool QtDialogs::showMessage(QWidget* parent, MessageKind kind, const QString& text) {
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

bool QtDialogs::runFileDialog(QWidget* parent, FileDialog& dialog) {
    QFileDialog box(parent, dialog.title);
    box.setNameFilter(dialog.filter);
    box.setDefaultSuffix(dialog.defaultSuffix);
    if (dialog.mode == FileDialog::Save) {
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setOption(QFileDialog::DontConfirmOverwrite); // the old content goes to the backup
    } else {
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode(QFileDialog::AnyFile); // a name with no file behind it is fine
    }
    if (!dialog.fileName.isEmpty())
        box.selectFile(dialog.fileName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    dialog.fileName = box.selectedFiles().constFirst();
    return true;
}

bool QtDialogs::runPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog box(&printer, parent);
    // The printer, its properties and the copies; no page range, no selection. Printing to a
    // PDF file stays on offer.
    box.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                   QAbstractPrintDialog::PrintCollateCopies);
    return box.exec() == QDialog::Accepted;
}
