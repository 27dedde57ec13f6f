// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// The Menu key and Shift+F10 in view open its context menu (its actions) at its current item,
// with the first command active, as a keyboard user expects. The desktop turns the Menu key into
// a context menu event for the focused control itself, but not Shift+F10.
void AddContextMenuKey(QAbstractItemView& view);
