/*
 * Compares titles and makes sort keys for them with an ICU collator, opened for the default locale
 * on construction and closed on destruction. Comparison takes UTF-8 directly, while a sort key
 * goes through UTF-16 in a buffer kept per thread. Both use the same collator at the same
 * strength, which is what makes their orders match. A locale that can't be opened throws while the
 * object is being made.
 */
#include "Collator.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

class IcuCollator final : public Collator {
public:
    IcuCollator() {
        UErrorCode status = U_ZERO_ERROR;
        // The POSIX locale's tailoring orders all capitals before small letters, which is no
        // case-insensitive order; the root collation is what such a user expects instead.
        const char* locale = uloc_getDefault();
        if (std::strncmp(locale, "en_US_POSIX", 11) == 0 || std::strcmp(locale, "c") == 0)
            locale = "";
        collator_ = ucol_open(locale, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("collator: ") + u_errorName(status));
        // Secondary strength ignores case but not accents: "a" equals "A" and still differs from
        // "á".
        ucol_setStrength(collator_, UCOL_SECONDARY);
    }
    ~IcuCollator() override { ucol_close(collator_); }
    // A copy would close the same ICU collator twice.
    IcuCollator(const IcuCollator&) = delete;
    IcuCollator& operator=(const IcuCollator&) = delete;

    int compare(std::string_view a, std::string_view b) const override {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult r =
            ucol_strcollUTF8(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                             static_cast<int32_t>(b.size()), &status);
        // Falls back to byte order, as there is no way to report a failure here.
        if (U_FAILURE(status))
            return a.compare(b);
        return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
    }

    std::string sortKey(std::string_view text) const override {
        thread_local std::vector<UChar> utf16;
        // UTF-16 never needs more units than UTF-8 has bytes, so this always suffices, with one
        // more for the terminating zero.
        utf16.resize(text.size() + 1);
        int32_t length = 0;
        int32_t substitutions = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, &substitutions, &status);
        if (U_FAILURE(status))
            throw std::bad_alloc();
        std::string key(length * 4 + 16, '\0');
        for (;;) {
            // Returns the full size needed, terminator included, even when the key doesn't fit;
            // the second round then has enough room.
            const int32_t needed = ucol_getSortKey(collator_, utf16.data(), length,
                                                   reinterpret_cast<uint8_t*>(key.data()),
                                                   static_cast<int32_t>(key.size()));
            if (needed <= static_cast<int32_t>(key.size())) {
                key.resize(needed > 0 ? needed - 1 : 0); // drop the terminating zero
                return key;
            }
            key.resize(needed);
        }
    }

private:
    UCollator* collator_ = nullptr;
};

} // namespace

std::unique_ptr<Collator> MakeLocaleCollator() {
    return std::make_unique<IcuCollator>();
}
