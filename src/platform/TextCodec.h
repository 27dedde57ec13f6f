#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where the store's bytes (in the locale's encoding) become Qt text and back.
QString ToQt(std::string_view bytes);
std::string FromQt(const QString& text);

// Qt's editors separate lines with LF alone; the store's multi-line texts use CR LF.
QString ToEditorText(std::string_view crlfText);
std::string FromEditorText(const QString& text);
