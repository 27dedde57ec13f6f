// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileNotes.h"

#include "Collator.h"
#include "CutShortExit.h"
#include "Errors.h"
#include "MappedFile.h"
#include "MessageText.h"
#include "NotesHolding.h"
#include "OutsideNotes.h"
#include "TextCodec.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>

// Adds one note to a base folder's default.jw, or looks through it for a text, without a window,
// and hands back a status with what is to be printed. FileNoteAdder stands in as the views,
// prompts and editor of its own store and session: the constructor starts the session, and what
// that asks or reports gathers in said_, which add puts into its reply. A failure shown on the way
// sets failed_, and add then refuses before it touches the notes. SearchDatabaseFile needs no
// store or session: it maps the file and searches its bytes.
FileNoteAdder::FileNoteAdder(const std::string& baseDir)
    : store_(*this, MakeLocaleCollator()), session_(store_, *this, *this, SystemFileOps(), {}) {
    // Started in the body because the session may call back ask, status or showFailure, which
    // write said_ and failed_: both are declared after session_ and are ready only by now.
    session_.start(baseDir);
}

FileNoteAdder::~FileNoteAdder() = default;

ChannelReply FileNoteAdder::add(const QString& title, const QString& body) {
    // failed_ is never reset, so one failure makes each later add refuse as well.
    if (failed_)
        return {1, said_};
    if (const QString warning = AddNewNote(store_, title, body); !warning.isEmpty())
        return {1, said_ + "jotwell: " + FromQt(warning) + "\n"};
    // said_ is read after the save has returned, so whatever the save asked or reported stands
    // before this line in the reply.
    if (!session_.saveInPlace())
        return {1, said_ + "jotwell: " +
                       FromQt(QCoreApplication::translate(
                                  "FileNotes", "The note was not added: %1 could not be saved.")
                                  .arg(MessageText(session_.nameMessage()))) +
                       "\n"};
    return {0, said_};
}

int FileNoteAdder::ask(const SessionQuestion& question) {
    // Question and answer make one line: the text "Save it?" with a default button "No" gives
    // "jotwell: Save it? No."
    said_ += "jotwell: " + FromQt(MessageText(question.text)) + " " +
             FromQt(MessageText(question.buttons[question.defaultButton])) + ".\n";
    return question.defaultButton;
}

std::optional<std::string> FileNoteAdder::chooseFile(FileChoice, const std::string& suggestion) {
    if (suggestion.empty())
        return std::nullopt;
    return suggestion;
}

void FileNoteAdder::showFailure(std::exception_ptr failure) {
    failed_ = true;
    std::string text;
    // Handlers are tried in order: the one for std::exception would take bad_alloc too, so it has
    // to stay last.
    try {
        std::rethrow_exception(failure);
    } catch (const PlatformError& error) {
        const QString detail = MessageLines(error.detailLines());
        text = FromQt(ErrorBoxMessage(error.message())) +
               (detail.isEmpty() ? "" : " " + FromQt(detail));
    } catch (const std::bad_alloc&) {
        text = FromQt(QCoreApplication::translate("Guard", "Out of memory."));
    } catch (const std::exception& error) {
        text = ErrorBoxText(error.what());
    }
    said_ += "jotwell: " + text + "\n";
}

void FileNoteAdder::status(const Message& message) {
    said_ += "jotwell: " + FromQt(MessageText(message)) + "\n";
}

ChannelReply SearchDatabaseFile(const std::string& baseDir, const QString& text) {
    const std::string path = baseDir + "default.jw";
    // Declared before the mapping, so that it is destroyed after it.
    const CutShortExit cutShort(path);
    std::optional<MappedFile> file;
    try {
        file.emplace(path);
    } catch (const PlatformError& error) {
        return {2, "jotwell: " + FromQt(ErrorBoxMessage(error.message())) + " " +
                       FromQt(MessageLines(error.detailLines())) + "\n"};
    }
    const std::string_view bytes = file->bytes();
    // Only text beyond ASCII needs the file's encoding, which takes a look at every byte.
    const auto ascii = [](std::string_view text) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass for ASCII without
        // the cast.
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    std::optional<TextEncoding> encoding;
    // Worked out at the first call and kept. One sequence that isn't UTF-8 makes the whole file
    // count as Windows-1252.
    const auto encodingOfFile = [&] {
        if (!encoding)
            encoding = ValidUtf8Prefix(bytes) == bytes.size() ? TextEncoding::Utf8
                                                              : TextEncoding::Windows1252;
        return *encoding;
    };
    // ASCII text has the same bytes in both encodings, so UTF-8 serves for it without looking at
    // the file.
    const std::optional<std::string> needle =
        SearchNeedle(text, ascii(FromQt(text)) ? TextEncoding::Utf8 : encodingOfFile());
    if (!needle)
        return {1, {}};
    const std::vector<std::string_view> titles = TitlesHoldingInFile(bytes, *needle);
    if (!std::all_of(titles.begin(), titles.end(), ascii))
        encodingOfFile();
    // The encoding is still unset only when the needle and the titles are all ASCII, which UTF-8
    // reads correctly.
    return FoundTitles(titles, encoding.value_or(TextEncoding::Utf8));
}
