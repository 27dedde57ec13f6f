// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label3D.h"
#include "ColorOnScreen.h"
#include "FormattedText.h"
#include "LabelGeometry.h"
#include "LabelText.h"
#include "ShellOpener.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Paints a caption with its relief copies, frame and rotation, and lets the label act as a link
// for mouse and screen reader alike. Setters store a value and, where it shows, ask for a repaint;
// those that change the unturned text's size call AdjustBounds first. Painting goes background,
// frame, offset copies, then the text itself, with each text pass going either to the formatted or
// to the rotated drawing. Mouse releases and the accessible press action both end in Click.
Qt::PenStyle QtPenStyle(TPenStyle style) {
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    // Both leave the switch for the solid line below.
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

// A line that leaves out its end point; only level or upright ones are drawn here.
void DrawLineTo(QPainter& canvas, QPoint from, QPoint to) {
    // One pixel towards the end point: from (0,0) to (10,0) the step is (1,0), and pixels 0 to 9
    // are drawn.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    if (step.isNull())
        return;
    if (to - step == from)
        canvas.drawPoint(from);
    else
        canvas.drawLine(from, to - step);
}

// Two-coloured rectangle edges: top and left in the first colour, bottom and right in the
// second. The corners at top right and bottom left stay undrawn.
void DrawFrameLines(QPainter& canvas, const QRect& rect, QPen pen, const QColor& first,
                    const QColor& second) {
    const QPoint topLeft(rect.left(), rect.top());
    const QPoint bottomRight(rect.right(), rect.bottom());
    // The pen is this function's own copy, so its line style serves both colours and the caller's
    // pen keeps its colour for the next nested frame.
    pen.setColor(first);
    canvas.setPen(pen);
    DrawLineTo(canvas, topLeft, QPoint(rect.right(), rect.top()));
    DrawLineTo(canvas, topLeft, QPoint(rect.left(), rect.bottom()));
    pen.setColor(second);
    canvas.setPen(pen);
    DrawLineTo(canvas, bottomRight, QPoint(rect.right(), rect.top()));
    DrawLineTo(canvas, bottomRight, QPoint(rect.left(), rect.bottom()));
}

// Screen readers hear the caption; a link is announced as one and can be pressed.
class Label3DAccessible : public QAccessibleWidget {
public:
    explicit Label3DAccessible(TLabel3D* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        // A name set explicitly on the widget wins over the caption.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->plainCaption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isLink())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        // Going through Click gives a screen reader's press the same effect as the mouse: the
        // address opens and OnClick is emitted.
        if (name == pressAction() && label()->isLink())
            label()->Click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast relies on MakeAccessible creating this interface for TLabel3D objects only.
    TLabel3D* label() const { return static_cast<TLabel3D*>(widget()); }
};

// Qt asks with the object's class name and then those of its base classes, so classes derived from
// TLabel3D can be served too. Null leaves the object to other factories.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TLabel3D::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new Label3DAccessible(static_cast<TLabel3D*>(object));
    return nullptr;
}

} // namespace

TLabel3D::TLabel3D(QWidget* parent) : QWidget(parent), shell_(&SystemShellOpener()) {
    // The static's initializer runs once, so the factory is installed with the first label and not
    // again for later ones.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(MakeAccessible), true);
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    // Marks every font property as set here, so none is inherited from the parent's font.
    arial.setResolveMask(QFont::AllPropertiesResolved);
    setFont(arial);
    // Comes after setFont, whose font change can reach AdjustBounds and size the label to its
    // still empty caption.
    resize(65, 17);
}

void TLabel3D::setBorderColor(TColor color) {
    borderColor_ = color;
    repaint();
}

void TLabel3D::setBorderPenStyle(TPenStyle style) {
    borderPenStyle_ = style;
    repaint();
}

void TLabel3D::setBorderWidth(int width) {
    borderWidth_ = width;
    repaint();
}

void TLabel3D::setBorder(bool on) {
    border_ = on;
    repaint();
}

void TLabel3D::setBorderType(TBorderType type) {
    if (type == borderType_)
        return;
    borderType_ = type;
    repaint();
}

void TLabel3D::setShift(int pixels) {
    if (pixels == shift_)
        return;
    shift_ = pixels;
    repaint();
}

void TLabel3D::setTextStyle(TTextStyle style) {
    if (style == textStyle_)
        return;
    textStyle_ = style;
    update();
}

void TLabel3D::setEscapement(int degrees) {
    if (degrees == escapement_)
        return;
    // The getter may return another number than was set: -90 is kept as 270. An auto-sized label
    // takes the turned size when it is next painted.
    escapement_ = NormalizeEscapement(degrees);
    update();
}

