// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldAccessible.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Presents a line edit to assistive tools as text they can read, select and change. No text,
// cursor or selection is stored here: each request is turned into a call on the field itself. The
// factory at the end makes one object for a plain field, and interface_cast hands out its text and
// editing sides. The value, the length and the substrings come from shown(), so they agree with
// each other and with what a masked field displays.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // Each base class sits at its own address within the object, so the casts must adjust the
    // pointer before it becomes a void*; a bare this would point callers at the wrong part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        const QString text = QAccessibleWidget::text(t);
        // The placeholder stands in only when the toolkit finds no name for the field.
        if (t == QAccessible::Name && text.isEmpty())
            return field()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        field()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        // The same test as in shown(): a field is reported as a password exactly when its
        // displayed text is given out instead of its real one.
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // One run for the whole text, of no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: 2 to 5 gives three characters. A reversed range has to stop
        // here, because mid() reads a length of -1, as from 3 to 2, as "up to the end".
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A field has one selection at most, so 0 is the only index that can be filled; otherwise
        // both offsets stay 0.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override {
        // With room for just one selection, adding one replaces the one there.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    // Where a character stands is the field's own business; readers manage without.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // A line edit scrolls to keep its cursor in view, so bringing text into view means moving the
    // cursor.
    void scrollToSubstring(int, int endIndex) override { field()->setCursorPosition(endIndex); }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override {
        field()->setCursorPosition(offset);
        field()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        field()->setSelection(startOffset, endOffset - startOffset);
        // insert() puts the text in place of the selection just made: 0 to 2 of "abcd" replaced by
        // "x" gives "xcd".
        field()->insert(text);
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    // A password's text as shown, never as typed.
    QString shown() const {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
    }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first and then with those of its base classes, so
    // classes derived from QLineEdit get here too. A null answer leaves the object to the other
    // factories.
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    QObject* owner = object->parent();
    if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner))
        return nullptr;
    return new FieldAccessible(static_cast<QLineEdit*>(object));
}

} // namespace

void TellFieldsWhole() {
    // A static local is initialised on the first call only; the comma turns the factory's
    // installation into a value to initialise it with.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(MakeAccessible), true);
}
