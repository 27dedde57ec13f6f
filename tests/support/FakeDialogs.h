#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers every box at once and remembers what was shown.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        MessageKind kind;
        QString text;
    };

    void showError(QWidget* parent, const QString& text) override;
    bool showMessage(QWidget* parent, MessageKind kind, const QString& text) override;
    bool runFileDialog(QWidget* parent, FileDialog& dialog) override;
    bool runPrintDialog(QWidget* parent, QPrinter& printer) override;

    QStringList errors;
    QList<Message> messages;
    // Answers for the next confirmations, first first; Yes once they run out.
    QList<bool> answers;
    // Names the next file dialogs return, first first; an empty name cancels. The dialogs run.
    QStringList fileNames;
    QList<FileDialog> fileDialogs;
    // PDF files the next print dialogs print to, first first; an empty name or none cancels.
    QStringList printFiles;
    int printDialogs = 0;
};
