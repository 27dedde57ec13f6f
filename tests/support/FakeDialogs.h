// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Answers every box at once and remembers what was shown. A mistake in the program that reaches
// the fault box fails the running test.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        MessageKind kind;
        QString text;
        QString detail;
    };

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

    QStringList errors;
    QStringList errorDetails;
    QList<Message> messages;
    // Answers for the next confirmations, first first; Yes once they run out.
    QList<bool> answers;
    // Answers for the next questions (the buttons' numbers), first first; the cancel button once
    // they run out. The questions asked.
    QList<int> choices;
    QList<Question> questions;
    // Names the next file dialogs return, first first; an empty name cancels. The dialogs run.
    QStringList fileNames;
    QList<FileDialog> fileDialogs;
    // PDF files the next print dialogs print to, first first; an empty name or none cancels.
    QStringList printFiles;
    int printDialogs = 0;
    // The progress boxes shown: their texts, maximums and every value they showed. The next
    // boxes, first first, answer Cancel once their value reaches cancelAt (0 or none: never).
    struct ProgressShown {
        QString text;
        int maximum = 0;
        QList<int> values;
    };
    QList<ProgressShown> progress;
    QList<int> cancelAt;
    // Colours the next colour dialogs return, first first; an invalid colour or none cancels.
    // The colours the dialogs opened on.
    QList<QColor> colors;
    QList<QColor> colorDialogs;
    // What the next font dialogs return: the font, and the colour when colorPicked; nothing
    // cancels. What the dialogs opened on.
    QList<std::optional<FontDialog>> fonts;
    QList<FontDialog> fontDialogs;
};
