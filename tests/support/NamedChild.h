// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>

// A control by its object name, looked up inside the window or dialog that holds it: the
// widgets keep their controls to themselves. A missing one ends the test run with its name.
template <class Control> Control* NamedChild(const QObject& parent, const char* name) {
    auto* control = parent.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("no control named %s", name);
    return control;
}
