// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetLook.h"

#include "ColorOnScreen.h"
#include "TextCodec.h"

#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>

// Lets a QVariant carry a Look. The macro specializes a Qt template, so it must stand outside any
// namespace and before the first use below.
Q_DECLARE_METATYPE(Look)

namespace {

constexpr const char* LookProperty = "jotwellLook";

} // namespace

void SetLook(QWidget& widget, const Look& look) {
    // Starting from the widget's own palette, and below from its own font, leaves whatever the
    // look doesn't cover unchanged.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, ColorOf(look.color));
    palette.setColor(QPalette::Text, ColorOf(look.fontColor));
    widget.setPalette(palette);

    QFont font = widget.font();
    font.setFamily(ToQt(look.fontName));
    // Qt draws no font of zero or fewer points; such a size is kept, not drawn.
    if (look.fontSize > 0)
        font.setPointSize(look.fontSize);
    widget.setFont(font);

    widget.setProperty(LookProperty, QVariant::fromValue(look));
}

Look LookOf(const QWidget& widget) {
    // Read from the property and not from the palette, which holds only the resolved colours and
    // could not give a system colour back.
    const QVariant look = widget.property(LookProperty);
    return look.isValid() ? look.value<Look>() : Look{};
}

void ApplyAppearance(const Look& list, const Look& editor, QWidget& titleList,
                     std::initializer_list<std::reference_wrapper<QWidget>> editors) {
    SetLook(titleList, list);
    for (QWidget& view : editors)
        SetLook(view, editor);
}
