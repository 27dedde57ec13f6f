// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

namespace {

// The two English forms of one message. Both point to string literals, which live as long as the
// program, so a Texts can be copied and returned freely.
struct Texts {
    const char* one; // the form for 1, where the text counts
    // Used for each count but 1, so also for 0 and for the -1 of a text that counts nothing.
    const char* many;
};

// For a text with a single wording: whichever form English() picks by the count, it gets the same
// one.
Texts Same(const char* text) {
    return {text, text};
}

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// new MessageId without a case. Such an id would otherwise come out as an empty text.
Texts TextsOf(MessageId id) {
    switch (id) {
    case MessageId::Text:
        // The whole text is the first argument, so FillMessage returns args[0] unchanged.
        // PlatformError wraps plain strings this way. With no argument the marker itself, "%1",
        // would show.
        return Same("%1");
    case MessageId::Pieces:
        // English() joins the parts before it ever looks here, so this empty text is only what
        // MessageSource gives for a list.
        return Same("");
    case MessageId::Yes:
        // The macro drops its first argument, the context, and leaves the literal. Both must be
        // literals in place, since lupdate reads the source and can't follow a variable.
        return Same(MESSAGE_TEXT("Message", "Yes"));
    case MessageId::No:
        return Same(MESSAGE_TEXT("Message", "No"));
    case MessageId::Save:
        return Same(MESSAGE_TEXT("Message", "Save"));
    case MessageId::SaveNote:
        return Same(MESSAGE_TEXT("Message", "Save Note"));
    case MessageId::Discard:
        return Same(MESSAGE_TEXT("Message", "Discard"));
    case MessageId::Cancel:
        return Same(MESSAGE_TEXT("Message", "Cancel"));
    case MessageId::Recover:
        return Same(MESSAGE_TEXT("Message", "Recover"));
    case MessageId::Merge:
        return Same(MESSAGE_TEXT("Message", "Merge"));
    case MessageId::Replace:
        return Same(MESSAGE_TEXT("Message", "Replace"));
    case MessageId::SaveElsewhere:
        return Same(MESSAGE_TEXT("Message", "Save Elsewhere..."));
    case MessageId::CloseWithoutSaving:
        return Same(MESSAGE_TEXT("Message", "Close Without Saving"));
    case MessageId::DontSave:
        return Same(MESSAGE_TEXT("Message", "Don't Save"));
    case MessageId::Stay:
        return Same(MESSAGE_TEXT("Message", "Stay"));
    case MessageId::NotKeptSafe:
        return Same(MESSAGE_TEXT("Message", "Changes are not kept safe until you save: %1"));
    case MessageId::HistoryNotKept:
        return Same(MESSAGE_TEXT("Message", "Deleted notes and earlier versions are not kept: %1"));
    case MessageId::NotADatabase:
        return Same(
            MESSAGE_TEXT("Message", "%1 does not look like a Jotwell database. Open it anyway?"));
    case MessageId::Opening:
        return Same(MESSAGE_TEXT("Message", "Opening %1..."));
    case MessageId::Reading:
        return Same(MESSAGE_TEXT("Message", "Reading %1..."));
    case MessageId::Saving:
        return Same(MESSAGE_TEXT("Message", "Saving %1..."));
    case MessageId::Merging:
        return Same(MESSAGE_TEXT("Message", "Merging %1..."));
    case MessageId::OpenElsewhere:
        return Same(MESSAGE_TEXT(
            "Message", "Changes are not kept safe until you save: %1 is open in another Jotwell."));
    case MessageId::JournalOfOther:
        // The order of args matters: %1 is the file that holds the changes, %2 the one they belong
        // to. With only one argument given, "%2" would stay in the sentence as it is.
        return Same(MESSAGE_TEXT("Message", "Changes are not kept safe until you save: %1 holds "
                                            "unsaved changes to %2, and is left as it is."));
    case MessageId::JournalOfUntitled:
        // Adjacent literals are joined into one before the program runs, so the space at the end
        // of each piece is what keeps the words apart.
        return Same(MESSAGE_TEXT("Message",
                                 "Changes are not kept safe until you save: %1 holds unsaved "
                                 "changes to untitled notes, and is left as it is."));
    case MessageId::ClosedWithoutSaving:
        return Same(MESSAGE_TEXT("Message",
                                 "Jotwell was closed without saving changes to %1. Recover them?"));
    case MessageId::ChangedSinceJournal:
        return Same(MESSAGE_TEXT(
            "Message", "%1 has changed since; Recover applies the changes to it as it is now."));
    case MessageId::PartRead:
        // Takes both a count and an argument: count 120 with args {"a.txt"} gives "Only 120 notes
        // of a.txt could be read. Save them anyway?" If count stayed at -1, "%n" would be shown as
        // written.
        return Same(
            MESSAGE_TEXT_N("Message", "Only %n notes of %1 could be read. Save them anyway?"));
    case MessageId::ChangedOnDisk:
        return Same(
            MESSAGE_TEXT("Message", "%1 has changed on disk since Jotwell last read or saved it."));
    case MessageId::MergeOrReplace:
        return Same(MESSAGE_TEXT(
            "Message",
            "Merge keeps the notes of both, and both versions of a note changed on each side. "
            "Replace writes yours over the file, whose version goes to the backup."));
    case MessageId::AlreadyExists:
        return Same(MESSAGE_TEXT("Message", "%1 already exists. Replace it?"));
    case MessageId::NotesOfCopyAdded:
        // The form for 1 stands outside the marker because MessageSource hands out only the many
        // form. Marking both would give translators two entries for one message. Count 1 gives "1
        // note of a.txt added.", count 3 "3 notes of a.txt added."
        return {"%n note of %1 added.", MESSAGE_TEXT_N("Message", "%n notes of %1 added.")};
    case MessageId::CopiesSetAside:
        // The form for 1 has no %n: there the count only picks the wording, and "a copy" stands
        // for the number.
        return {"A sync tool set aside a copy of %1: Ctrl+Shift+M merges it.",
                MESSAGE_TEXT_N("Message",
                               "A sync tool set aside %n copies of %1: Ctrl+Shift+M merges them.")};
    case MessageId::RemovedElsewhere:
        return Same(MESSAGE_TEXT("Message", "%1 was removed by another program. Your notes are "
                                            "still here: save them to keep them."));
    case MessageId::ChangedElsewhere:
        return Same(MESSAGE_TEXT(
            "Message",
            "%1 was changed by another program. Your changes will be merged when you save."));
    case MessageId::Reloaded:
        return Same(
            MESSAGE_TEXT("Message", "%1 was changed by another program and has been reloaded."));
    case MessageId::NoteNotSaved:
        return Same(MESSAGE_TEXT("Message", "The note you are writing is not saved yet."));
    case MessageId::SaveChanges:
        return Same(MESSAGE_TEXT("Message", "Save the changes to %1?"));
    case MessageId::NotSaved:
        return Same(MESSAGE_TEXT("Message", "The notes could not be saved to %1."));
    case MessageId::LoseChanges:
        return Same(MESSAGE_TEXT(
            "Message",
            "The notes added or changed since the last save will be lost. Go on without saving?"));
    case MessageId::BlankNote:
        return Same(MESSAGE_TEXT("Message", "You must fill the title and the body fields!!!"));
    case MessageId::DuplicateNote:
        return Same(MESSAGE_TEXT("Message", "This note allready exists!!!"));
    // Title and body each have whole sentences rather than one with a marker for the field's name,
    // so that a translation can fit its grammar to each word.
    case MessageId::BodyCannotHoldTilde:
        return Same(MESSAGE_TEXT(
            "Message", "The body can't hold \"~\": the file separates a note's fields with it."));
    case MessageId::TitleCannotHoldTilde:
        return Same(MESSAGE_TEXT(
            "Message", "The title can't hold \"~\": the file separates a note's fields with it."));
    // Only the body is refused a "^" in this table; the title has no such message.
    case MessageId::BodyCannotHoldCaret:
        return Same(MESSAGE_TEXT(
            "Message",
            "The body can't hold \"^\": the file keeps the body's line breaks as \"^\"."));
    case MessageId::BodyCannotHoldCtrlZ:
        return Same(MESSAGE_TEXT(
            "Message", "The body can't hold Ctrl-Z: it ends the file for some programs."));
    case MessageId::TitleCannotHoldCtrlZ:
        return Same(MESSAGE_TEXT(
            "Message", "The title can't hold Ctrl-Z: it ends the file for some programs."));
    case MessageId::BodyCannotHoldReturn:
        return Same(MESSAGE_TEXT("Message", "The body can't hold a lone carriage return: it would "
                                            "split the note's line in the file."));
    case MessageId::TitleCannotHoldReturn:
        return Same(MESSAGE_TEXT(
            "Message",
            "The title can't hold a carriage return: it would split the note's line in the file."));
    case MessageId::ChangeUndone:
        // The argument may itself hold a marker. An argument of 50%1 gives: Change of "50%1"
        // undone. FillMessage doesn't look again at what it has put in.
        return Same(MESSAGE_TEXT("Message", "Change of \"%1\" undone."));
    case MessageId::ChangeRedone:
        return Same(MESSAGE_TEXT("Message", "Change of \"%1\" made again."));
    case MessageId::NewNoteRemoved:
        return Same(MESSAGE_TEXT("Message", "New note \"%1\" removed."));
    case MessageId::NewNoteAddedAgain:
        return Same(MESSAGE_TEXT("Message", "New note \"%1\" added again."));
    case MessageId::DeletedNoteRestored:
        return Same(MESSAGE_TEXT("Message", "Deleted note \"%1\" restored."));
    case MessageId::NoteDeletedAgain:
        return Same(MESSAGE_TEXT("Message", "Note \"%1\" deleted again."));
    // From here to NoLock stand the texts InOutErrorMessage picks by errno. They carry no full
    // stop, since ErrorBoxText adds one after a last letter.
    case MessageId::FileNotFound:
        return Same(MESSAGE_TEXT("Message", "File not found"));
    case MessageId::FileAccessDenied:
        return Same(MESSAGE_TEXT("Message", "File access denied"));
    case MessageId::TooManyOpenFiles:
        return Same(MESSAGE_TEXT("Message", "Too many open files"));
    case MessageId::DiskFull:
        return Same(MESSAGE_TEXT("Message", "Disk full"));
    case MessageId::InvalidFilename:
        return Same(MESSAGE_TEXT("Message", "Invalid filename"));
    // ResolveLinks reaches this text through ELOOP when a chain of links doesn't end within 40
    // steps.
    case MessageId::LinkForFile:
        return Same(MESSAGE_TEXT("Message", "A link where a file was expected"));
    case MessageId::NotRegularFile:
        return Same(MESSAGE_TEXT("Message", "Not a regular file"));
    case MessageId::FileForFolder:
        return Same(MESSAGE_TEXT("Message", "A file where a folder was expected"));
    case MessageId::DiskError:
        return Same(MESSAGE_TEXT("Message", "Disk error"));
    case MessageId::FileInUse:
        return Same(MESSAGE_TEXT("Message", "File in use"));
    case MessageId::FileInUseByProgram:
        return Same(MESSAGE_TEXT("Message", "File in use by a running program"));
    case MessageId::FileTooLarge:
        return Same(MESSAGE_TEXT("Message", "File too large"));
    case MessageId::FileExists:
        return Same(MESSAGE_TEXT("Message", "File already exists"));
    case MessageId::NotEnoughMemory:
        return Same(MESSAGE_TEXT("Message", "Not enough memory"));
    case MessageId::NoLock:
        return Same(MESSAGE_TEXT("Message", "No lock available for the file"));
    case MessageId::UnknownSystemError:
        // The argument is the errno in decimal: 9999 gives "Unknown system error 9999".
        return Same(MESSAGE_TEXT("Message", "Unknown system error %1"));
    // The advice texts, up to ChooseShorterName, are whole sentences with their own full stop.
    // setFile puts them on a line of their own under the path, where ErrorBoxText isn't applied by
    // the code here.
    case MessageId::CheckFileExists:
        return Same(MESSAGE_TEXT("Message", "Check that the file and its folder exist."));
    case MessageId::CheckFileAccess:
        return Same(MESSAGE_TEXT(
            "Message",
            "Check that this is a file, not read-only, and that you may use it and its folder."));
    case MessageId::CloseSomePrograms:
        return Same(MESSAGE_TEXT("Message", "Close some programs, then try again."));
    case MessageId::MakeRoom:
        return Same(MESSAGE_TEXT("Message", "Make room on that disk, or save somewhere else."));
    case MessageId::ChooseShorterName:
        return Same(MESSAGE_TEXT("Message", "Choose a shorter name."));
    case MessageId::RecordCounter:
        // Both numbers come as args, already turned into text, and not as count, so no form for 1
        // comes into play: args {"3", "120"} give "Record: 3 / 120".
        return Same(MESSAGE_TEXT("Message", "Record: %1 / %2"));
    case MessageId::TimeStamp:
        return Same(MESSAGE_TEXT("Message", "Created / Modified at: %1"));
    case MessageId::NotInteger:
        return Same(MESSAGE_TEXT("Message", "'%1' is not a valid integer value"));
    case MessageId::SettingsLine:
        return Same(MESSAGE_TEXT("Message", "in %1, line %2"));
    case MessageId::TooLargeToOpen:
        // Three arguments in this order: the file, the megabytes needed, the megabytes free. The
        // text has the unit in it, so the caller has to turn bytes into megabytes first.
        return Same(MESSAGE_TEXT(
            "Message",
            "%1 is too large to open: it needs about %2 MB of memory, and %3 MB are free"));
    case MessageId::FreeMemoryToOpen:
        return Same(
            MESSAGE_TEXT("Message", "Close other programs to free memory, then open it again."));
    case MessageId::NoBackupMade:
        return Same(MESSAGE_TEXT(
            "Message", "No backup of the file could be made beside it, so it was not saved"));
    case MessageId::BackupInPlace:
        // A new sentence follows %2 directly, so that argument has to bring its own full stop;
        // FillMessage adds nothing between the two.
        return Same(MESSAGE_TEXT(
            "Message",
            "Its folder takes no new file, so it could only be written in place, and only once a "
            "whole copy of it is in %1: %2 Make room there, or save somewhere else."));
    case MessageId::BackupLinkOfOther:
        // Takes no argument: "this backup" makes sense only beside a line that gives the path.
        return Same(MESSAGE_TEXT("Message",
                                 "Every save keeps the previous content in this backup, which "
                                 "is a link that another user made in a shared folder: it is "
                                 "not followed. Remove it, or save somewhere else."));
    case MessageId::BackupUnreachable:
        return Same(MESSAGE_TEXT("Message",
                                 "Every save keeps the previous content in this backup, which "
                                 "can't be reached. Remove it, or save somewhere else."));
    case MessageId::LineNotInserted:
        return Same(MESSAGE_TEXT("Message", "Unable to insert a line"));
    case MessageId::UnsavableLinkOfOther:
        return Same(MESSAGE_TEXT("Message",
                                 "%1 can't be saved: it is reached through a link of another "
                                 "user's. Save it under another name to keep changes."));
    case MessageId::UnsavableNotPlain:
        return Same(MESSAGE_TEXT("Message", "%1 can't be saved: it is not a plain file. Save it "
                                            "under another name to keep changes."));
    case MessageId::UnsavableReadOnly:
        return Same(MESSAGE_TEXT("Message", "%1 can't be saved: the file is read-only. Save it "
                                            "under another name to keep changes."));
    case MessageId::UnsavableDiskReadOnly:
        return Same(MESSAGE_TEXT("Message", "%1 can't be saved: its disk is read-only. Save it "
                                            "under another name to keep changes."));
    case MessageId::UnsavableNoWrite:
        return Same(MESSAGE_TEXT("Message", "%1 can't be saved: you may not write to the file. "
                                            "Save it under another name to keep changes."));
    case MessageId::UnsavableFolder:
        return Same(MESSAGE_TEXT("Message",
                                 "%1 can't be saved: its folder takes no new file, not even a "
                                 "backup. Save it under another name to keep changes."));
    case MessageId::OpenElsewhereUntitled:
        // This and the other texts for Untitled repeat those with %1, but with the word inside the
        // sentence, so that it is translated along with it. They need no args, and ignore those
        // they get.
        return Same(MESSAGE_TEXT(
            "Message",
            "Changes are not kept safe until you save: Untitled is open in another Jotwell."));
    case MessageId::ClosedWithoutSavingUntitled:
        return Same(MESSAGE_TEXT(
            "Message", "Jotwell was closed without saving changes to Untitled. Recover them?"));
    case MessageId::ChangedSinceJournalUntitled:
        return Same(MESSAGE_TEXT(
            "Message",
            "Untitled has changed since; Recover applies the changes to it as it is now."));
    case MessageId::SaveChangesUntitled:
        return Same(MESSAGE_TEXT("Message", "Save the changes to Untitled?"));
    case MessageId::NotSavedUntitled:
        return Same(MESSAGE_TEXT("Message", "The notes could not be saved to Untitled."));
    case MessageId::NoFile:
        return Same(MESSAGE_TEXT("Message", "N/A"));
    case MessageId::Untitled:
        return Same(MESSAGE_TEXT("Message", "Untitled"));
    case MessageId::AllNotesRemoved:
        return Same(MESSAGE_TEXT("Message", "all notes removed"));
    case MessageId::NotesAddedFirst:
        // The counted pieces are made to be joined by Pieces, hence no capital and no full stop.
        // NotesAddedFirst with count 2, NextInList, MoreChanged with count 1 and
        // NoteBeingWrittenNext give "2 notes added, 1 changed; a note being written".
        return {"%n note added", MESSAGE_TEXT_N("Message", "%n notes added")};
    case MessageId::NotesChangedFirst:
        return {"%n note changed", MESSAGE_TEXT_N("Message", "%n notes changed")};
    case MessageId::NotesDeletedFirst:
        return {"%n note deleted", MESSAGE_TEXT_N("Message", "%n notes deleted")};
    case MessageId::MoreChanged:
        // Has no noun, so 1 and many read alike. It relies on an earlier piece having said "note"
        // or "notes".
        return Same(MESSAGE_TEXT_N("Message", "%n changed"));
    case MessageId::MoreDeleted:
        return Same(MESSAGE_TEXT_N("Message", "%n deleted"));
    case MessageId::NoteBeingWritten:
        return Same(MESSAGE_TEXT("Message", "a note being written"));
    case MessageId::NextInList:
        // The separator is a message too, so that a language can use its own list mark. English()
        // puts nothing between parts, so it must be a part wherever a comma is wanted.
        return Same(MESSAGE_TEXT("Message", ", "));
    case MessageId::NoteBeingWrittenNext:
        // Brings its own "; ", so no NextInList goes before it.
        return Same(MESSAGE_TEXT("Message", "; a note being written"));
    }
    // Reached only by a value that no case names, such as a number cast to MessageId. It keeps the
    // function from ending without a return value.
    return Same("");
}

} // namespace

