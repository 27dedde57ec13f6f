// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutsideNotes.h"

#include "MessageText.h"
#include "RecordLine.h"
#include "TextCodec.h"

// Turns notes and searches that come from outside the window into the forms the store uses, and
// the results back into text. Typed text is converted to the store's encoding on the way in, and a
// refused save comes back as a warning, where an empty string means success.
QString RefusalWarning(const NoteEdit& edit, SaveRefusal refusal, const QString& typed,
                       TextEncoding encoding) {
    if (refusal == SaveRefusal::NotHeld)
        return NotHeldWarning(typed, encoding);
    if (refusal == SaveRefusal::NotStorable)
        return MessageText(UnstorableMessage(edit.unstorable()));
    const std::optional<Message> warning = RefusalMessage(refusal);
    return warning ? MessageText(*warning) : QString();
}

QString BodyAsTyped(QString body) {
    // Every break is first brought to a bare LF; otherwise the last replacement would turn CR LF
    // into CR CR LF. Only one final break is dropped: "a\r\nb\n\n" becomes "a\r\nb\r\n".
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The line break that ends a file or a shell's here-document is no line of the note.
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    body.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return body;
}

QString AddNewNote(NoteStore& store, const QString& title, const QString& body) {
    NoteEdit edit(store);
    edit.startNew();
    const SaveRefusal refusal =
        edit.save(FromQt(title, store.encoding()), FromQt(body, store.encoding()));
    return refusal == SaveRefusal::None
               ? QString()
               : RefusalWarning(edit, refusal, title + body, store.encoding());
}

std::optional<std::string> SearchNeedle(const QString& text, TextEncoding encoding) {
    const std::optional<std::string> bytes = FromQt(text, encoding);
    if (!bytes)
        return std::nullopt;
    // Blank text gives an empty needle, which callers can tell from no needle at all.
    return UpperAscii(TrimBlanks(*bytes));
}

ChannelReply FoundTitles(const std::vector<std::string_view>& titles, TextEncoding encoding) {
    std::string lines;
    for (const std::string_view title : titles)
        lines.append(FromQt(ToQt(title, encoding))).append(1, '\n');
    return {titles.empty() ? 1 : 0, std::move(lines)};
}
