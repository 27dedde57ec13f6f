#include "TextCodec.h"

#include <QByteArrayView>

#include <algorithm>

QString ToQt(std::string_view bytes) {
    return QString::fromLocal8Bit(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string FromQt(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

QString ToEditorText(std::string_view crlfText) {
    QString text = ToQt(crlfText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

namespace {

constexpr qsizetype ShownLine = 10000;
constexpr qsizetype ShownText = 1000000;
constexpr std::size_t BytesPerCharacter = 4; // at the most, in UTF-8

// Appends at most limit characters of bytes to text, and an ellipsis when that cut them.
void AppendShown(QString& text, std::string_view bytes, qsizetype limit) {
    const bool longer = bytes.size() > std::size_t(limit) * BytesPerCharacter;
    QString shown = ToQt(longer ? bytes.substr(0, std::size_t(limit) * BytesPerCharacter) : bytes);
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

QString ToShownText(std::string_view bytes) {
    QString text;
    AppendShown(text, bytes, ShownLine);
    return text;
}

QString ToViewerText(std::string_view crlfText) {
    QString text;
    for (std::size_t start = 0; start <= crlfText.size();) {
        const std::size_t end = std::min(crlfText.find("\r\n", start), crlfText.size());
        if (start > 0)
            text += QLatin1Char('\n');
        if (text.size() >= ShownText) {
            text += QChar(0x2026);
            break;
        }
        AppendShown(text, crlfText.substr(start, end - start),
                    std::min(ShownLine, ShownText - text.size()));
        start = end + 2;
    }
    return text;
}

std::string FromEditorText(const QString& text) {
    QString crlf = text;
    // A paragraph break from the editor is LF; other platforms' separators are LF too.
    crlf.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return FromQt(crlf);
}