// Gives the text with its markers still in it, to be filled by FillMessage. lupdate files a
// translation under its context and source text, so changing even one letter of a literal above
// parts it from the translations made so far.
const char* MessageSource(MessageId id) {
    return TextsOf(id).many;
}

// Walks the text once, copying it and replacing each marker it can fill. The text may be a
// translation, with its markers in another order or repeated, since each one is looked up by its
// own digit.
std::string FillMessage(std::string_view text, const Message& message) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The zero stands in after the last character, so a "%" at the very end matches no marker
        // and is copied.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A count of 0 is a real number and is put in; only a negative one leaves "%n" as it
        // stands.
        if (text[i] == '%' && next == 'n' && message.count >= 0) {
            filled += std::to_string(message.count);
            // Steps over the marker's second character; without this, "%n notes" with count 3
            // would give "3n notes".
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9' &&
                   std::size_t(next - '1') < message.args.size()) {
            // The digit counts from 1, the vector from 0: "%2" takes args[1]. Only one digit is
            // read, so "%12" is args[0] followed by "2".
            filled += message.args[std::size_t(next - '1')];
            ++i;
        } else {
            // Also takes the "%" of a marker that has no argument; its digit follows on the next
            // turn. There is no escape: "%%" stays two signs.
            filled += text[i];
        }
    }
    return filled;
}

// Words a message in English, calling itself for the parts of a list, so a part may be a list too.
std::string English(const Message& message) {
    if (message.id == MessageId::Pieces) {
        std::string text;
        // The parts keep their order, and the args and count of the list itself go unused. A list
        // without parts gives an empty text.
        for (const Message& part : message.parts)
            text += English(part);
        return text;
    }
    const Texts texts = TextsOf(message.id);
    // Only a count of exactly 1 takes the first form: 0 gives "0 notes added", and -1 the plain
    // text.
    return FillMessage(message.count == 1 ? texts.one : texts.many, message);
}
