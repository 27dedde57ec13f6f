// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIdentity.h"

// Hands out the build's macros, which must be string literals, and the icon named after them.
QString AppId() {
    return QStringLiteral(JOTWELL_APP_ID);
}

QString AppVersion() {
    return QStringLiteral(JOTWELL_VERSION);
}

QIcon AppIcon() {
    return QIcon::fromTheme(AppId(), QIcon(QStringLiteral(":/icons/jotwell.svg")));
}
