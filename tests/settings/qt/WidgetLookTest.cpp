// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetLook.h"
#include "ColorOnScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

// Colour values drawn on screen, and looks given to widgets.
class WidgetLookTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function. The palette belongs to the whole application,
    // so without the reset the colours set in one test would carry over to the next.
    void cleanup() { QApplication::setPalette(QPalette()); }

    void explicitColoursAreRedGreenBlueFromTheLowByte() {
        QCOMPARE(ColorOf(0x0000FF), QColor(255, 0, 0));
        // The lowest byte is red, the reverse of the usual notation: 0x123456 has red 0x56, green
        // 0x34 and blue 0x12.
        QCOMPARE(ColorOf(0x123456), QColor(0x56, 0x34, 0x12));
        // Only the low three bytes are drawn, and here they are all 0xFF, hence white.
        QCOMPARE(ColorOf(0x1FFFFFFF), QColor(255, 255, 255)); // clNone
        QCOMPARE(ExplicitColor(QColor(0x56, 0x34, 0x12)), TColor{0x123456});
        // The colour is given as hue, saturation and value, so it has to be converted to red,
        // green and blue before its parts are read.
        QCOMPARE(ExplicitColor(QColor::fromHsv(0, 255, 255)), TColor{0x0000FF});
    }

    void systemColoursFollowTheApplicationPalette() {
        // Each role gets a colour of its own, so a system colour that is mapped to the wrong role
        // gives a wrong result.
        QPalette palette;
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        palette.setColor(QPalette::Text, QColor(4, 5, 6));
        palette.setColor(QPalette::Button, QColor(7, 8, 9));
        palette.setColor(QPalette::ToolTipBase, QColor(10, 11, 12));
        QApplication::setPalette(palette);
        QCOMPARE(ColorOf(clWindow), QColor(1, 2, 3));
        QCOMPARE(ColorOf(clWindowText), QColor(4, 5, 6));
        QCOMPARE(ColorOf(static_cast<TColor>(0x8000000Fu)), QColor(7, 8, 9));    // button face
        QCOMPARE(ColorOf(static_cast<TColor>(0x80000018u)), QColor(10, 11, 12)); // tooltip
        // Only the lowest byte picks the entry; past the table is black.
        QCOMPARE(ColorOf(static_cast<TColor>(0xFF123405u)), QColor(1, 2, 3));
        // The table ends at index 24 (0x18), so 0x19 is the first one past it. The -1 below has
        // 0xFF as its lowest byte and ends in black too.
        QCOMPARE(ColorOf(static_cast<TColor>(0x80000019u)), QColor(Qt::black));
        QCOMPARE(ColorOf(-1), QColor(Qt::black));
    }

    void aLookChangesColoursFaceAndSizeOnly() {
        QLineEdit field;
        // The face and size differ from those of the look, and all four styles are set, to show
        // which parts the look replaces and which it leaves.
        QFont font(QStringLiteral("DejaVu Sans"), 20);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        field.setFont(font);

        const Look look{0x00FF00, clWindowText, "DejaVu Serif", 14};
        SetLook(field, look);
        QCOMPARE(field.palette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(field.palette().color(QPalette::Text), ColorOf(clWindowText));
        QCOMPARE(field.font().family(), QString("DejaVu Serif"));
        QCOMPARE(field.font().pointSize(), 14);
        QVERIFY(field.font().bold() && field.font().italic());
        QVERIFY(field.font().underline() && field.font().strikeOut());
        // The look reads back as it was given, with clWindowText still the system value and not
        // the colour drawn for it.
        QCOMPARE(LookOf(field), look);
    }

    void aLookKeepsItsValuesEvenWhereTheyCannotBeDrawn() {
        QPlainTextEdit memo;
        // A widget that was never given a look reports the default one.
        QCOMPARE(LookOf(memo), Look{});
        QFont font = memo.font();
        // A known size, to show below that a look with size 0 leaves the font's size alone.
        font.setPointSize(11);
        memo.setFont(font);
        const Look look{static_cast<TColor>(0x80000018u), 0x1FFFFFFF, "No Such Face", 0};
        SetLook(memo, look);
        QCOMPARE(memo.font().pointSize(), 11); // no font of 0 points
        // The face, the size 0 and both colours come back unchanged, though the font in use has 11
        // points. They can't have been read from the widget's font and palette.
        QCOMPARE(LookOf(memo), look);          // the system colour stays a system colour
    }

    void appearanceGoesToTheListAndEveryEditorGiven() {
        QListView list;
        QPlainTextEdit viewer;
        QLineEdit search;
        QLineEdit title;
        QPlainTextEdit body;
        const Look listLook{0x0000FF, 0xFFFFFF, "DejaVu Sans Mono", 9};
        const Look editorLook{0xFFFF00, 0x000080, "DejaVu Serif", 13};
        ApplyAppearance(listLook, editorLook, list, {viewer, search, title, body});
        QCOMPARE(LookOf(list), listLook);
        // The editors are of two classes, so the loop goes through pointers to their common base.
        for (QWidget* editor : std::initializer_list<QWidget*>{&viewer, &search, &title, &body}) {
            QCOMPARE(LookOf(*editor), editorLook);
            // 0xFFFF00 has no red and full green and blue, so the background is cyan.
            QCOMPARE(editor->palette().color(QPalette::Base), QColor(0, 255, 255));
            QCOMPARE(editor->font().pointSize(), 13);
        }
        QCOMPARE(list.palette().color(QPalette::Text), QColor(255, 255, 255));
    }
};

// Supplies main() with the application object that widgets need. The moc file included below holds
// the meta-object code for the class, which is declared in a source file and not in a header.
QTEST_MAIN(WidgetLookTest)
#include "WidgetLookTest.moc"
