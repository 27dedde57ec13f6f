// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// Tells screen readers the view's current item as the focus, when the view has the focus. A view
// that takes the focus tells only itself, and readers then name the list without its row.
void TellCurrentItem(QAbstractItemView& view);

// Tells the current item each time view takes the focus, after the toolkit has told the view's
// own focus: a reader stays on the last focus it hears.
void TellCurrentItemOnFocus(QAbstractItemView& view);
