// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Errors.h"

#include <cstdint>
#include <string_view>

// A text that should have been a number; the message quotes it, or its start when it is long.
class ConvertError : public PlatformError {
public:
    explicit ConvertError(std::string_view text);
};

// Reads a 32-bit integer: leading spaces, then a signed decimal number or a hexadecimal one
// after "$", "x", "X", "0x" or "0X" (taken as 32 bits, so "$80000005" is negative), and nothing
// after the last digit. Throws ConvertError.
std::int32_t StrToInt(std::string_view text);
