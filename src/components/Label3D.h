// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColorValue.h"
#include "LabelTypes.h"
#include "ShellOpener.h"

#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// A label whose caption is drawn raised, recessed or shadowed, optionally framed, turned by an
// angle, cut with an ellipsis, or acting as a web or mail link.
class TLabel3D : public QWidget {
    Q_OBJECT

public:
    explicit TLabel3D(QWidget* parent = nullptr);

    // Frame. The first four paint at once, even when the value is the same.
    TColor BorderColor() const { return borderColor_; }
    void setBorderColor(TColor color);
    TPenStyle BorderPenStyle() const { return borderPenStyle_; }
    void setBorderPenStyle(TPenStyle style);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    bool Border() const { return border_; }
    void setBorder(bool on);
    TBorderType BorderType() const { return borderType_; }
    void setBorderType(TBorderType type);

    // Text.
    int Escapement() const { return escapement_; }
    void setEscapement(int degrees);
    TTextStyle TextStyle() const { return textStyle_; }
    void setTextStyle(TTextStyle style);
    TEllipsesStyle EllipsesStyle() const { return ellipsesStyle_; }
    void setEllipsesStyle(TEllipsesStyle style);
    int Shift() const { return shift_; }
    void setShift(int pixels);
    TColor ShadowColor() const { return shadowColor_; }
    TColor HighlightColor() const { return highlightColor_; }

    // Link.
    TLabelStyle LabelStyle() const { return labelStyle_; }
    void setLabelStyle(TLabelStyle style);
    QString Address() const { return address_; }
    void setAddress(const QString& address) { address_ = address; }
    TColor HoverColor() const { return hoverColor_; }
    bool isLink() const { return labelStyle_ != lsDefault; }
    // Where a link's target (a web address, or "mailto:" and a mail address) goes; the
    // desktop's own opener unless set.
    void setShellOpener(ShellOpener& shell) { shell_ = &shell; }

    // What every label has.
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    using QWidget::setLayout;
    void setLayout(TTextLayout layout);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool ShowAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool on);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    // The background colour; assigning one stops the label from taking its parent's.
    TColor Color() const { return color_; }
    void setColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void setParentColor(bool on);
    TColor FontColor() const { return fontColor_; }
    void setFontColor(TColor color);

    // The caption as read aloud: without the "&" marks.
    QString plainCaption() const;

    // Opens the link, if this is one with an address, then reports the click.
    void Click();

signals:
    void OnClick();
    void OnMouseEnter();
    void OnMouseExit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Paint(QPainter& canvas);
    void DrawFrame(QPainter& canvas);
    void DrawLabelText(QPainter& canvas, const QRect& rect, unsigned format);
    void DrawPass(QPainter& canvas, const QRect& rect, unsigned format);
    void DrawRotatedText(QPainter& canvas, const QRect& rect, const QString& caption, int angle);
    QPoint PlaceRotatedText(const QRect& rect, int angle, const QString& caption);
    void AdjustBounds();
    QColor resolve(TColor color) const;
    QColor background() const;

    int escapement_ = 0;
    TTextStyle textStyle_ = tsRaised;
    TLabelStyle labelStyle_ = lsDefault;
    TColor shadowColor_ = clBtnShadow;
    TColor highlightColor_ = clBtnHighlight;
    TColor hoverColor_ = clRed;
    // Set while the mouse is over a link: the font colour to give back when it leaves.
    std::optional<TColor> savedFontColor_;
    QString address_;
    TColor borderColor_ = clRed;
    int borderWidth_ = 1;
    TPenStyle borderPenStyle_ = psSolid;
    TBorderType borderType_ = btDefault;
    bool border_ = false;
    TEllipsesStyle ellipsesStyle_ = esNone;
    int shift_ = 1;

    QString caption_;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool wordWrap_ = false;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
    bool transparent_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TColor fontColor_ = clWindowText;

    ShellOpener* shell_;
    bool pressed_ = false;
};
