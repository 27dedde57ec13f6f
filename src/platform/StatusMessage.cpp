// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusMessage.h"

#include "Announcement.h"

#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

StatusMessage::StatusMessage(QWidget* parent, Announcement& announcement)
    : QLabel(parent), announcement_(announcement) {
    setObjectName(QStringLiteral("StatusMessage"));
    setAccessibleDescription(tr("Status message"));
    setIndent(6);
    QLabel::hide();
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &StatusMessage::clear);
}

void StatusMessage::showFor(const QString& text, int milliseconds) {
    show(text);
    expiry_.start(milliseconds);
}

StatusMessage& StatusMessage::of(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    if (auto* message = bar->findChild<StatusMessage*>(QString(), Qt::FindDirectChildrenOnly))
        return *message;
    auto* message = new StatusMessage(bar, Announcement::of(window));
    bar->addWidget(message, 1);
    return *message;
}

void StatusMessage::show(const QString& text) {
    expiry_.stop();
    // Spoken each time, the same message again too: whoever hears it can't see it come again.
    if (!text.isEmpty())
        announcement_.say(text);
    if (text == this->text())
        return;
    QWidget* bar = parentWidget();
    for (QLabel* panel : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (panel != this)
            panel->setVisible(text.isEmpty());
    }
    // Shown before its name changes, hidden after: assistive tools hear a change only of a
    // label on view.
    if (!text.isEmpty())
        QLabel::show();
    setText(text);
    if (text.isEmpty())
        QLabel::hide();
    // Placed at once, so that a repaint before long work shows it.
    if (QLayout* layout = bar->layout())
        layout->activate();
    emit changed(text);
}
