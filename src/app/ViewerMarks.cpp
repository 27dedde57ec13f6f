// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewerMarks.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// Whether the viewer's character c stands where the needle's character n does.
bool Matches(QChar c, QChar n) {
    if (n == u'^')
        return c == u'\n';
    return c == n || (n >= u'A' && n <= u'Z' && c.unicode() == n.unicode() + ('a' - 'A'));
}

} // namespace

void MarkMatches(QPlainTextEdit& viewer, const QString& needle) {
    QList<QTextEdit::ExtraSelection> marks;
    if (!needle.isEmpty()) {
        const QString text = viewer.toPlainText();
        QTextCharFormat marked;
        marked.setBackground(QColor(255, 214, 0));
        marked.setForeground(Qt::black);
        const qsizetype last = text.size() - needle.size();
        for (qsizetype at = 0; at <= last; ++at) {
            qsizetype k = 0;
            while (k < needle.size() && Matches(text[at + k], needle[k]))
                ++k;
            if (k < needle.size())
                continue;
            QTextCursor cursor(viewer.document());
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(at + needle.size()), QTextCursor::KeepAnchor);
            marks.append({cursor, marked});
        }
    }
    viewer.setExtraSelections(marks);
    if (!marks.isEmpty()) {
        QTextCursor first = marks.first().cursor;
        first.setPosition(first.selectionStart());
        viewer.setTextCursor(first);
        viewer.ensureCursorVisible();
    }
}
