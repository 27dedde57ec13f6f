// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The settings of a three-dimensional label, in the order their values are numbered.

enum TTextStyle : std::uint8_t {
    tsNone,
    tsRaised,
    tsLightRaised,
    tsRecessed,
    tsHeavyRecessed,
    tsShadow
};

enum TBorderType : std::uint8_t { btDefault, btRecessed, btRaised };

enum TLabelStyle : std::uint8_t { lsDefault, lsWWWAddress, lsEMailAddress };

enum TEllipsesStyle : std::uint8_t { esNone, esEnd, esPath };

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

enum TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};
