// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label3D.h"
#include "BaseFolder.h"
#include "FormattedText.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Hands each link the label opens to a function of the test's.
struct LinkCatcher : ShellOpener {
    // Runs inside open, before the label's call returns, so what it records keeps its place among
    // the label's other events.
    std::function<void(const QString&)> caught;
    explicit LinkCatcher(std::function<void(const QString&)> catcher)
        : caught(std::move(catcher)) {}
    // The show command and the failure callback are dropped. An exception from `caught` passes on
    // to the label, which aFailedOpenStillReportsTheClick relies on.
    void open(const QString& target, ShowCommand, Failed) override { caught(target); }
};

} // namespace

namespace {

// Colours the test palette gives the system colours the label uses.
const QColor buttonShadow(0, 128, 0);
const QColor buttonHighlight(255, 255, 0);
const QColor grayText(128, 0, 128);
// Explicit colours, as the label keeps them (0x00BBGGRR) and as they are drawn.
constexpr TColor blueValue = 0xFF0000;
const QColor blue(0, 0, 255);
// Blue is the high byte and red the low one: 0x808000 has blue 0x80, green 0x80 and red 0x00,
// which gives the colour (0, 128, 128) below.
constexpr TColor tealValue = 0x808000;
const QColor teal(0, 128, 128);
// Gray and white are the fixed colours of the bevelled frames; white is also the background that
// makeLabel sets, which the pixel tests take as "no text here".
const QColor gray(128, 128, 128);
const QColor white(255, 255, 255);

// Paints the widget into an image without it having to be on screen. The common format without
// alpha lets two results be compared as whole images.
QImage Render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Sends the event straight to the widget: its handlers have run when this returns, and neither the
// real pointer nor a visible window is needed.
void Enter(QWidget& widget) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&widget, &event);
}

void Leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Checks TLabel3D mostly by its pixels: a label from makeLabel is rendered and compared with a
// second rendering, with probe points or with a computed picture. That works because the font is
// not smoothed and the palette gives each system colour a value of its own. Hovering is tested
// with events sent directly, links with a LinkCatcher in place of the real opener.
class Label3DTest : public QObject {
    Q_OBJECT

private:
    // Made anew for each test and data row. cleanup releases it before the next init makes
    // another, so two never exist at once.
    std::unique_ptr<BaseFolder> base;

