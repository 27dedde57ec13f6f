// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QPlainTextEdit;
class QString;

// Marks every place in the viewer's text that holds needle by the search's rule (the letters a
// to z in either case, a "^" for a line break, any other character only as it is), and scrolls
// to the first; an empty needle takes the marks away.
void MarkMatches(QPlainTextEdit& viewer, const QString& needle);

// The same by the filter's rule: where the text's fold holds foldedNeedle (UTF-8).
void MarkFoldedMatches(QPlainTextEdit& viewer, const std::string& foldedNeedle);
