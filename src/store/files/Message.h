// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks an English text of the core for the translators (Qt's lupdate reads these names as its
// own no-op markers) and is that text. The _N form counts: its text holds %n.
#define MESSAGE_TEXT(context, text) text
#define MESSAGE_TEXT_N(context, text) text

// What the core has to say to the person at the window, named rather than worded, so that the
// window can word it in the user's language. English() words it as the core always has.
enum class MessageId : unsigned char {
    Text,   // args[0] as it is, words that come from elsewhere (the system's, a file's)
    Pieces, // the parts, said one after another: a list
    // The answers of questions.
    Yes,
    No,
    Save,
    SaveNote,
    Discard,
    Cancel,
    Recover,
    Merge,
    Replace,
    SaveElsewhere,
    CloseWithoutSaving,
    DontSave,
    Stay,
    // The open database.
    NotKeptSafe,
    HistoryNotKept,
    NotADatabase,
    Opening,
    Reading,
    Saving,
    Merging,
    OpenElsewhere,
    JournalOfOther,
    JournalOfUntitled,
    ClosedWithoutSaving,
    ChangedSinceJournal,
    PartRead,
    ChangedOnDisk,
    MergeOrReplace,
    AlreadyExists,
    NotesOfCopyAdded,
    CopiesSetAside,
    RemovedElsewhere,
    ChangedElsewhere,
    Reloaded,
    NoteNotSaved,
    SaveChanges,
    NotSaved,
    LoseChanges,
    // The edit page's refusals.
    BlankNote,
    DuplicateNote,
    BodyCannotHoldTilde,
    TitleCannotHoldTilde,
    BodyCannotHoldCaret,
    BodyCannotHoldCtrlZ,
    TitleCannotHoldCtrlZ,
    BodyCannotHoldReturn,
    TitleCannotHoldReturn,
    // Undo and redo.
    ChangeUndone,
    ChangeRedone,
    NewNoteRemoved,
    NewNoteAddedAgain,
    DeletedNoteRestored,
    NoteDeletedAgain,
    // File errors and what to do about them.
    FileNotFound,
    FileAccessDenied,
    TooManyOpenFiles,
    DiskFull,
    InvalidFilename,
    LinkForFile,
    NotRegularFile,
    FileForFolder,
    DiskError,
    FileInUse,
    FileInUseByProgram,
    FileTooLarge,
    FileExists,
    NotEnoughMemory,
    NoLock,
    UnknownSystemError,
    CheckFileExists,
    CheckFileAccess,
    CloseSomePrograms,
    MakeRoom,
    ChooseShorterName,
    // The status bar.
    RecordCounter,
    TimeStamp,
    // Files that can't be read or written as they are.
    NotInteger,
    SettingsLine,
    TooLargeToOpen,
    FreeMemoryToOpen,
    NoBackupMade,
    BackupInPlace,
    BackupLinkOfOther,
    BackupUnreachable,
    LineNotInserted,
    UnsavableLinkOfOther,
    UnsavableNotPlain,
    UnsavableReadOnly,
    UnsavableDiskReadOnly,
    UnsavableNoWrite,
    UnsavableFolder,
    // The same of notes that have no file yet, and the status bar's word for no file.
    OpenElsewhereUntitled,
    ClosedWithoutSavingUntitled,
    ChangedSinceJournalUntitled,
    SaveChangesUntitled,
    NotSavedUntitled,
    NoFile,
    Untitled,
    // What a journal holds, a piece each.
    AllNotesRemoved,
    NotesAddedFirst,
    NotesChangedFirst,
    NotesDeletedFirst,
    MoreChanged,
    MoreDeleted,
    NoteBeingWritten,
    NextInList,
    NoteBeingWrittenNext,
};

struct Message {
    MessageId id = MessageId::Text;
    std::vector<std::string> args;   // %1, %2 and on, in order
    long long count = -1;            // the number %n stands for; -1: the text counts nothing
    std::vector<Message> parts = {}; // for Pieces
};

// The English text of id, which is also what translators translate: the form for many when it
// counts.
const char* MessageSource(MessageId id);
// Text with %n put as count and %1 to %9 as args, in one pass: an argument's own "%1" stays.
std::string FillMessage(std::string_view text, const Message& message);
std::string English(const Message& message);
