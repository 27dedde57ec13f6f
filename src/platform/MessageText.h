// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Message.h"

#include <QString>

#include <vector>

// The core's message in the user's language: its translation where one is loaded, else the
// core's own English, byte for byte.
QString MessageText(const Message& message);
// Lines of messages, joined by line breaks.
QString MessageLines(const std::vector<Message>& lines);
// The text of the error box for a failure's message: ErrorBoxText's full stop added.
QString ErrorBoxMessage(const Message& message);
