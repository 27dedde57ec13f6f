// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorOnScreen.h"

#include "SystemColors.h"

QColor ColorOf(TColor color) {
    if (IsSystemColor(color))
        return SystemColor(SystemColorIndex(color));
    // Red is the lowest byte: 0x000080FF gives red 255, green 128 and blue 0. Unsigned, so the
    // shifts bring in no sign bits.
    const auto value = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

TColor ExplicitColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    // Alpha is dropped and the top byte stays zero.
    return static_cast<TColor>(static_cast<std::uint32_t>(rgb.red()) |
                               static_cast<std::uint32_t>(rgb.green()) << 8 |
                               static_cast<std::uint32_t>(rgb.blue()) << 16);
}
