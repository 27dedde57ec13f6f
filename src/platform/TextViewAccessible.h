// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes every multi-line text view of the program tell screen readers its words and lines as
// they count them: a word with the spaces after it, a line with its line break, and the text as
// one run of attributes. With the toolkit's own words Orca says nothing for Ctrl+Right. Called
// before the views are made; installed once however often it is called.
void TellTextViewsByWord();