void TLabel3D::setEllipsesStyle(TEllipsesStyle style) {
    if (style == ellipsesStyle_)
        return;
    // A label that grows with its text would leave nothing to cut. Going back to esNone does not
    // turn auto-sizing on again.
    if (style != esNone)
        setAutoSize(false);
    ellipsesStyle_ = style;
    update();
}

void TLabel3D::setLabelStyle(TLabelStyle style) {
    // Painting does not depend on the style, so no update is needed; the mouse and accessibility
    // code ask isLink when they run.
    labelStyle_ = style;
}

void TLabel3D::setCaption(const QString& caption) {
    caption_ = caption;
    AdjustBounds();
    update();
    // The caption is the default accessible name, so assistive tools are told that it changed.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TLabel3D::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    update();
}

void TLabel3D::setLayout(TTextLayout layout) {
    layout_ = layout;
    update();
}

void TLabel3D::setWordWrap(bool on) {
    wordWrap_ = on;
    AdjustBounds();
    update();
}

void TLabel3D::setAutoSize(bool on) {
    autoSize_ = on;
    AdjustBounds();
}

void TLabel3D::setShowAccelChar(bool on) {
    showAccelChar_ = on;
    AdjustBounds();
    update();
}

void TLabel3D::setTransparent(bool on) {
    transparent_ = on;
    update();
}

void TLabel3D::setColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    update();
}

void TLabel3D::setParentColor(bool on) {
    parentColor_ = on;
    update();
}

void TLabel3D::setFontColor(TColor color) {
    fontColor_ = color;
    update();
}

QString TLabel3D::plainCaption() const {
    if (!showAccelChar_)
        return caption_;
    QString plain;
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        // Skips the mark and takes the next character as it stands: "Save && E&xit" becomes "Save
        // & Exit", and a lone "&" at the end is dropped.
        if (caption_[i] == QLatin1Char('&') && ++i == caption_.size())
            break;
        plain += caption_[i];
    }
    return plain;
}

void TLabel3D::Click() {
    if (isLink() && !address_.isEmpty()) {
        try {
            setCursor(Qt::BusyCursor);
            // The mail address is stored bare; the scheme is added only for the call, so Address()
            // never shows it.
            shell_->open(labelStyle_ == lsEMailAddress ? QStringLiteral("mailto:") + address_
                                                       : address_,
                         ShowCommand::ShowNormal);
            setCursor(Qt::PointingHandCursor);
        } catch (...) {
            // A link that cannot be opened is not the user's concern; the click still counts.
        }
    }
    emit OnClick();
}

void TLabel3D::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    Paint(canvas);
}

void TLabel3D::changeEvent(QEvent* event) {
    // The underline set and removed on hover passes through here as well, so an auto-sized label
    // is measured again each time.
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
    QWidget::changeEvent(event);
}

void TLabel3D::enterEvent(QEnterEvent* event) {
    if (isLink()) {
        // Must be saved before setFontColor overwrites fontColor_ with the hover colour.
        savedFontColor_ = fontColor_;
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setCursor(Qt::PointingHandCursor);
        setFontColor(hoverColor_);
    }
    emit OnMouseEnter();
    QWidget::enterEvent(event);
}

void TLabel3D::leaveEvent(QEvent* event) {
    if (isLink()) {
        unsetCursor();
        QFont plain = font();
        plain.setUnderline(false);
        setFont(plain);
        // Empty when the label became a link only after the mouse had entered; the font colour
        // then stays as it is.
        if (savedFontColor_)
            setFontColor(*savedFontColor_);
    }
    savedFontColor_.reset();
    emit OnMouseExit();
    QWidget::leaveEvent(event);
}

void TLabel3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QWidget::mousePressEvent(event);
}

void TLabel3D::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed on the label and released inside it. This is worked
    // out before pressed_ is cleared.
    const bool clicked = event->button() == Qt::LeftButton && pressed_ &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    // Last, so that slots of OnClick find the press already finished.
    if (clicked)
        Click();
}

void TLabel3D::Paint(QPainter& canvas) {
    if (!transparent_)
        canvas.fillRect(rect(), background());
    if (border_ && borderWidth_ > 0)
        DrawFrame(canvas);
    // The text gets the whole rectangle, not one reduced by the frame, so a thick frame can lie
    // beneath it.
    DrawLabelText(canvas, rect(), PaintFormat(wordWrap_, alignment_));
}

