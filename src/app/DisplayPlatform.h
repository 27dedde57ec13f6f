// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

// The display platform to ask Qt for. Wayland lets no program keep its window above the
// others or place it in the middle of the screen; through XWayland both work. So on a Wayland
// session that has XWayland (DISPLAY set) this is "xcb"; empty (Qt's own choice) on an X11
// session, on Wayland without XWayland, and whenever the user named a platform.
QString ChooseDisplayPlatform(const QProcessEnvironment& environment);
