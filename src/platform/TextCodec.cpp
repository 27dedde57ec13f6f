// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; above them it is Latin-1, below ASCII.
// Its five unassigned bytes stand for the C1 controls of their own numbers, so that they come
// back as they were.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> Windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto* found = std::find(std::begin(Windows1252High), std::end(Windows1252High), c);
    if (found == std::end(Windows1252High))
        return std::nullopt;
    return static_cast<char>(0x80 + (found - std::begin(Windows1252High)));
}

bool Holds(TextEncoding encoding, char32_t c) {
    return encoding == TextEncoding::Utf8 || Windows1252Byte(c);
}

// A character as a message names it: itself in quotes where it can be seen, and its number.
QString CharacterName(char32_t c) {
    const QString number = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    if (!QChar::isPrint(c))
        return number;
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&c, 1), number);
}

} // namespace

QString ToQt(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        // A byte order mark at the start stays, as a character: the text comes back whole.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : byte);
    }
    return text;
}

std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

std::optional<std::string> FromQt(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return FromQt(text);
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    // A surrogate is never one of its characters, so UTF-16 units will do.
    for (const QChar c : text) {
        const std::optional<char> byte = Windows1252Byte(c.unicode());
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QString NotHeldWarning(const QString& text, TextEncoding encoding) {
    constexpr std::size_t Named = 10;
    std::vector<char32_t> missing;
    std::size_t more = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (Holds(encoding, c) || std::find(missing.begin(), missing.end(), c) != missing.end())
            continue;
        if (missing.size() < Named)
            missing.push_back(c);
        else
            ++more;
    }
    if (missing.empty())
        return {};
    QStringList names;
    for (const char32_t c : missing)
        names << CharacterName(c);
    const QString list = names.join(QStringLiteral(", "));
    const int others = static_cast<int>(more);
    if (others > 0)
        return QCoreApplication::translate("TextCodec",
                                           "This database is written in Windows-1252, which can't "
                                           "hold %1 and %n more. Change those characters to save "
                                           "the note.",
                                           nullptr, others)
            .arg(list);
    return QCoreApplication::translate("TextCodec",
                                       "This database is written in Windows-1252, which can't hold "
                                       "%1. Change those characters to save the note.")
        .arg(list);
}

QString ToEditorText(std::string_view crlfText, TextEncoding encoding) {
    QString text = ToQt(crlfText, encoding);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString EditorText(const QPlainTextEdit& editor) {
    // Not toPlainText(), which turns no-break spaces into spaces. Between paragraphs the editor
    // has a paragraph separator, and Shift+Return makes a line separator.
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

namespace {

constexpr qsizetype ShownLine = 10000;
constexpr qsizetype ShownText = 1000000;
constexpr std::size_t BytesPerCharacter = 4; // at the most, in either encoding

// Appends at most limit characters of bytes to text, and an ellipsis when that cut them.
void AppendShown(QString& text, std::string_view bytes, TextEncoding encoding, qsizetype limit) {
    const bool longer = bytes.size() > std::size_t(limit) * BytesPerCharacter;
    QString shown =
        ToQt(longer ? bytes.substr(0, std::size_t(limit) * BytesPerCharacter) : bytes, encoding);
    if (!longer && shown.size() <= limit) {
        text += shown;
        return;
    }
    shown.truncate(limit);
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    text += shown + QChar(0x2026);
}

} // namespace

QString ToShownText(std::string_view bytes, TextEncoding encoding) {
    QString text;
    AppendShown(text, bytes, encoding, ShownLine);
    return text;
}

QString ToViewerText(std::string_view crlfText, TextEncoding encoding) {
    QString text;
    for (std::size_t start = 0; start <= crlfText.size();) {
        const std::size_t end = std::min(crlfText.find("\r\n", start), crlfText.size());
        if (start > 0)
            text += QLatin1Char('\n');
        if (text.size() >= ShownText) {
            text += QChar(0x2026);
            break;
        }
        AppendShown(text, crlfText.substr(start, end - start), encoding,
                    std::min(ShownLine, ShownText - text.size()));
        start = end + 2;
    }
    return text;
}
