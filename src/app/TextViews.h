// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// A multi-line text view of the main window: lines unwrapped, both scroll bars always shown.
inline QPlainTextEdit* MakeTextView(QWidget* parent, const QString& name) {
    auto* view = new QPlainTextEdit(parent);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setAccessibleName(name);
    return view;
}
