// SPDX-License-Identifier: GPL-3.0-or-later
#include "Collator.h"

#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// ICU measures texts and keys in int32_t: a longer title collates by its first quarter
// gigabyte, whose key still fits.
constexpr std::size_t CollatedBytes = std::size_t{1} << 28;

std::string_view CollatedPart(std::string_view text) {
    if (text.size() <= CollatedBytes)
        return text;
    std::size_t end = CollatedBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end; // a character's continuation bytes stay with it
    return text.substr(0, end);
}

std::string SortKeyOf(const UCollator* collator, const UChar* text, int32_t length) {
    std::string key(static_cast<std::size_t>(length) * 4 + 16, '\0');
    for (;;) {
        const int32_t needed =
            ucol_getSortKey(collator, text, length, reinterpret_cast<uint8_t*>(key.data()),
                            static_cast<int32_t>(key.size()));
        if (needed <= static_cast<int32_t>(key.size())) {
            key.resize(needed > 0 ? needed - 1 : 0); // drop the terminating zero
            return key;
        }
        key.resize(needed);
    }
}

// The strings of a set, each as UTF-16.
std::vector<std::u16string> StringsOf(const USet* set) {
    std::vector<std::u16string> strings;
    std::vector<UChar> item(64);
    for (int32_t i = 0; i < uset_getItemCount(set); ++i) {
        UErrorCode status = U_ZERO_ERROR;
        UChar32 start = 0;
        UChar32 end = 0;
        int32_t length = uset_getItem(set, i, &start, &end, item.data(),
                                      static_cast<int32_t>(item.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            item.resize(length);
            status = U_ZERO_ERROR;
            length = uset_getItem(set, i, &start, &end, item.data(),
                                  static_cast<int32_t>(item.size()), &status);
        }
        if (length > 0) {
            strings.emplace_back(item.begin(), item.begin() + length);
            continue;
        }
        for (UChar32 c = start; c <= end && c < 128; ++c) // single characters; ASCII matters
            strings.emplace_back(1, static_cast<char16_t>(c));
    }
    return strings;
}

std::size_t LeadingAscii(const std::u16string& text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] < 128)
        ++n;
    return n;
}

class IcuCollator final : public Collator {
public:
    explicit IcuCollator(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        collator_ = ucol_open(locale, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("collator: ") + u_errorName(status));
        ucol_setStrength(collator_, UCOL_SECONDARY);
        hasAsciiWeights_ = findAsciiWeights();
    }
    ~IcuCollator() override { ucol_close(collator_); }
    IcuCollator(const IcuCollator&) = delete;
    IcuCollator& operator=(const IcuCollator&) = delete;

    int compare(std::string_view a, std::string_view b) const override {
        a = CollatedPart(a);
        b = CollatedPart(b);
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult r =
            ucol_strcollUTF8(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                             static_cast<int32_t>(b.size()), &status);
        if (U_FAILURE(status))
            return a.compare(b);
        return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
    }

    std::string sortKey(std::string_view text) const override {
        text = CollatedPart(text);
        thread_local std::vector<UChar> utf16;
        utf16.resize(text.size() + 1);
        int32_t length = 0;
        int32_t substitutions = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, &substitutions, &status);
        if (U_FAILURE(status))
            throw std::bad_alloc();
        return SortKeyOf(collator_, utf16.data(), length);
    }

    const AsciiWeights* asciiWeights() const override {
        return hasAsciiWeights_ ? &asciiWeights_ : nullptr;
    }

