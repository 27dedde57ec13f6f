// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes every one-line field of the program tell screen readers its text as one run of
// attributes. Qt 6.4's own face for a field gives each character a run of no length, and Orca,
// which joins the runs to cut out the line it speaks, drops the last character ("Paper 10044"
// for "Paper 100440"). Fields inside spin boxes and combo boxes keep the toolkit's face.
// Called before the fields are made, since a field's face is made at its first change and
// kept; installed once however often it is called.
void TellFieldsWhole();
