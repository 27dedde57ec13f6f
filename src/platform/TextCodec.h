#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where the store's bytes (in the locale's encoding) become Qt text and back.
QString ToQt(std::string_view bytes);
std::string FromQt(const QString& text);

// Qt's editors separate lines with LF alone; the store's multi-line texts use CR LF.
QString ToEditorText(std::string_view crlfText);

// Text for display only, so that a huge title or line can't overwhelm a view: at most its
// first 10,000 characters, and an ellipsis where it was cut. The note itself stays whole.
QString ToShownText(std::string_view bytes);
// A note's lines for the viewer, each shown as above, and a million characters at the most.
QString ToViewerText(std::string_view crlfText);
std::string FromEditorText(const QString& text);
