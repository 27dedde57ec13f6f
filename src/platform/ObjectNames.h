// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <initializer_list>
#include <utility>

// Gives each control its original name as its object name, for tests and assistive tools to find
// it by.
inline void NameObjects(std::initializer_list<std::pair<QObject*, const char*>> names) {
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));
}
