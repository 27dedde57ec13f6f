// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QPlainTextEdit;

// The one place where bytes become Qt text and back. The notes' bytes are in their database's
// encoding; every other text (file and font names, messages) is UTF-8, which is how Qt 6 takes
// 8-bit text on Unix whatever the locale.
QString ToQt(std::string_view bytes, TextEncoding encoding = TextEncoding::Utf8);
std::string FromQt(const QString& text);
// None when encoding has no bytes for a character of text: no note is ever changed silently.
std::optional<std::string> FromQt(const QString& text, TextEncoding encoding);

// Why text can't be written in encoding, naming the characters that it has no bytes for, each
// once in the order met: "ł" (U+0142), "日" (U+65E5). Empty when encoding holds all of text, as
// UTF-8 always does.
QString NotHeldWarning(const QString& text, TextEncoding encoding);

// Qt's editors separate lines with LF alone; the store's multi-line texts use CR LF.
QString ToEditorText(std::string_view crlfText, TextEncoding encoding);
// The text in editor, every character as it stands, with CR LF between its lines.
QString EditorText(const QPlainTextEdit& editor);

// Text for display only, so that a huge title or line can't overwhelm a view: at most its
// first 10,000 characters, and an ellipsis where it was cut. The note itself stays whole.
QString ToShownText(std::string_view bytes, TextEncoding encoding = TextEncoding::Utf8);
// A note's lines for the viewer, each shown as above, and a million characters at the most.
QString ToViewerText(std::string_view crlfText, TextEncoding encoding);
