// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320). Pass the result of one call as
// crc to the next to checksum several pieces as one.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);
