// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextViewAccessible.h"

#include <QPlainTextEdit>

// A multi-line text view of the main window: lines unwrapped, both scroll bars always shown.
inline QPlainTextEdit* MakeTextView(QWidget* parent, const QString& name) {
    TellTextViewsByWord(); // before the view's face is made, at its first change
    auto* view = new QPlainTextEdit(parent);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setAccessibleName(name);
    return view;
}
