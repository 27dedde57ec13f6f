// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Answers a screen reader's questions about a QPlainTextEdit from its document and text cursor,
// keeping no copy of the text, so that an answer shows the view as it stands. The factory at the
// end makes the object for a view, and Qt then asks it for the text and editing interfaces through
// interface_cast. Questions about words and lines go to piece, which finds a range [start, end),
// and then to found, which hands back that range and its text; other boundaries are left to Qt.
// Edits select a range and insert over it. Offsets are cursor positions, in UTF-16 units.
bool InWord(QChar c) {
    // Marks count, so that a letter followed by a combining accent doesn't split its word in two.
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

class TextViewAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TextViewAccessible(QPlainTextEdit* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the interface must come before the pointer turns into void*: each base has
        // its own address within the object, and the caller casts straight back to the interface
        // it asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // A read-only view offers no editing interface, in step with its state below.
        if (type == QAccessible::EditableTextInterface && !view()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return view()->toPlainText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = view()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // One run for the whole text, of no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // The document also counts the separator that ends its last paragraph, which is not text: an
    // empty view has 1 there and 0 here.
    int characterCount() const override { return view()->document()->characterCount() - 1; }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return view()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(position);
        view()->setTextCursor(cursor);
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    // A text cursor has one selection, so adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        // textCursor() gives a copy, so nothing changes in the view until it is set back. The
        // anchor goes to startOffset and the caret ends at endOffset.
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        QRect place = view()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        // cursorRect() gives the caret's place and height, not the character's width, so that is
        // measured from the font. A line break, or the end of the text, gets the width of a space.
        place.setWidth(view()->fontMetrics().horizontalAdvance(
            character.isEmpty() || character == u"\n" ? QStringLiteral(" ") : character));
        return {view()->viewport()->mapToGlobal(place.topLeft()), place.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override {
        setCursorPosition(startIndex);
        view()->ensureCursorVisible();
    }

    // Words and lines as screen readers count them: a word runs to the start of the next one,
    // spaces included, and a line ends after its line break. The toolkit's words end at their
    // last letter, and Orca then finds nothing to say for Ctrl+Right.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (!ownBoundary(type))
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        const auto [start, end] = piece(offset, type);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // The position just before this piece lies in the previous one. In "one two", offset 5 is
        // in [4, 7), so piece(3) gives [0, 4), which is "one ".
        return found(piece(start - 1, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (!ownBoundary(type))
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        const auto [start, end] = piece(offset, type);
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // A piece's end is not part of it, so it is already the first position of the next.
        return found(piece(end, type), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (!ownBoundary(type))
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return found(piece(offset, type), startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Serves all three edits: an empty text just removes the range, and an empty range just
    // inserts. It works through the view's own cursor, so the user's caret and selection change
    // with it.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        setSelection(0, startOffset, endOffset);
        view()->insertPlainText(text);
    }

private:
    QPlainTextEdit* view() const { return static_cast<QPlainTextEdit*>(widget()); }

    static bool ownBoundary(QAccessible::TextBoundaryType type) {
        return type == QAccessible::WordBoundary || type == QAccessible::LineBoundary;
    }
    QString found(std::pair<int, int> range, int* startOffset, int* endOffset) const {
        *startOffset = range.first;
        *endOffset = range.second;
        return text(range.first, range.second);
    }
    // The word or line that holds offset: [start, end).
    std::pair<int, int> piece(int offset, QAccessible::TextBoundaryType type) const {
        const int count = characterCount();
        offset = qBound(0, offset, count);
        if (type == QAccessible::LineBoundary)
            return line(offset, count);
        const QString all = view()->toPlainText();
        auto startsWord = [&all](int at) {
            return InWord(all[at]) && (at == 0 || !InWord(all[at - 1]));
        };
        // At the end of the text offset equals count, where there is no character, so the search
        // begins at the last one. In an empty text start is -1, neither loop reads a character,
        // and the range comes out as [0, 0).
        int start = std::min(offset, count - 1);
        while (start > 0 && !startsWord(start))
            --start;
        // In "one two", offset 1 goes back to 0 and on to 4, the next word's start. Offset 7, the
        // end, gives start 4 and end 8, which is cut to 7.
        int end = std::max(offset, start) + 1;
        while (end < count && !startsWord(end))
            ++end;
        return {std::max(start, 0), std::min(end, count)};
    }
    // A line as laid out (a long one may wrap), with the line break after it.
    std::pair<int, int> line(int offset, int count) const {
        const QTextBlock block = view()->document()->findBlock(offset);
        int start = block.position();
        // A block's length includes its line break. The last block has none in the text, so its
        // end is held to count.
        int end = std::min(block.position() + block.length(), count);
        const QTextLayout* layout = block.layout();
        if (layout && layout->lineCount() > 1) {
            const QTextLine shown = layout->lineForTextPosition(offset - block.position());
            if (shown.isValid()) {
                start = block.position() + shown.textStart();
                // Only a row with another below it in the block ends at its own length; the last
                // keeps the block's end, and so the line break. A block at 10 with 30 characters
                // and a line break, wrapped after 20, gives [10, 30) and [30, 41).
                if (shown.lineNumber() + 1 < layout->lineCount())
                    end = start + shown.textLength();
            }
        }
        return {start, end};
    }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // Qt asks with the object's class name and then those of its base classes, so a subclass of
    // QPlainTextEdit gets here too, and the cast below holds for it.
    if (className != QLatin1String("QPlainTextEdit"))
        return nullptr;
    return new TextViewAccessible(static_cast<QPlainTextEdit*>(object));
}

} // namespace

void TellTextViewsByWord() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(MakeAccessible), true);
}
