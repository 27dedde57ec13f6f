// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "CentreOnScreen.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room that a window manager's title bar takes beside the caption: the window's icon and its
// buttons.
constexpr int TitleBarRoom = 160;

// Message boxes stand in the middle of the screen, not of their parent, and are wide enough for
// the whole caption in the title bar's bold face.
int RunCentred(QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + TitleBarRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.adjustSize();
    CentreOnScreen(box);
    return box.exec();
}

class ProgressBox : public Progress {
public:
    ProgressBox(QWidget* parent, const QString& text, int maximum)
        : box_(text, QCoreApplication::translate("Dialogs", "Cancel"), 0, maximum, parent) {
        box_.setWindowTitle(QApplication::applicationName());
        box_.setWindowModality(Qt::WindowModal);
        box_.setMinimumDuration(500);
        box_.setAutoClose(false);
        box_.setValue(0);
    }
    // A modal progress box takes the pending events, the press of Cancel among them.
    bool setValue(int value) override {
        box_.setValue(std::min(value, box_.maximum()));
        return !box_.wasCanceled();
    }

private:
    QProgressDialog box_;
};

} // namespace

void QtDialogs::showError(QWidget* parent, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    box.setInformativeText(detail);
    RunCentred(box);
}

void QtDialogs::showFault(QWidget* parent, const QString& text) {
    showError(parent, text);
}

bool QtDialogs::showMessage(QWidget* parent, MessageKind kind, const QString& text,
                            const QString& detail) {
    switch (kind) {
    case MessageKind::Warning: {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Dialogs", "Warning"),
                        text, QMessageBox::Ok, parent);
        box.setInformativeText(detail);
        return RunCentred(box) == QMessageBox::Ok;
    }
    case MessageKind::Information: {
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("Dialogs", "Information"), text,
                        QMessageBox::Ok, parent);
        box.setInformativeText(detail);
        return RunCentred(box) == QMessageBox::Ok;
    }
    case MessageKind::Confirmation:
        break;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Dialogs", "Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(detail);
    return RunCentred(box) == QMessageBox::Yes;
}

int QtDialogs::ask(QWidget* parent, const Question& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Dialogs", "Confirm"),
                    question.text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    for (int n = 0; n < question.buttons.size(); ++n) {
        buttons << box.addButton(question.buttons[n], n == question.cancelButton
                                                          ? QMessageBox::RejectRole
                                                          : QMessageBox::ActionRole);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.value(question.defaultButton)));
    box.setInformativeText(question.detail);
    box.setEscapeButton(buttons.value(question.cancelButton));
    RunCentred(box);
    const int answer = static_cast<int>(buttons.indexOf(box.clickedButton()));
    return answer < 0 ? question.cancelButton : answer;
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
    // With no name yet, the dialog starts in the base folder, where the notes live.
    if (dialog.fileName.isEmpty())
        box.setDirectory(QDir::currentPath());
    else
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

std::unique_ptr<Progress> QtDialogs::showProgress(QWidget* parent, const QString& text,
                                                  int maximum) {
    return std::make_unique<ProgressBox>(parent, text, maximum);
}

bool QtDialogs::runColorDialog(QWidget* parent, QColor& color) {
    QColorDialog box(color, parent); // Qt keeps the custom colours for the next one
    if (box.exec() != QDialog::Accepted)
        return false;
    color = box.selectedColor();
    return true;
}

// Qt's font dialog offers no text colour: it goes into a dialog of ours, above a colour button.
bool QtDialogs::runFontDialog(QWidget* parent, FontDialog& dialog) {
    QDialog box(parent);
    box.setWindowTitle(QCoreApplication::translate("Dialogs", "Font"));
    auto* fonts = new QFontDialog(dialog.font, &box);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setSizeGripEnabled(false);
    // Escape inside it closes the whole dialog.
    QObject::connect(fonts, &QDialog::rejected, &box, &QDialog::reject);

    QColor color = dialog.color;
    bool picked = false;
    auto* colorButton = new QPushButton(QCoreApplication::translate("Dialogs", "Choose..."), &box);
    colorButton->setAutoDefault(false);
    auto showColor = [&] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        colorButton->setIcon(swatch);
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &box, [&] {
        QColor chosen = color;
        if (!runColorDialog(&box, chosen))
            return;
        color = chosen;
        picked = true;
        showColor();
    });
    auto* colorLabel = new QLabel(QCoreApplication::translate("Dialogs", "Color:"), &box);
    colorLabel->setBuddy(colorButton);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorButton);
    colorRow->addStretch(1);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);

    if (box.exec() != QDialog::Accepted)
        return false;
    dialog.font = fonts->currentFont();
    dialog.colorPicked = picked;
    if (picked)
        dialog.color = color;
    return true;
}