    // A label with crisp (not smoothed) text in blue on white, of a fixed size.
    static std::unique_ptr<TLabel3D> makeLabel(const QString& caption, QWidget* parent = nullptr) {
        auto label = std::make_unique<TLabel3D>(parent);
        QFont font(QStringLiteral("DejaVu Sans"));
        // A size in pixels does not depend on the screen's resolution, which a size in points
        // would.
        font.setPixelSize(20);
        font.setBold(true);
        // Without smoothing a pixel has either the text's colour or what lies under it. Blended
        // edge pixels would match none of the expected colours.
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        // Comes before the size and the caption, so that the label stays 90 by 40 whatever text it
        // is given.
        label->setAutoSize(false);
        label->resize(90, 40);
        label->setCaption(caption);
        label->setColor(clWhite);
        label->setFontColor(blueValue);
        return label;
    }

private slots:
    // Runs once, before the labels are made. Dark, Light and the disabled Text colour stand behind
    // clBtnShadow, clBtnHighlight and the text of a disabled label; as they differ from each other
    // and from the explicit colours, a pixel tells where its colour came from.
    void initTestCase() {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Dark, buttonShadow);
        palette.setColor(QPalette::Light, buttonHighlight);
        palette.setColor(QPalette::Disabled, QPalette::Text, grayText);
        QApplication::setPalette(palette);
    }
    void init() { base = std::make_unique<BaseFolder>(); }
    void cleanup() { base.reset(); }

    void startsWithItsInitialValues() {
        TLabel3D label;
        // The label still has this size although AutoSize is on, so construction alone does not
        // fit it to its empty caption.
        QCOMPARE(label.size(), QSize(65, 17));
        QCOMPARE(label.font().family(), QString("Arial"));
        QCOMPARE(label.Escapement(), 0);
        QCOMPARE(label.TextStyle(), tsRaised);
        QCOMPARE(label.LabelStyle(), lsDefault);
        QCOMPARE(label.ShadowColor(), clBtnShadow);
        QCOMPARE(label.HighlightColor(), clBtnHighlight);
        QCOMPARE(label.HoverColor(), clRed);
        QCOMPARE(label.Address(), QString());
        QCOMPARE(label.BorderColor(), clRed);
        QCOMPARE(label.BorderWidth(), 1);
        QCOMPARE(label.BorderPenStyle(), psSolid);
        QCOMPARE(label.BorderType(), btDefault);
        QCOMPARE(label.Border(), false);
        QCOMPARE(label.EllipsesStyle(), esNone);
        QCOMPARE(label.Shift(), 1);
        QCOMPARE(label.AutoSize(), true);
        QCOMPARE(label.ShowAccelChar(), true);
        QCOMPARE(label.Transparent(), false);
        QCOMPARE(label.Alignment(), taLeftJustify);
        QCOMPARE(label.Layout(), tlTop);
        QCOMPARE(label.WordWrap(), false);
    }

    // Paint at once, request a repaint, or do nothing, as each setting asks.
    void repaintsAsEachSettingAsks() {
        auto label = makeLabel("Ab");
        PaintCounter counter;
        label->installEventFilter(&counter);
        label->show();
        QVERIFY(QTest::qWaitForWindowExposed(label.get()));
        // Lets paints left over from showing the window happen now, so that they are not counted
        // below.
        QCoreApplication::processEvents();

        counter.paints = 0;
        // The count is read with no event loop in between, so a 1 proves a paint inside the
        // setter. The border's colour and switch paint even when the value is the one already
        // held.
        label->setBorderColor(label->BorderColor());
        QCOMPARE(counter.paints, 1);
        label->setBorder(label->Border());
        QCOMPARE(counter.paints, 2);
        // 1 and btDefault are the values held, and these setters then do nothing; a new shift, as
        // below, paints at once.
        label->setShift(1);
        label->setBorderType(btDefault);
        QCOMPARE(counter.paints, 2);
        label->setShift(3);
        QCOMPARE(counter.paints, 3);

        // -90 is stored as 360 - 90 = 270. The count stays at 3 right after the call and reaches 4
        // once events are handled: the angle requests a repaint instead of painting at once.
        label->setEscapement(-90);
        QCOMPARE(label->Escapement(), 270);
        QCOMPARE(counter.paints, 3);
        QTRY_COMPARE(counter.paints, 4);
        label->setEscapement(270);
        label->setTextStyle(tsRaised);
        // A repaint that was merely requested would not show without handling events, so the test
        // waits before it states that none came.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 4);
        // Compared before normalising: 630 is not the 270 held, though it stores 270 again.
        label->setEscapement(630);
        QCOMPARE(label->Escapement(), 270);
        QTRY_COMPARE(counter.paints, 5);
    }

    void ellipsisSwitchesAutoSizeOff() {
        TLabel3D label;
        label.setEllipsesStyle(esEnd);
        QVERIFY(!label.AutoSize());
        // Switched on again so that the next call has something to switch off.
        label.setAutoSize(true);
        label.setEllipsesStyle(esPath);
        QVERIFY(!label.AutoSize());
        // Removing the ellipsis does not bring AutoSize back; the caller has to set it again.
        label.setEllipsesStyle(esNone);
        QVERIFY(!label.AutoSize());
    }

    void turnedTextSizesTheLabel() {
        auto label = makeLabel("Jotwell");
        label->setAutoSize(true);
        const QFontMetrics metrics(label->font());
        // Unturned, the label takes the caption's size, fractions of a pixel rounded up.
        QCOMPARE(label->height(), metrics.height());
        QVERIFY(qAbs(label->width() - metrics.horizontalAdvance("Jotwell")) <= 1);
        // A quarter turn swaps the sides: the width becomes the font's height and the height the
        // length of the caption.
        label->setEscapement(90);
        Render(*label);
        QCOMPARE(label->size(), QSize(metrics.height(), metrics.horizontalAdvance("Jotwell")));
    }

    // Each copy is the text's own pixels moved by its offset, in its colour; the text is drawn
    // last, over them.
    void drawsTheCopiesOfEachStyle_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("enabled");
        // offsets[i] and colors[i] belong together and stand in drawing order, so both lists need
        // the same length.
        QTest::addColumn<QList<QPoint>>("offsets");
        QTest::addColumn<QList<QColor>>("colors");
        QTest::addColumn<QColor>("textColor");
        const QList<QPoint> down{{1, 1}};
        // The order matters where the two copies overlap: the one moved up and left is drawn
        // second and covers the first.
        const QList<QPoint> downThenUp{{1, 1}, {-1, -1}};
        QTest::newRow("none") << int(tsNone) << 1 << true << QList<QPoint>{} << QList<QColor>{}
                              << blue;
        // The shift of 3 is there to be ignored: a raised copy stays at (1, 1), while the shadow
        // rows below move by the shift they are given, a negative one up and left.
        QTest::newRow("raised") << int(tsRaised) << 3 << true << down << QList<QColor>{buttonShadow}
                                << blue;
        QTest::newRow("light raised") << int(tsLightRaised) << 1 << true << downThenUp
                                      << QList<QColor>{buttonShadow, buttonHighlight} << blue;
        QTest::newRow("recessed") << int(tsRecessed) << 1 << true << down
                                  << QList<QColor>{buttonHighlight} << blue;
        QTest::newRow("heavy recessed") << int(tsHeavyRecessed) << 1 << true << downThenUp
                                        << QList<QColor>{buttonHighlight, buttonShadow} << blue;
        QTest::newRow("shadow shift 3") << int(tsShadow) << 3 << true << QList<QPoint>{{3, 3}}
                                        << QList<QColor>{buttonShadow} << blue;
        QTest::newRow("shadow shift -2") << int(tsShadow) << -2 << true << QList<QPoint>{{-2, -2}}
                                         << QList<QColor>{buttonShadow} << blue;
        // Disabling changes the colour of the text alone; the copy keeps its highlight colour.
        QTest::newRow("disabled recessed")
            << int(tsRecessed) << 1 << false << down << QList<QColor>{buttonHighlight} << grayText;
    }
    // Computes the colour each pixel must have and compares the whole label with it. A label
    // without copies serves as the mask of the text, and each copy is that mask moved. Both labels
    // get the same caption, alignment and layout, or the mask would not fit.
    void drawsTheCopiesOfEachStyle() {
        QFETCH(int, style);
        QFETCH(int, shift);
        QFETCH(bool, enabled);
        QFETCH(QList<QPoint>, offsets);
        QFETCH(QList<QColor>, colors);
        QFETCH(QColor, textColor);
        for (const TAlignment alignment : {taLeftJustify, taCenter}) {
            auto plain = makeLabel("Ab&c");
            plain->setAlignment(alignment);
            plain->setLayout(tlCenter);
            plain->setTextStyle(tsNone);
            const QImage text = Render(*plain);
            // The validity test matters at the edges: pixel (0, 0) less an offset of (1, 1) is
            // (-1, -1), which lies outside the image and counts as no text.
            const auto inText = [&](QPoint p) {
                return text.valid(p) && text.pixelColor(p) != white;
            };

            auto label = makeLabel("Ab&c");
            label->setAlignment(alignment);
            label->setLayout(tlCenter);
            label->setTextStyle(TTextStyle(style));
            label->setShift(shift);
            label->setEnabled(enabled);
            const QImage drawn = Render(*label);

            int textPixels = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QPoint p(x, y);
                    QColor expected = white;
                    // A later copy replaces the colour of an earlier one, as painting does. With
                    // offset (1, 1), pixel (10, 5) takes the copy's colour if the mask has text at
                    // (9, 4), unless (10, 5) is text itself.
                    for (qsizetype i = 0; i < offsets.size(); ++i)
                        if (inText(p - offsets[i]))
                            expected = colors[i];
                    if (inText(p)) {
                        expected = textColor;
                        ++textPixels;
                    }
                    if (drawn.pixelColor(p) != expected)
                        QFAIL(qPrintable(QString("pixel %1,%2 is %3, not %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(drawn.pixelColor(p).name(), expected.name())));
                }
            }
            // A label that drew no text at all would match an empty mask everywhere; this keeps
            // such a result from passing.
            QVERIFY(textPixels > 50);
        }
    }

    // Captions that must look the same, pixel for pixel.
    void drawsCaptionsAlike_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("showAccelChar");
        QTest::addColumn<int>("escapement");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("sameAs");
        // With accelerators on, "&&" stands for a single "&"; the reference label has them off and
        // draws its "&" as it is written.
        QTest::newRow("&& is one &") << "A&&B" << true << 0 << int(tlTop) << "A&B";
        QTest::newRow("CR alone ends a line") << "A\rB" << false << 0 << int(tlTop) << "A\nB";
        QTest::newRow("CR LF ends one line") << "A\r\nB" << false << 0 << int(tlTop) << "A\nB";
        // A full turn takes the turned path: no "&" handling, no vertical layout.
        QTest::newRow("360 degrees") << "A&B" << true << 360 << int(tlBottom) << "A&B";
    }
    void drawsCaptionsAlike() {
        QFETCH(QString, caption);
        QFETCH(bool, showAccelChar);
        QFETCH(int, escapement);
        QFETCH(int, layout);
        QFETCH(QString, sameAs);
        auto label = makeLabel(caption);
        label->setTextStyle(tsNone);
        label->setShowAccelChar(showAccelChar);
        label->setEscapement(escapement);
        label->setLayout(TTextLayout(layout));
        auto other = makeLabel(sameAs);
        other->setTextStyle(tsNone);
        other->setShowAccelChar(false);
        // The row with 360 degrees asks for the bottom layout, but turned text ignores it, so its
        // reference stays at the top.
        if (escapement != 0)
            other->setLayout(tlTop);
        const QImage drawn = Render(*label);
        QCOMPARE(drawn, Render(*other));
        // Two empty pictures would be equal as well, so the drawing must also differ from that of
        // an empty caption.
        QVERIFY(drawn != Render(*makeLabel(QString())));
    }

    // The shadow's offset is in screen pixels and does not turn with the text: at 90 degrees a
    // shift of 2 still moves the copy 2 right and 2 down.
    void turnedTextKeepsItsCopiesOffsets() {
        auto label = makeLabel("Ab");
        // Tall and narrow, to hold text that runs upwards.
        label->resize(40, 90);
        label->setTextStyle(tsNone);
        label->setEscapement(90);
        const QImage text = Render(*label);
        label->setTextStyle(tsShadow);
        label->setShift(2);
        const QImage shadowed = Render(*label);
        int shadowPixels = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if (text.pixelColor(x, y) == blue) {
                    QCOMPARE(shadowed.pixelColor(x, y), blue);
                    // Looks at the shifted pixel just where it is inside the image and was
                    // background before; elsewhere the text lies over its own shadow.
                    if (text.valid(x + 2, y + 2) && text.pixelColor(x + 2, y + 2) == white) {
                        QCOMPARE(shadowed.pixelColor(x + 2, y + 2), buttonShadow);
                        ++shadowPixels;
                    }
                }
        // Makes sure that the condition above was met often enough for the test to mean something.
        QVERIFY(shadowPixels > 10);
    }

    // Bevelled frames: top and left in one colour, bottom and right in the other, the corners at
    // top right and bottom left left out; each further pixel of width is a frame one pixel in.
    void drawsBevelledFrames_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        // Recessed is raised with its two colours exchanged.
        QTest::newRow("raised") << int(btRaised) << white << gray;
        QTest::newRow("recessed") << int(btRecessed) << gray << white;
    }
    void drawsBevelledFrames() {
        QFETCH(int, type);
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        auto label = makeLabel(QString());
        label->resize(20, 12);
        label->setColor(tealValue);
        // Blue appears in none of the expected colours: a bevelled frame does not use the border
        // colour.
        label->setBorderColor(blueValue);
        label->setBorderType(TBorderType(type));
        label->setBorderWidth(2);
        label->setBorder(true);
        const QImage drawn = Render(*label);
        // At 20 by 12 the outer frame runs from (0, 0) to (19, 11) and the inner one from (1, 1)
        // to (18, 10). Each ends one pixel before its open corners: the outer top line at (18, 0),
        // with (19, 0) left teal, the inner one at (17, 1), with (18, 1) left teal. The last two
        // points lie just inside both frames.
        const struct {
            QPoint at;
            QColor color;
        } probes[] = {
            {{0, 0}, first},    {{18, 0}, first},  {{0, 10}, first}, {{19, 1}, second},
            {{19, 11}, second}, {{1, 11}, second}, {{19, 0}, teal},  {{0, 11}, teal},
            {{1, 1}, first},    {{17, 1}, first},  {{1, 9}, first},  {{18, 2}, second},
            {{18, 10}, second}, {{2, 10}, second}, {{18, 1}, teal},  {{1, 10}, teal},
            {{2, 2}, teal},     {{17, 9}, teal},
        };
        for (const auto& probe : probes)
            QVERIFY2(drawn.pixelColor(probe.at) == probe.color,
                     qPrintable(QString("%1,%2").arg(probe.at.x()).arg(probe.at.y())));
    }

    // Unlike the bevelled kinds, the default frame fills its corners. With width 2 it covers
    // columns 0, 1, 18 and 19 and rows 0, 1, 10 and 11, so the inside runs from (2, 2) to (17, 9).
    void drawsPlainFramesInTheBorderColour() {
        auto label = makeLabel(QString());
        label->resize(20, 12);
        label->setColor(tealValue);
        label->setBorderColor(blueValue);
        label->setBorderWidth(2);
        label->setBorder(true);
        const QImage drawn = Render(*label);
        for (const QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 11), QPoint(19, 11),
                               QPoint(1, 1), QPoint(18, 10), QPoint(10, 0), QPoint(10, 10)})
            QCOMPARE(drawn.pixelColor(p), blue);
        QCOMPARE(drawn.pixelColor(2, 2), teal);
        QCOMPARE(drawn.pixelColor(17, 9), teal);
    }

    void drawsNoFrameWhenOffOrNoWidth_data() {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("borderWidth");
        QTest::newRow("on, width 0") << true << 0;
        QTest::newRow("off, width 3") << false << 3;
    }
    // A frame needs both the switch and a width above 0. Comparing the whole picture with plain
    // teal finds a stray pixel anywhere.
    void drawsNoFrameWhenOffOrNoWidth() {
        QFETCH(bool, border);
        QFETCH(int, borderWidth);
        auto label = makeLabel(QString());
        label->setColor(tealValue);
        label->setBorderWidth(borderWidth);
        label->setBorder(border);
        QImage expected(label->size(), QImage::Format_RGB32);
        expected.fill(teal);
        QCOMPARE(Render(*label), expected);
    }

    void hoveringALinkUnderlinesAndRestores_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("link");
        QTest::newRow("web") << int(lsWWWAddress) << true;
        QTest::newRow("mail") << int(lsEMailAddress) << true;
        QTest::newRow("plain") << int(lsDefault) << false;
    }
    // Both mouse signals come for a plain label too; the underline, the hover colour and the hand
    // cursor are for links alone and must be gone after leaving.
    void hoveringALinkUnderlinesAndRestores() {
        QFETCH(int, style);
        QFETCH(bool, link);
        auto label = makeLabel("Jotwell");
        // Differs from the red hover colour and from the blue of makeLabel, so a wrong colour
        // given back would be noticed.
        constexpr TColor own = 0x123456;
        label->setFontColor(own);
        label->setLabelStyle(TLabelStyle(style));
        QSignalSpy entered(label.get(), &TLabel3D::OnMouseEnter);
        QSignalSpy left(label.get(), &TLabel3D::OnMouseExit);

        Enter(*label);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(label->font().underline(), link);
        QCOMPARE(label->FontColor(), link ? clRed : own);
        QCOMPARE(label->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);

        Leave(*label);
        QCOMPARE(left.count(), 1);
        QCOMPARE(label->FontColor(), own);
        QVERIFY(!label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }

    // A label that becomes a link under the mouse has no colour to give back when it leaves.
    void becomingALinkUnderTheMouseKeepsTheColour() {
        auto label = makeLabel("Jotwell");
        constexpr TColor own = 0x123456;
        label->setFontColor(own);
        // Enters while the label is still plain, so no colour is put aside. The first leave must
        // therefore not restore one, though the label is a link by then.
        Enter(*label);
        label->setLabelStyle(lsWWWAddress);
        Leave(*label);
        QCOMPARE(label->FontColor(), own);
        // A complete pass as a link then works as usual: red while hovering, its own colour
        // afterwards.
        Enter(*label);
        QCOMPARE(label->FontColor(), clRed);
        Leave(*label);
        QCOMPARE(label->FontColor(), own);
    }

    void clickOpensTheLinkThenReports_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("expected");
        // The address reaches the opener as written, with its blank and "&". The order in the list
        // is part of the test: the link is opened first and OnClick follows.
        QTest::newRow("web") << int(lsWWWAddress) << "https://example.org/a b?x=1&y=2"
                             << QStringList{"open https://example.org/a b?x=1&y=2", "click"};
        // A mail label puts "mailto:" before its address; with an empty address nothing is opened,
        // not even a bare "mailto:".
        QTest::newRow("mail") << int(lsEMailAddress) << "maker@example.org"
                              << QStringList{"open mailto:maker@example.org", "click"};
        QTest::newRow("mail, empty") << int(lsEMailAddress) << "" << QStringList{"click"};
        QTest::newRow("web, empty") << int(lsWWWAddress) << "" << QStringList{"click"};
        QTest::newRow("plain") << int(lsDefault) << "https://example.org" << QStringList{"click"};
    }
    void clickOpensTheLinkThenReports() {
        QFETCH(int, style);
        QFETCH(QString, address);
        QFETCH(QStringList, expected);
        auto label = makeLabel("Jotwell");
        label->setLabelStyle(TLabelStyle(style));
        label->setAddress(address);
        QStringList events;
        LinkCatcher links([&](const QString& target) { events << "open " + target; });
        label->setShellOpener(links);
        connect(label.get(), &TLabel3D::OnClick, this, [&] { events << "click"; });
        label->show();
        QVERIFY(QTest::qWaitForWindowExposed(label.get()));
        // Moves the pointer over the label first, so that the cursor kept as `before` already
        // includes any change made by entering.
        QTest::mouseMove(label.get());
        const Qt::CursorShape before = label->cursor().shape();
        QTest::mouseClick(label.get(), Qt::LeftButton);
        QCOMPARE(events, expected);
        // More than one event means that a link was opened, after which the hand is expected. In
        // the other rows the click must leave the cursor as it was.
        QCOMPARE(label->cursor().shape(), expected.size() > 1 ? Qt::PointingHandCursor : before);
    }

    // The exception must not leave Click, and OnClick still comes. The cursor then stays busy,
    // whereas after an open that returns it is the hand.
    void aFailedOpenStillReportsTheClick() {
        auto label = makeLabel("Jotwell");
        label->setLabelStyle(lsWWWAddress);
        label->setAddress("https://example.org");
        LinkCatcher links([](const QString&) { throw std::runtime_error("no browser"); });
        label->setShellOpener(links);
        QSignalSpy clicked(label.get(), &TLabel3D::OnClick);
        label->Click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(label->cursor().shape(), Qt::BusyCursor);
    }

    void aReleaseOutsideIsNoClick() {
        auto label = makeLabel("Jotwell");
        label->show();
        QVERIFY(QTest::qWaitForWindowExposed(label.get()));
        QSignalSpy clicked(label.get(), &TLabel3D::OnClick);
        QTest::mousePress(label.get(), Qt::LeftButton, {}, QPoint(5, 5));
        // The label is 90 wide, so x = 200 is far to its right. The release still goes to the
        // label, as it does while a button is held, and the label has to judge by the position.
        QTest::mouseRelease(label.get(), Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(clicked.count(), 0);
    }

    void screenReadersHearTheCaption() {
        auto label = makeLabel("&Jotwell && co");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label.get());
        QVERIFY(accessible);
        // A single "&" marks the accelerator and is dropped, while "&&" is read as one "&".
        QCOMPARE(accessible->text(QAccessible::Name), QString("Jotwell & co"));
        QCOMPARE(accessible->role(), QAccessible::StaticText);

        label->setLabelStyle(lsEMailAddress);
        label->setAddress("maker@example.org");
        QStringList opened;
        LinkCatcher links([&](const QString& target) { opened << target; });
        label->setShellOpener(links);
        // The same interface object now answers with another role, so it has to ask the label each
        // time and not keep the first answer.
        QCOMPARE(accessible->role(), QAccessible::Link);
        // Pressing through the accessible interface takes the link's usual way to the opener,
        // "mailto:" included, without a mouse or a visible window.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QStringList{"mailto:maker@example.org"});
    }

    void elidesPathsKeepingTheLastPart() {
        const QFont font(QStringLiteral("DejaVu Sans"));
        const QFontMetrics metrics(font);
        const QString path = "/home/someone/documents/letters/notes.txt";
        // Room for about half the path: this text has 20 characters, the path 41. The middle must
        // go, while the start and "/notes.txt" stay.
        const int room = metrics.horizontalAdvance("/home/some/notes.txt");
        const QString elided = ElidePath(metrics, path, room, 0);
        QVERIFY2(elided.startsWith("/home") &&
                     elided.endsWith(QChar(0x2026) + QString("/notes.txt")),
                 qPrintable(elided));
        QVERIFY(metrics.horizontalAdvance(elided) <= room);
        // A path that fits exactly is returned as it is, so the limit itself still counts as room.
        QCOMPARE(ElidePath(metrics, path, metrics.horizontalAdvance(path), 0), path);
        // Too narrow even for the last part, which is then cut as well: the result starts with the
        // ellipsis and still keeps within the room.
        const QString cut = ElidePath(metrics, path, metrics.horizontalAdvance("/notes"), 0);
        QVERIFY2(cut.startsWith(QChar(0x2026)) &&
                     metrics.horizontalAdvance(cut) <= metrics.horizontalAdvance("/notes"),
                 qPrintable(cut));
    }

    void fillsItsBackgroundUnlessTransparent_data() {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("parentColor");
        QTest::addColumn<QColor>("expected");
        // Each source has its own colour: teal is what lies behind the label, white its own
        // colour, red the window colour of the parent's palette.
        QTest::newRow("transparent") << true << false << teal;
        QTest::newRow("own colour") << false << false << white;
        QTest::newRow("parent's colour") << false << true << QColor(Qt::red);
    }
    void fillsItsBackgroundUnlessTransparent() {
        QFETCH(bool, transparent);
        QFETCH(bool, parentColor);
        QFETCH(QColor, expected);
        QWidget parent;
        parent.resize(120, 60);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::red);
        parent.setPalette(palette);
        // The window's own background shows only where the parent paints it: teal.
        class Backdrop : public QWidget {
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), teal); }
        };
        // Made before the label, so it lies beneath it among the parent's children. The parent
        // owns it once setParent has run and deletes it.
        Backdrop* backdrop = new Backdrop;
        backdrop->setParent(&parent);
        backdrop->resize(parent.size());
        // The label has both a parent and a unique_ptr. As it is declared after the parent, it is
        // destroyed first and takes itself off the parent's list, so it is not deleted twice.
        auto label = makeLabel(QString(), &parent);
        label->move(10, 10);
        label->setTransparent(transparent);
        label->setParentColor(parentColor);
        const QImage drawn = Render(parent);
        // In the parent's coordinates the label covers (10, 10) to (99, 49).
        const QRect area = label->geometry();
        for (const QPoint p : {area.topLeft(), area.topRight(), area.bottomLeft(),
                               area.bottomRight(), area.center()})
            QCOMPARE(drawn.pixelColor(p), expected);
        // One pixel past the corner, at (100, 50), the backdrop must show: the label fills its own
        // area and no more.
        QCOMPARE(drawn.pixelColor(area.bottomRight() + QPoint(1, 1)), teal);
    }
};

// Provides main() with the application object that widgets need. The generated .moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(Label3DTest)
#include "Label3DTest.moc"
