// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

// The main window's controls by their object names: its members are its own. Each is looked up
// inside the page or dialog that holds it, as the dialogs reuse the names of the pages' controls.
template <class Control> Control& Named(const QObject& parent, const char* name) {
    auto* control = parent.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("no control named %s", name);
    return *control;
}

inline QToolButton& ToolbarButton(const QWidget& window, const char* name) {
    return Named<QToolButton>(Named<QToolBar>(window, "Toolbar971"), name);
}

// The browse page: the title list "ListBox2", the filter "FilterEdit" and the viewer "Memo1".
inline QWidget& BrowsePage(const QWidget& window) {
    return Named<QWidget>(window, "TabSheet1");
}
