// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// Shift+F10 in view opens its context menu at its current item, as the Menu key does: the desktop
// turns that key into a context menu event for the focused control itself, but not Shift+F10.
void AddContextMenuKey(QAbstractItemView& view);
