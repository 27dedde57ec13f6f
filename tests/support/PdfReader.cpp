// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfReader.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Gives the tool 60 seconds to finish. A program that doesn't start, runs over that time, crashes
// or exits with a non-zero code gives a null string. Splitting that yields a single empty line, so
// the readers below return no pages, lines or names without checking for failure.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    // Ligatures such as "ﬁ" come back as their letters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

QString Unescape(QString text) {
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    // The ampersand must be decoded last: "&amp;lt;" then gives the literal text "&lt;", where
    // decoding it first would turn it into "<".
    return text.replace("&amp;", "&");
}

} // namespace

PdfContent ReadPdf(const QString& file) {
    const QString html = Run("pdftotext", {"-bbox", file, "-"});
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    PdfContent content;
    for (const QString& line : html.split('\n')) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) {
            // Words follow the line of their page, so the running count is also the 1-based page
            // number given to each word. Only the first page sets the size.
            if (content.pages++ == 0)
                content.pageSize = {m.captured(1).toDouble(), m.captured(2).toDouble()};
        } else if (const QRegularExpressionMatch m = word.match(line); m.hasMatch()) {
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            content.words << PdfWord{content.pages, QRectF(topLeft, bottomRight),
                                     Unescape(m.captured(5))};
        }
    }
    return content;
}

QStringList PdfTextLines(const QString& file) {
    QStringList lines;
    for (const QString& line : Run("pdftotext", {"-layout", "-nopgbrk", file, "-"}).split('\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

QStringList PdfFontNames(const QString& file) {
    QStringList names;
    const QStringList rows = Run("pdffonts", {file}).split('\n');
    // Two heading rows, then one font per row, its name first.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        // With no "+" in the name, the last section is the whole name, so a font without a prefix
        // passes through unchanged.
        const QString name = rows[i].section(' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            names << name.section('+', -1);
    }
    return names;
}