// A thick frame is nested one-pixel frames, growing inwards.
void TLabel3D::DrawFrame(QPainter& canvas) {
    QPen pen(resolve(borderColor_), 1, QtPenStyle(borderPenStyle_));
    // A cosmetic pen stays one pixel wide whatever transform the painter has.
    pen.setCosmetic(true);
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    const QColor gray = resolve(clGray);
    const QColor white = resolve(clWhite);
    for (int step = 0; step < borderWidth_; ++step) {
        const QRect edge(step, step, width() - 2 * step, height() - 2 * step);
        // Ends the loop once the frames meet: a label 17 high has room for steps 0 to 8, the last
        // being one pixel high.
        if (edge.isEmpty())
            break;
        switch (borderType_) {
        case btDefault:
            canvas.setPen(pen);
            // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and
            // height, so both are reduced to stay inside the edge.
            canvas.drawRect(edge.adjusted(0, 0, -1, -1));
            break;
        case btRecessed:
            DrawFrameLines(canvas, edge, pen, gray, white);
            break;
        case btRaised:
            DrawFrameLines(canvas, edge, pen, white, gray);
            break;
        }
    }
    canvas.restore();
}

void TLabel3D::DrawLabelText(QPainter& canvas, const QRect& rect, unsigned format) {
    format = CaptionFormat(format, showAccelChar_, ellipsesStyle_, escapement_, layout_);
    canvas.setFont(font());
    // The copies go first so that the text covers them where they overlap.
    for (const TextCopy& copy : TextCopies(textStyle_, shift_)) {
        canvas.setPen(resolve(copy.tone == TextCopy::Shadow ? shadowColor_ : highlightColor_));
        DrawPass(canvas, rect.translated(copy.dx, copy.dy), format);
    }
    // Disabling changes only the text's own colour; the copies keep theirs.
    canvas.setPen(resolve(isEnabled() ? fontColor_ : clGrayText));
    DrawPass(canvas, rect, format);
}

void TLabel3D::DrawPass(QPainter& canvas, const QRect& rect, unsigned format) {
    // The format applies to unturned text only; turned text gets its alignment from
    // PlaceRotatedText.
    if (escapement_ == 0)
        DrawFormattedText(canvas, rect, caption_, format);
    else
        DrawRotatedText(canvas, rect, caption_, escapement_);
}

// Written as one line from its start point, characters as they stand, not clipped.
void TLabel3D::DrawRotatedText(QPainter& canvas, const QRect& rect, const QString& caption,
                               int angle) {
    const QPoint start = PlaceRotatedText(rect, angle, caption);
    const double sine = DegreeSin(angle);
    const double cosine = DegreeCos(angle);
    canvas.save();
    // Moves the origin to the start point and turns counter-clockwise with y pointing down: at 90
    // degrees the text runs upwards. Passing true adds this to the painter's present transform
    // instead of replacing it.
    canvas.setTransform(QTransform(cosine, -sine, sine, cosine, start.x(), start.y()), true);
    // drawText expects the baseline, so the ascent puts the top of the character cell at the
    // origin.
    canvas.drawText(QPointF(0, canvas.fontMetrics().ascent()), caption);
    canvas.restore();
}

QPoint TLabel3D::PlaceRotatedText(const QRect& rect, int angle, const QString& caption) {
    const QFontMetrics metrics(font());
    const RotatedPlacement place = PlaceRotated(angle, metrics.horizontalAdvance(caption),
                                                metrics.height(), alignment_, autoSize_, width());
    // Every pass works out the same box, so only the first one can change the size.
    if (autoSize_)
        resize(place.width, place.height);
    return rect.topLeft() + QPoint(place.x, place.y);
}

// The size of the unturned caption, for a label that sizes itself.
void TLabel3D::AdjustBounds() {
    if (!autoSize_)
        return;
    unsigned format = PaintFormat(wordWrap_, alignment_);
    if (!showAccelChar_)
        format |= DT_NOPREFIX;
    // Marks must be hidden or counted here just as in drawing, or the width would be off by the
    // "&" characters.
    const QSize text = MeasureFormattedText(fontMetrics(), width(), caption_, format);
    // Wrapped text keeps the label's width and changes only its height.
    resize(wordWrap_ ? width() : text.width(), text.height());
}

QColor TLabel3D::resolve(TColor color) const {
    return ColorOf(color);
}

QColor TLabel3D::background() const {
    const QWidget* parent = parentWidget();
    // Read from the parent's palette at each paint; a label without a parent uses its own colour.
    if (parentColor_ && parent)
        return parent->palette().color(parent->backgroundRole());
    return resolve(color_);
}
