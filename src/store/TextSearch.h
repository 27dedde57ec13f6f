#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Finds an upper-case needle in texts as if each text were upper-cased first (a to z only),
// without copying the texts: a Horspool search that folds the letters as it reads them.
class UpperAsciiFinder {
public:
    explicit UpperAsciiFinder(std::string_view needle);
    bool foundIn(std::string_view text) const;

private:
    std::string needle_;
    // How far the needle may move on when a byte of the text lies under its last byte.
    std::array<std::size_t, 256> shift_;
};
