// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "FakeShellOpener.h"
#include "Label3D.h"
#include "NamedChild.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

// The about box on its own: its layout and what its three buttons do.
class AboutBoxTest : public QObject {
    Q_OBJECT

private:
    // Each box is built on this opener, and the tests read back from `requests` what the box asked
    // it to open. The test functions share it, so init() empties the list before each one.
    FakeShellOpener shell;

    // The box's controls, by the names it gives them.
    static QToolButton* button(const AboutBox& box, const char* name) {
        return NamedChild<QToolButton>(box, name);
    }
    static TLabel3D* label(const AboutBox& box, const char* name) {
        return NamedChild<TLabel3D>(box, name);
    }

    // Shows the box modally and lets `act` work on it; true when `act` closed it.
    static bool runModal(AboutBox& box, const std::function<void()>& act) {
        bool closedByAct = false;
        // Queued before exec(), because exec() blocks until the box closes: the timer fires inside
        // the modal loop, where `act` can click the buttons.
        QTimer::singleShot(0, &box, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &box);
            act();
            // Read before the box is closed below, or that close would be taken for one made by
            // `act`.
            closedByAct = !box.isVisible();
            if (box.isVisible())
                box.close();
        });
        // Returns once the box is closed, by `act` or by the timer's own close().
        box.exec();
        return closedByAct;
    }

private slots:
    void init() { shell.requests.clear(); }

    void layout() {
        AboutBox box(shell);
        QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // With no window frame, the outer size is the same as the box's own.
        QCOMPARE(box.frameGeometry().size(), QSize(243, 180));
        const QFrame* panel = NamedChild<QFrame>(box, "Panel1");
        QCOMPARE(panel->geometry(), box.rect());
        QCOMPARE(panel->frameShadow(), QFrame::Raised);

        // The credits row below takes its expected caption from the label itself, so the wording
        // is left open; the only demand on it is that it isn't empty.
        TLabel3D* credits = label(box, "Label3D3");

        const struct {
            TLabel3D* label;
            QString caption;
            QRect place;
            int pixels;
            bool bold;
        } labels[] = {
            {label(box, "Label3D1"), "Jotwell", {5, 8, 233, 33}, 27, true},
            {label(box, "Label3D2"), "( Tamsel Edition )", {5, 48, 233, 17}, 15, true},
            {credits, credits->Caption(), {5, 80, 233, 17}, 13, false},
        };
        for (const auto& row : labels) {
            QCOMPARE(row.label->Caption(), row.caption);
            // As placed, a little taller where the face needs it for its letters and relief.
            const QRect place = row.label->geometry();
            QCOMPARE(place.topLeft(), row.place.topLeft());
            QCOMPARE(place.width(), row.place.width());
            // The extra pixel is for the relief. With a font 15 high a label placed 17 high stays
            // at 17, as 16 is less; with a font 18 high it grows to 19.
            QCOMPARE(place.height(),
                     std::max(row.place.height(), row.label->fontMetrics().height() + 1));
            QCOMPARE(row.label->font().pixelSize(), row.pixels);
            QCOMPARE(row.label->font().bold(), row.bold);
            QCOMPARE(row.label->TextStyle(), tsRecessed);
            QCOMPARE(row.label->Alignment(), taCenter);
            QVERIFY(!row.label->AutoSize());
            QVERIFY(!row.label->isLink());
        }
        QVERIFY(!credits->Caption().isEmpty());

        // The buttons stand side by side without gaps, with left edges at 24, 83 and 142.
        int left = 24;
        for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3"}) {
            const QToolButton* shown = button(box, name);
            QCOMPARE(shown->geometry(), QRect(left, 128, 59, 40));
            QVERIFY(!shown->icon().pixmap(32).isNull());
            QVERIFY(shown->autoRaise());
            // Tab reaches the button, but a mouse click doesn't move the focus to it.
            QCOMPARE(shown->focusPolicy(), Qt::TabFocus);
            QCOMPARE(shown->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(shown->toolTip().isEmpty());
            // There is no tooltip, so this name is what tells a screen reader about the button.
            QVERIFY(!shown->accessibleName().isEmpty());
            left += 59;
        }
    }

    // The labels are painted in the box's colour, whatever the desktop's palette.
    void theLabelsTakeTheBoxColourInADarkPalette() {
        // The palette belongs to the whole application, so the old one is kept and put back after
        // the block below has destroyed the box.
        const QPalette saved = QApplication::palette();
        // The first colour is for buttons, the second for windows. They differ, so the comparison
        // below shows that the box is painted in the button colour and not the window colour.
        QPalette dark(QColor(0x2d, 0x2d, 0x2d), QColor(0x3c, 0x3f, 0x41));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
        {
            AboutBox box(shell);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            const QImage shot = box.grab().toImage();
            // Between the first two labels, where only the box shows.
            const QColor boxColour = shot.pixelColor(120, 44);
            QCOMPARE(boxColour, dark.color(QPalette::Button));
            for (const char* name : {"Label3D1", "Label3D2", "Label3D3"}) {
                // The corners hold no text, so they show the label's own background.
                const QRect place = label(box, name)->geometry();
                for (QPoint corner : {place.topLeft(), place.bottomRight()})
                    QCOMPARE(shot.pixelColor(corner), boxColour);
            }
            // The text is drawn in the palette's light text colour, and whole.
            const TLabel3D* edition = label(box, "Label3D2");
            bool light = false;
            // Scans one row of pixels, 8 below the label's top, over its full width. A single
            // pixel lighter than 200 is enough; white text has a lightness of 255.
            for (int x = edition->x(); x <= edition->geometry().right(); ++x)
                light = light || shot.pixelColor(x, edition->y() + 8).lightness() > 200;
            QVERIFY(light);
        }
        QApplication::setPalette(saved);
    }

    void mailTwiceLeavesTheBoxOpen() {
        AboutBox box(shell);
        const bool closed = runModal(box, [&] {
            button(box, "SpeedButton1")->click();
            button(box, "SpeedButton1")->click();
        });
        QVERIFY(!closed);
        // One request for each click: the second is neither dropped nor merged with the first.
        QCOMPARE(shell.requests.size(), 2);
        for (const auto& request : shell.requests) {
            QCOMPARE(request.target, "mailto:" + AboutBox::MakerMailAddress());
            QCOMPARE(request.show, ShowCommand::ShowNormal);
        }
        // Goes on handling events until no modal window is left, or fails after the time limit.
        QTRY_VERIFY(!qApp->activeModalWidget());
    }

    void webThenCloseEndsTheModalDisplay() {
        AboutBox box(shell);
        const bool closed = runModal(box, [&] {
            button(box, "SpeedButton2")->click();
            // Checked between the two clicks, so that the close can only come from the third
            // button and not from the web button.
            QVERIFY(box.isVisible());
            button(box, "SpeedButton3")->click();
        });
        QVERIFY(closed);
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(shell.requests[0].target, AboutBox::MakerWebPage());
        QVERIFY(AboutBox::MakerWebPage().startsWith("https://"));
        QTRY_VERIFY(!qApp->activeModalWidget());
    }
};

// Supplies main() with a QApplication. The moc output is included below because a Q_OBJECT class
// declared in a source file needs its generated code in the same file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
