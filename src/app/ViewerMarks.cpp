// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewerMarks.h"

#include "PrimaryFold.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <vector>

namespace {

using Places = std::vector<std::pair<qsizetype, qsizetype>>;

// Whether the viewer's character c stands where the needle's character n does.
bool Matches(QChar c, QChar n) {
    if (n == u'^')
        return c == u'\n';
    return c == n || (n >= u'A' && n <= u'Z' && c.unicode() == n.unicode() + ('a' - 'A'));
}

// Marks the places, [begin, end) in the viewer's text, and scrolls to the first.
void ShowMarks(QPlainTextEdit& viewer, const Places& places) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 214, 0));
    marked.setForeground(Qt::black);
    for (const auto& [begin, end] : places) {
        QTextCursor cursor(viewer.document());
        cursor.setPosition(static_cast<int>(begin));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        marks.append({cursor, marked});
    }
    viewer.setExtraSelections(marks);
    if (!marks.isEmpty()) {
        QTextCursor first = marks.first().cursor;
        first.setPosition(first.selectionStart());
        viewer.setTextCursor(first);
        viewer.ensureCursorVisible();
    }
}

} // namespace

void MarkMatches(QPlainTextEdit& viewer, const QString& needle) {
    Places places;
    if (!needle.isEmpty()) {
        const QString text = viewer.toPlainText();
        const qsizetype last = text.size() - needle.size();
        for (qsizetype at = 0; at <= last; ++at) {
            qsizetype k = 0;
            while (k < needle.size() && Matches(text[at + k], needle[k]))
                ++k;
            if (k == needle.size())
                places.emplace_back(at, at + needle.size());
        }
    }
    ShowMarks(viewer, places);
}

void MarkFoldedMatches(QPlainTextEdit& viewer, const std::string& foldedNeedle) {
    // Line breaks as a note's line holds them, where the needle's "^" finds them.
    const QByteArray text = viewer.toPlainText().replace(u'\n', u'^').toUtf8();
    const auto matches =
        FoldedMatches({text.data(), static_cast<std::size_t>(text.size())}, foldedNeedle);
    // Byte offsets become the text's own: a character of n bytes is one unit below four, two
    // (a surrogate pair) at four.
    Places places;
    qsizetype units = 0;
    std::size_t byte = 0;
    const auto unitsTo = [&](std::size_t to) {
        for (; byte < to; ++byte) {
            const auto c = static_cast<unsigned char>(text[static_cast<qsizetype>(byte)]);
            units += (c & 0xC0) != 0x80 ? 1 : 0;
            units += (c & 0xF8) == 0xF0 ? 1 : 0;
        }
        return units;
    };
    for (const auto& [begin, end] : matches) {
        const qsizetype from = unitsTo(begin);
        places.emplace_back(from, unitsTo(end));
    }
    ShowMarks(viewer, places);
}