private:
    // Ranks the 128 ASCII characters by their keys. The ranks order ASCII texts as the
    // collator does only when every character is one collation element of its own whose
    // secondary weight is the common one, so that texts differ first in their letters.
    bool findAsciiWeights() {
        UErrorCode status = U_ZERO_ERROR;
        if (ucol_getAttribute(collator_, UCOL_NUMERIC_COLLATION, &status) != UCOL_OFF ||
            U_FAILURE(status))
            return false;
        // A sequence that is one element in this order: all ASCII, it breaks the weights; with
        // ASCII before other characters, that ASCII is a lead.
        USet* contractions = uset_openEmpty();
        USet* expansions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator_, contractions, expansions, true, &status);
        bool composite = U_FAILURE(status);
        for (const USet* set : {contractions, expansions}) {
            for (const std::u16string& sequence : StringsOf(set)) {
                const std::size_t ascii = LeadingAscii(sequence);
                composite = composite || ascii == sequence.size();
                if (ascii > 0)
                    asciiWeights_.leads.emplace_back(sequence.begin(), sequence.begin() + ascii);
            }
        }
        uset_close(contractions);
        uset_close(expansions);
        if (composite)
            return false;
        std::sort(asciiWeights_.leads.begin(), asciiWeights_.leads.end());
        asciiWeights_.leads.erase(
            std::unique(asciiWeights_.leads.begin(), asciiWeights_.leads.end()),
            asciiWeights_.leads.end());
        for (const std::string& lead : asciiWeights_.leads)
            asciiWeights_.longestLead = std::max(asciiWeights_.longestLead, lead.size());

        UCollator* primary = ucol_clone(collator_, &status);
        if (U_FAILURE(status))
            return false;
        ucol_setStrength(primary, UCOL_PRIMARY);
        struct Char {
            std::string key, primaryKey;
            UChar code;
        };
        std::vector<Char> chars;
        for (UChar code = 0; code < 128; ++code)
            chars.push_back({SortKeyOf(collator_, &code, 1), SortKeyOf(primary, &code, 1), code});
        const std::string ignorable = SortKeyOf(collator_, nullptr, 0);
        const std::string primaryIgnorable = SortKeyOf(primary, nullptr, 0);
        ucol_close(primary);

        std::sort(chars.begin(), chars.end(),
                  [](const Char& a, const Char& b) { return a.key < b.key; });
        std::uint8_t rank = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const Char& c = chars[i];
            const bool newKey = i == 0 || c.key != chars[i - 1].key;
            const bool newPrimary = i == 0 || c.primaryKey != chars[i - 1].primaryKey;
            if (newKey != newPrimary || (c.key == ignorable) != (c.primaryKey == primaryIgnorable))
                return false;
            if (c.key == ignorable)
                asciiWeights_.weight[c.code] = 0;
            else
                asciiWeights_.weight[c.code] = newKey ? ++rank : rank;
        }
        return true;
    }

    UCollator* collator_ = nullptr;
    AsciiWeights asciiWeights_{};
    bool hasAsciiWeights_ = false;
};

} // namespace

int Collator::compareQuickly(std::string_view a, std::string_view b) const {
    const AsciiWeights* weights = asciiWeights();
    const auto ascii = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 128; });
    };
    if (!weights || !ascii(a) || !ascii(b))
        return compare(a, b);
    return *CompareByAsciiWeights(CollatedPart(a), CollatedPart(b), *weights);
}

namespace {

// Whether the byte at at, in the leading ASCII of text, may be part of a lead that combines with
// the character outside ASCII after it: then its weight may not count.
bool InLead(std::string_view text, std::size_t at, const Collator::AsciiWeights& weights) {
    for (std::size_t end = at + 1; end - at <= weights.longestLead && end < text.size(); ++end) {
        if (static_cast<unsigned char>(text[end]) < 128)
            continue;
        const std::string_view ascii = text.substr(0, end);
        return std::any_of(weights.leads.begin(), weights.leads.end(),
                           [&](const std::string& lead) {
                               return lead.size() >= end - at && ascii.ends_with(lead);
                           });
    }
    return false;
}

} // namespace

std::optional<int> CompareByAsciiWeights(std::string_view a, std::string_view b,
                                         const Collator::AsciiWeights& weights) {
    // What a byte is to the weights: ignored (0), a weight, the end of the text or outside ASCII.
    constexpr int End = -1;
    constexpr int Beyond = 256;
    const auto code = [&](std::string_view text, std::size_t at) {
        if (at == text.size())
            return End;
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte < 128 ? int{weights.weight[byte]} : Beyond;
    };
    std::size_t i = 0;
    std::size_t k = 0;
    int x = 0;
    int y = 0;
    for (;; ++i, ++k) {
        while ((x = code(a, i)) == 0)
            ++i;
        while ((y = code(b, k)) == 0)
            ++k;
        if (x != y || x == End || x == Beyond)
            break;
    }
    if (x == Beyond || y == Beyond)
        return std::nullopt;
    if (x == y) // both ended
        return 0;
    if ((x != End && InLead(a, i, weights)) || (y != End && InLead(b, k, weights)))
        return std::nullopt;
    return x < y ? -1 : 1;
}

std::unique_ptr<Collator> MakeCollator(const char* locale) {
    return std::make_unique<IcuCollator>(locale);
}

std::string CollationLocale() {
    // The locale categories' own precedence; ICU's default locale follows the messages instead.
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        name = std::getenv(variable);
        if (name && *name)
            break;
    }
    std::string locale = name ? name : "";
    locale = locale.substr(0, locale.find_first_of(".@")); // "sv_SE.UTF-8@euro" -> "sv_SE"
    // The POSIX locale's tailoring orders all capitals before small letters, which is no
    // case-insensitive order; the root collation is what such a user expects instead.
    if (locale == "C" || locale == "POSIX")
        locale.clear();
    return locale;
}

std::unique_ptr<Collator> MakeLocaleCollator() {
    return MakeCollator(CollationLocale().c_str());
}
