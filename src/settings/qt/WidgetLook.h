// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsFile.h"

#include <functional>
#include <initializer_list>

class QWidget;

// Gives a widget a look: its background (the palette's base), its text colour, its font's face
// and size. The font keeps its own style (bold, italic, underline, strike-out). The widget
// keeps the look's values as they are, system colours included, for LookOf.
void SetLook(QWidget& widget, const Look& look);

// The look last given to the widget; the starting look when it was given none.
Look LookOf(const QWidget& widget);

// Gives the list look to the title list and the editor look to each editor, in order.
void ApplyAppearance(const Look& list, const Look& editor, QWidget& titleList,
                     std::initializer_list<std::reference_wrapper<QWidget>> editors);
