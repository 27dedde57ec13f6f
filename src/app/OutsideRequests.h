// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChannelMessage.h"

#include <QString>

#include <functional>

class CommandGate;
class FindController;
class NoteStore;
class NotesSession;
class WindowPrompts;

// What another Jotwell of this folder asks of the running one: the window brought forward, a new
// note started, a note added, the notes searched.
class OutsideRequests {
public:
    struct Window {
        std::function<void()> bringForward;
        std::function<void()> startNewNote;
    };

    OutsideRequests(NoteStore& store, NotesSession& session, CommandGate& gate,
                    FindController& find, WindowPrompts& prompts, Window window);

    ChannelReply answer(const ChannelRequest& request);

private:
    // A note added from outside joins the list unsaved, and the journal keeps it.
    ChannelReply add(const QString& title, const QString& body);

    NoteStore& store_;
    NotesSession& session_;
    CommandGate& gate_;
    FindController& find_;
    WindowPrompts& prompts_;
    Window window_;
};
