// SPDX-License-Identifier: GPL-3.0-or-later
#include "Collator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the locale variables for one test, and puts back what was there.
class LocaleVariables {
public:
    // Keeps an unset variable as nullopt and an empty one as "", so that the destructor can tell
    // them apart. Unsetting all three afterwards keeps the user's own locale out of the test.
    LocaleVariables() {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (saved_[i])
                ::setenv(Names[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(Names[i]);
        }
    }
    // A copy would restore the environment a second time when it is destroyed, perhaps in the
    // middle of a test.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    // A null argument unsets its variable, while "" sets it to the empty text. The values array
    // must keep the order of Names.
    void set(const char* all, const char* collate, const char* lang) {
        const char* values[] = {all, collate, lang};
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (values[i])
                ::setenv(Names[i], values[i], 1);
            else
                ::unsetenv(Names[i]);
        }
    }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_COLLATE", "LANG"};
    // Runs parallel to Names: saved_[i] is the former value of Names[i].
    std::vector<std::optional<std::string>> saved_;
};

// Takes the titles by value, so the caller's list keeps its order for the next case. Titles that
// compare equal stay in the order given.
std::vector<std::string> Sorted(std::vector<std::string> titles, const Collator& collator) {
    std::stable_sort(titles.begin(), titles.end(), [&](const std::string& a, const std::string& b) {
        return collator.compare(a, b) < 0;
    });
    return titles;
}

} // namespace

// An empty variable counts as unset: with "" in the first two, LANG decides, and
// "sv_SE.UTF-8@euro" loses its encoding and modifier. C and POSIX give an empty name, yet
// LC_ALL=C.UTF-8 still hides a Swedish LC_COLLATE.
TEST(Collator, TheCollationLocaleComesFromLcAllThenLcCollateThenLang) {
    LocaleVariables variables;
    const std::vector<std::string> titles = {"Zebra", "\xc3\x85sa", "Apa"};
    const std::vector<std::string> english = {"Apa", "\xc3\x85sa", "Zebra"};
    // Swedish has Å as a letter of its own after Z; English sorts it with A, where "Apa" comes
    // first because p is before s.
    const std::vector<std::string> swedish = {"Apa", "Zebra", "\xc3\x85sa"};
    struct Case {
        const char* all;
        const char* collate;
        const char* lang;
        const char* locale;
        const std::vector<std::string>& order;
    } cases[] = {
        {nullptr, "sv_SE.UTF-8", "en_US.UTF-8", "sv_SE", swedish},
        {nullptr, "en_US.UTF-8", "sv_SE.UTF-8", "en_US", english},
        {"sv_SE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "sv_SE", swedish},
        {"", "", "sv_SE.UTF-8@euro", "sv_SE", swedish},
        {nullptr, nullptr, "sv_SE", "sv_SE", swedish},
        {"C.UTF-8", "sv_SE.UTF-8", nullptr, "", english},
        {nullptr, "POSIX", nullptr, "", english},
        {nullptr, nullptr, nullptr, "", english},
    };
    for (const Case& c : cases) {
        variables.set(c.all, c.collate, c.lang);
        const std::string what = std::string("LC_ALL=") + (c.all ? c.all : "-") +
                                 " LC_COLLATE=" + (c.collate ? c.collate : "-") +
                                 " LANG=" + (c.lang ? c.lang : "-");
        EXPECT_EQ(CollationLocale(), c.locale) << what;
        EXPECT_EQ(Sorted(titles, *MakeLocaleCollator()), c.order) << what;
    }
}

TEST(Collator, CapitalsAndSmallLettersSortTogetherInTheCLocale) {
    LocaleVariables variables;
    variables.set("C", nullptr, nullptr);
    // Plain byte order would give A, B, a, b, so this shows that the C locale does not fall back
    // to comparing bytes.
    EXPECT_EQ(Sorted({"b", "B", "a", "A"}, *MakeLocaleCollator()),
              (std::vector<std::string>{"a", "A", "b", "B"}));
}
