#include "TextEncoding.h"

#include <cstdint>
#include <cstring>

std::size_t ValidUtf8Prefix(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        // Most text is ASCII: eight bytes at a time while none has its high bit set.
        for (std::uint64_t word = 0; i + 8 <= size; i += 8) {
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080u)
                break;
        }
        if (i == size)
            break;
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range shuts out overlong forms, surrogates and code points past
        // U+10FFFF; Qt would turn any of them into U+FFFD, so they could not come back the same.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return i;
        }
        if (size - i < length || s[i + 1] < low || s[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return i;
}

TextEncoding EncodingOf(std::string_view text) {
    return ValidUtf8Prefix(text) == text.size() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}
