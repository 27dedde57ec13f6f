// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutsideRequests.h"

#include "CommandGate.h"
#include "FindController.h"
#include "MessageText.h"
#include "NoteStore.h"
#include "NotesHolding.h"
#include "NotesSession.h"
#include "OutsideNotes.h"
#include "ProgramChannel.h"
#include "TextCodec.h"
#include "WindowPrompts.h"

#include <QCoreApplication>

// Answers the requests of another running copy by passing each to its owner. Showing the window
// and starting a note go to the window's callbacks, a search reads the records directly, and an
// added note goes through the command gate into the store. The reply carries a status and a text
// for the one who asked.
OutsideRequests::OutsideRequests(NoteStore& store, NotesSession& session, CommandGate& gate,
                                 FindController& find, WindowPrompts& prompts, Window window)
    : store_(store), session_(session), gate_(gate), find_(find), prompts_(prompts),
      window_(std::move(window)) {}

ChannelReply OutsideRequests::answer(const ChannelRequest& request) {
    switch (request.kind) {
    case ChannelRequest::Kind::Show:
        window_.bringForward();
        break;
    case ChannelRequest::Kind::NewNote:
        window_.startNewNote();
        break;
    case ChannelRequest::Kind::Add:
        return add(ToQt(request.arguments[0]), ToQt(request.arguments[1]));
    case ChannelRequest::Kind::Search: {
        const std::optional<std::string> needle =
            SearchNeedle(ToQt(request.arguments[0]), store_.encoding());
        // Blank text is an error of the request, status 2. Text that the encoding can't hold gets
        // status 1 without a message, the same status as a search that finds no title.
        if (needle && needle->empty())
            return Saying(2, QCoreApplication::translate("OutsideRequests",
                                                         "The text to search for is blank."));
        if (!needle)
            return {1, {}};
        return FoundTitles(TitlesHolding(store_.records(), *needle), store_.encoding());
    }
    }
    return {};
}

ChannelReply OutsideRequests::add(const QString& title, const QString& body) {
    // Asked before run() so that a busy program gets its own message; a false result from run()
    // below is reported as a failure that the window explains.
    if (gate_.running())
        return Saying(1, QCoreApplication::translate(
                             "OutsideRequests", "The running Jotwell is busy with a command; the "
                                                "note was not added. Try again once it is done."));
    QString warning;
    if (!gate_.run([&] { warning = AddNewNote(store_, title, body); }))
        return Saying(
            1, QCoreApplication::translate(
                   "OutsideRequests", "The note was not added; the running Jotwell says why."));
    // A refused note leaves the gate normally, so the warning has to be looked at separately. Only
    // past this point was the note added, and only then are the find results told of it.
    if (!warning.isEmpty())
        return Saying(1, warning);
    find_.notesChanged();
    // Keeps the status line short: a title of 61 characters shows its first 60 and an ellipsis,
    // while one of 60 is shown whole.
    const QString shown = title.size() > 60 ? title.left(60) + QStringLiteral("…") : title;
    prompts_.showStatus(
        QCoreApplication::translate("OutsideRequests",
                                    "\"%1\" was added from the command line; save to keep "
                                    "it in %2.")
            .arg(shown, MessageText(session_.nameMessage())));
    return {0, {}};
}
