// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Orders titles the way the user's locale does, ignoring the case of letters.
class Collator {
public:
    // How the collator orders ASCII: a weight per byte below 128, 0 for a byte that the order
    // ignores. Comparing the sequences of non-zero weights orders two ASCII texts exactly as
    // compare() does, and orders any two texts as compare() does where the weights of their
    // leading ASCII parts differ. A lead ("l" of "l·") may combine with the character outside
    // ASCII that follows it: at the end of a leading ASCII part it doesn't count.
    struct AsciiWeights {
        std::array<std::uint8_t, 128> weight{};
        std::vector<std::string> leads;
        std::size_t longestLead = 0;
    };

    virtual ~Collator() = default;
    // Negative, zero or positive, like strcmp.
    virtual int compare(std::string_view a, std::string_view b) const = 0;
    // Bytes whose plain byte order is the collation order; equal keys mean equal titles. A key
    // holds no zero byte.
    virtual std::string sortKey(std::string_view text) const = 0;
    // compare() without the collation library where the ASCII weights decide, as they do for two
    // ASCII texts: several times quicker.
    int compareQuickly(std::string_view a, std::string_view b) const;
    // Null when the locale's order of ASCII texts is not that simple (contractions, expansions,
    // numeric order, differences below the letters' own).
    virtual const AsciiWeights* asciiWeights() const { return nullptr; }
};

// The one rule by which ASCII weights order two texts without the collation library, as the
// collator does wherever they decide: the sequences of the non-zero weights of their bytes
// compared, a text that ends first going first. Nothing where only the collator can tell: where a
// byte outside ASCII comes before the texts differ, or where they differ at a byte that may be
// part of a lead that combines with the character outside ASCII after it. Two ASCII texts are
// always decided. Every quick comparison of titles (compareQuickly, the check of a kept order,
// the sort's merge of titles outside ASCII and its packed keys) answers by this rule.
std::optional<int> CompareByAsciiWeights(std::string_view a, std::string_view b,
                                         const Collator::AsciiWeights& weights);

// The collator of the user's locale, case-insensitive: the first of LC_ALL, LC_COLLATE and LANG
// that is set names it; the C locale and none collate by the root order. Texts are UTF-8; bytes
// that are not valid UTF-8 sort as replacement characters.
std::unique_ptr<Collator> MakeLocaleCollator();
// The ICU name of that locale ("sv_SE"; empty for the root order).
std::string CollationLocale();

// The same for a named ICU locale ("de", "cs", "tr", ...).
std::unique_ptr<Collator> MakeCollator(const char* locale);
