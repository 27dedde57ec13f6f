// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChannelMessage.h"
#include "NoteEdit.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Notes added and searched from outside the window (the command line, another Jotwell), by the
// edit page's and the search's own rules.

// The edit page's warning for a note that edit refused; typed: the title and body as typed.
QString RefusalWarning(const NoteEdit& edit, SaveRefusal refusal, const QString& typed,
                       TextEncoding encoding);

// A body given on the command line or read from the standard input as the body editor gives
// it: lines ended by CR LF, and no line break after the last line.
QString BodyAsTyped(QString body);

// Adds a new note as the edit page's save does; its warning when refused, else nothing.
QString AddNewNote(NoteStore& store, const QString& title, const QString& body);

// The search's needle for text, in encoding; none when the encoding can't hold the text, which
// is then in no note.
std::optional<std::string> SearchNeedle(const QString& text, TextEncoding encoding);

// The titles found, one a line, with status 0; status 1 when there are none.
ChannelReply FoundTitles(const std::vector<std::string_view>& titles, TextEncoding encoding);
