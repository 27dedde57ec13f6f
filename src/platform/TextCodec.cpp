#include "TextCodec.h"

#include <QByteArrayView>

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

std::string FromEditorText(const QString& text) {
    QString crlf = text;
    // A paragraph break from the editor is LF; other platforms' separators are LF too.
    crlf.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return FromQt(crlf);
}
