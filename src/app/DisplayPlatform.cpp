// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPlatform.h"

// Judges the session by environment variables alone; one set to an empty text counts as not set,
// so an empty QT_QPA_PLATFORM doesn't keep xcb from being chosen.
QString ChooseDisplayPlatform(const QProcessEnvironment& environment) {
    const auto set = [&](const char* name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    const bool wayland = set("WAYLAND_DISPLAY") ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == u"wayland";
    if (wayland && set("DISPLAY") && !set("QT_QPA_PLATFORM"))
        return QStringLiteral("xcb");
    return {};
}
