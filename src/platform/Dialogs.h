// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageText.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

// A file dialog's settings, and the name it starts with and returns.
struct FileDialog {
    enum Mode { Open, Save };
    Mode mode = Open;
    QString title;
    QString filter;        // e.g. "Jotwell database (*.jw)"
    QString defaultSuffix; // appended to a name typed without one
    QString fileName;      // the name last chosen, shown when the dialog opens
};

// A font dialog's font and text colour. On confirmation colorPicked tells whether the user
// picked a colour, which then replaces color; otherwise color stays what the dialog showed.
struct FontDialog {
    QFont font;
    QColor color;
    bool colorPicked = false;
};

enum class MessageKind { Warning, Confirmation, Information };

// A question with buttons of its own. The answer is the number of the button pressed, counted
// from 0 in the order given; Escape and the close box answer the cancel button.
struct Question {
    QString text;
    QStringList buttons;
    int defaultButton = 0;
    int cancelButton = 0;
    QString detail; // shown under the text
};

// A box that shows how far a long piece of work has come, with a Cancel button; it goes when the
// object goes.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows value (of the maximum given); false once the user has cancelled.
    virtual bool setValue(int value) = 0;
};

// Every modal box and common dialog the program shows goes through here, so that tests can
// answer them. The program uses QtDialogs, which shows the real Qt dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The error box: the application's title as caption, a stop icon, one OK button; the
    // detail (which file, what to do) under the text.
    virtual void showError(QWidget* parent, const QString& text, const QString& detail = {}) = 0;
    // A mistake in the program that reached a handler: the user sees it as an error and goes on.
    virtual void showFault(QWidget* parent, const QString& text) = 0;
    // A warning or information box with OK, or a confirmation with Yes and No; true for Yes. The
    // detail, when given, is shown under the text.
    virtual bool showMessage(QWidget* parent, MessageKind kind, const QString& text,
                             const QString& detail = {}) = 0;
    // A confirmation with the question's own buttons; returns the button pressed.
    virtual int ask(QWidget* parent, const Question& question) = 0;
    // Runs a file dialog; on confirmation stores the full name chosen and returns true.
    virtual bool runFileDialog(QWidget* parent, FileDialog& dialog) = 0;
    // Runs the print dialog on printer; on confirmation the printer holds the choice.
    virtual bool runPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // Shows a progress box over parent with text; it shows itself only if the work lasts. A
    // maximum of 0 shows that work goes on without saying how much is left.
    virtual std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& text,
                                                   int maximum) = 0;
    // Runs the colour dialog on color; on confirmation stores the colour chosen and returns true.
    virtual bool runColorDialog(QWidget* parent, QColor& color) = 0;
    // Runs the font dialog (face, style, size, underline, strike-out, colour); on confirmation
    // stores what was chosen and returns true.
    virtual bool runFontDialog(QWidget* parent, FontDialog& dialog) = 0;
};

class QtDialogs : public Dialogs {
public:
    void showError(QWidget* parent, const QString& text, const QString& detail = {}) override;
    void showFault(QWidget* parent, const QString& text) override;
    bool showMessage(QWidget* parent, MessageKind kind, const QString& text,
                     const QString& detail = {}) override;
    int ask(QWidget* parent, const Question& question) override;
    bool runFileDialog(QWidget* parent, FileDialog& dialog) override;
    bool runPrintDialog(QWidget* parent, QPrinter& printer) override;
    std::unique_ptr<Progress> showProgress(QWidget* parent, const QString& text,
                                           int maximum) override;
    bool runColorDialog(QWidget* parent, QColor& color) override;
    bool runFontDialog(QWidget* parent, FontDialog& dialog) override;
};

// A question that only a Yes goes on from; No is the default.
inline bool ConfirmYes(Dialogs& dialogs, QWidget* parent, const QString& text) {
    const QStringList buttons = {MessageText({MessageId::Yes, {}}),
                                 MessageText({MessageId::No, {}})};
    return dialogs.ask(parent, {text, buttons, 1, 1, {}}) == 0;
}
