// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// The Menu key and Shift+F10 in view, and a context menu asked for from the keyboard, open its
// context menu (its actions) at its current item with the first command active, as a keyboard
// user expects.
void AddContextMenuKey(QAbstractItemView& view);
