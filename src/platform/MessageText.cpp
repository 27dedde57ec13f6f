// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageText.h"

#include "Errors.h"
#include "TextCodec.h"

#include <QCoreApplication>

// Turns a core message into one string: a message of pieces is joined from its parts by recursion,
// another is either the core's English or a translated pattern that FillMessage completes. Lists
// of lines and error boxes are built on the same function.
QString MessageText(const Message& message) {
    if (message.id == MessageId::Pieces) {
        QString text;
        for (const Message& part : message.parts)
            text += MessageText(part);
        return text;
    }
    const char* source = MessageSource(message.id);
    // A language without its translation keeps the English, whose singular forms the core has.
    if (message.id == MessageId::Text ||
        QCoreApplication::translate("Message", source) == QString::fromUtf8(source))
        return ToQt(English(message));
    // translate() takes -1 as "no number", so a message without a count gets no plural form
    // chosen.
    const int count = message.count >= 0 ? static_cast<int>(message.count) : -1;
    return ToQt(FillMessage(FromQt(QCoreApplication::translate("Message", source, nullptr, count)),
                            message));
}

QString MessageLines(const std::vector<Message>& lines) {
    QStringList texts;
    for (const Message& line : lines)
        texts << MessageText(line);
    return texts.join(QLatin1Char('\n'));
}

QString ErrorBoxMessage(const Message& message) {
    return ToQt(ErrorBoxText(FromQt(MessageText(message))));
}
