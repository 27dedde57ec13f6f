// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleOrder.h"
#include "HeldBlock.h"
#include "PackedWeights.h"
#include "RecordLine.h"
#include "TitleSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace {

// The plain way: a stable sort that asks the collator about every pair.
std::vector<std::uint32_t> PlainOrder(const std::vector<std::string_view>& titles,
                                      const Collator& collator) {
    // order[k] is the index of the title that belongs at place k. Starting from 0, 1, 2 and so on,
    // the stable sort keeps equal titles in the order they came.
    std::vector<std::uint32_t> order(titles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return collator.compare(titles[a], titles[b]) < 0;
    });
    return order;
}

// Sorts the titles as the first fields of record lines, every other one a title alone.
void ExpectPlainOrder(const std::vector<std::string>& titles, const Collator& collator,
                      const std::string& what) {
    // Titles at even places get the rest of a record after them and those at odd places stand
    // alone, so the sort meets both ends of a title, the "~" and the end of the line.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < titles.size(); ++i)
        lines.push_back(i % 2 ? titles[i] : titles[i] + "~01/01/2001 - 00:00:00~body~");
    const HeldBlock held(lines);
    // The views point into lines, which must not change from here on. A title that itself holds a
    // "~" counts only up to it, on both sides of the comparison: "x~y" sorts as "x".
    std::vector<std::string_view> views;
    for (const std::string& line : lines)
        views.push_back(FieldView(line, 1));
    const TitleOrder got = CollationOrder(held.lines, collator);
    const std::vector<std::uint32_t> want = PlainOrder(views, collator);
    ASSERT_EQ(got.size(), want.size()) << what;
    // This form of mismatch reads as many entries of want as got has, which is why the sizes are
    // asserted first.
    const auto differ = std::mismatch(got.begin(), got.end(), want.begin());
    if (differ.first != got.end()) {
        // Only the first wrong place is reported, along with the title expected just before it; at
        // place 0 there is none, so the first title itself is shown.
        const std::size_t at = static_cast<std::size_t>(differ.first - got.begin());
        ADD_FAILURE() << what << ": place " << at << " holds title " << *differ.first << " "
                      << testing::PrintToString(views[*differ.first]) << ", not " << *differ.second
                      << " " << testing::PrintToString(views[*differ.second])
                      << "; before them: " << testing::PrintToString(views[want[at ? at - 1 : 0]]);
    }
}

} // namespace

TEST(TitleOrder, TablesSortAsThePlainWay) {
    const auto collator = MakeCollator("");
    // These tables are meant for the sort that works with ASCII weights; without weights they
    // would pass without trying it.
    ASSERT_NE(collator->asciiWeights(), nullptr);
    // Among the cases are no title and a single one, repeats that must keep their order, control
    // characters that weigh nothing, a long common start whose difference comes late, and bytes
    // that are not valid UTF-8.
    const std::vector<std::vector<std::string>> tables = {
        {},
        {"only"},
        {"b", "B", "a", "A", "b", "a"},
        {"", " ", "\t", "\x01", "a",
         "\x01"
         "a",
         "a\x01", ""},
        {"Al", "All", "Alla", "Al\xc2\xb7la", "Alz", "Al\xc2\xb7", "Al\xc2\xb7z", "al\xc2\xb7la"},
        {"caf\xc3\xa9", "cafe", "Caf\xc3\xa9 2", "cafz", "caf", "cafe\xcc\x81", "CAFE"},
        {"Meeting notes about the garden 2", "Meeting notes about the garden 10",
         "meeting notes about the garden 1", "Meeting notes about the garden 1",
         "Meeting notes about the garden", "Meeting notes about the garden \xc3\xa9",
         "Meeting notes about the gardens"},
        {"\xff", "\xff\xfe", "a\xff", "a", "\xc3", "\xc3\xa9", "e"},
        {"\xd0\x96", "\xe4\xb8\xad", "z", "Z", "\xd0\xb6", "a"},
        {"x~y", "x", "x^y", "x-y", "xy", "x y"},
        // The ASCII titles sort in two parts, here split after "m", the first title's letter;
        // the others fall in the first, the second and after both.
        {"m", "\xc3\xa9t\xc3\xa9", "a", "z", "\xc3\xa0", "n\xc3\xa9", "b", "\xd0\x96", "y\xcc\x81",
         "M", "\xc3\xa9"},
        {"same", "s\xc3\xa9", "Same", "s", "S\xc3\xa9"},
    };
    for (const std::vector<std::string>& titles : tables)
        ExpectPlainOrder(titles, *collator, testing::PrintToString(titles));
}

TEST(TitleOrder, RandomTitlesSortAsThePlainWayInManyLocales) {
    // Root, locales with their own order of letters, one with contractions of ASCII letters
    // ("ch"), one that ignores blanks and punctuation, one with dotless and dotted i, one where
    // a letter and a combining mark make a letter of their own.
    for (const char* locale : {"", "de", "sv", "da", "cs", "th", "tr", "ca", "fr_CA", "vi", "ja"}) {
        const auto collator = MakeCollator(locale);
        // Starts from the same seed for each locale, so a failure in one can be repeated without
        // running the others.
        std::mt19937 random(11);
        ExpectPlainOrder(RandomTitles(random, 2000), *collator, locale);
    }
}

TEST(TitleOrder, ManyTitlesSortAsThePlainWay) {
    // Enough titles, in ASCII and outside it, that their parts sort side by side.
    const auto collator = MakeCollator("");
    std::mt19937 random(13);
    // Equal titles must keep their order across the parts too, since the plain way is one stable
    // sort over all of them.
    ExpectPlainOrder(RandomTitles(random, 60000), *collator, "many");
}

TEST(TitleOrder, AQuickComparisonAgreesWithTheCollator) {
    for (const char* locale : {"", "de", "sv", "cs", "th", "tr", "ca", "fr_CA", "ja"}) {
        const auto collator = MakeCollator(locale);
        std::mt19937 random(17);
        const std::vector<std::string> titles = RandomTitles(random, 400);
        // A comparison promises no more than its sign, so 5 and 1 must count as the same answer.
        const auto sign = [](int c) { return (c > 0) - (c < 0); };
        for (std::size_t i = 0; i + 1 < titles.size(); ++i) {
            // Each title meets the next one, itself, which must compare equal, and the one as far
            // from the end as it is from the start.
            for (const std::string& other :
                 {titles[i + 1], titles[i], titles[titles.size() - 1 - i]})
                ASSERT_EQ(sign(collator->compareQuickly(titles[i], other)),
                          sign(collator->compare(titles[i], other)))
                    << locale << ": " << testing::PrintToString(titles[i]) << " "
                    << testing::PrintToString(other);
        }
    }
}

TEST(TitleOrder, AsciiWeightsOnlyWhereTheyHold) {
    EXPECT_NE(MakeCollator("")->asciiWeights(), nullptr);
    EXPECT_NE(MakeCollator("de")->asciiWeights(), nullptr);
    EXPECT_EQ(MakeCollator("cs")->asciiWeights(), nullptr) << "\"ch\" is one letter";
    EXPECT_EQ(MakeCollator("da")->asciiWeights(), nullptr) << "\"aa\" is one letter";

    const auto collator = MakeCollator("");
    // A reference into the collator, which has to stay alive as long as the weights are read.
    const Collator::AsciiWeights& root = *collator->asciiWeights();
    // Case does not show in these weights: "a" and "A" differ only at a later level of the
    // comparison.
    EXPECT_EQ(root.weight['a'], root.weight['A']);
    EXPECT_LT(root.weight['a'], root.weight['b']);
    EXPECT_LT(root.weight['1'], root.weight['a']);
    EXPECT_EQ(root.weight['\x01'], 0) << "control characters are ignored";
    // In the root order an l followed by a middle dot (C2 B7) is a unit of its own, so an "l" just
    // before a character outside ASCII can't be weighed alone.
    EXPECT_NE(std::find(root.leads.begin(), root.leads.end(), "l"), root.leads.end());
}

namespace {

// Random titles as a held line holds them: up to the first "~".
std::vector<std::string> HeldTitles(std::mt19937& random, int count) {
    // Cutting at the "~" can leave empty titles and repeats. One without a "~" stays whole, as
    // find() then gives npos.
    std::vector<std::string> titles = RandomTitles(random, count);
    for (std::string& title : titles)
        title = title.substr(0, title.find('~'));
    return titles;
}

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// less than 128. An empty text counts as ASCII.
bool IsAsciiText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// Every weight of an ASCII title, packed as the sort packs them, up to the piece that ends them.
std::vector<std::uint64_t> AllPieces(const std::string& title,
                                     const Collator::AsciiWeights& weights) {
    // The CR ends the title, as it does in a held line, and used carries the place reached from
    // one piece to the next.
    const std::string held = title + "\r";
    std::vector<std::uint64_t> pieces;
    std::uint32_t used = 0;
    // A low byte other than zero says that more pieces follow. The loop runs at least once, so
    // even an empty title has a first piece.
    do
        pieces.push_back(NextWeightPiece(held.c_str(), weights, used));
    while ((pieces.back() & 0xff) != 0);
    return pieces;
}

// "cs" and "da" are not here because they are expected to have no ASCII weights; a listed locale
// without them is skipped by the tests.
const char* const WeightedLocales[] = {"", "de", "sv", "tr", "ca", "fr_CA", "th", "ja", "vi"};

} // namespace

// The one rule, wherever it decides, decides as the collator does.
TEST(TitleOrder, TheRuleOfAsciiWeightsAgreesWithTheCollatorWhereItDecides) {
    for (const char* locale : WeightedLocales) {
        const auto collator = MakeCollator(locale);
        const Collator::AsciiWeights* weights = collator->asciiWeights();
        if (!weights)
            continue;
        std::mt19937 random(23);
        const std::vector<std::string> titles = HeldTitles(random, 600);
        const auto sign = [](int c) { return (c > 0) - (c < 0); };
        int decided = 0;
        for (std::size_t i = 0; i + 1 < titles.size(); ++i) {
            for (const std::string& other :
                 {titles[i + 1], titles[i], titles[titles.size() - 1 - i]}) {
                // An empty result means that the weights alone can't settle the pair. That is
                // allowed only when one of the two titles has bytes outside ASCII.
                const std::optional<int> rule = CompareByAsciiWeights(titles[i], other, *weights);
                if (IsAsciiText(titles[i]) && IsAsciiText(other)) {
                    ASSERT_TRUE(rule.has_value()) << "two ASCII texts are always decided";
                }
                if (!rule)
                    continue;
                ++decided;
                ASSERT_EQ(sign(*rule), sign(collator->compare(titles[i], other)))
                    << locale << ": " << testing::PrintToString(titles[i]) << " "
                    << testing::PrintToString(other);
            }
        }
        // 600 titles make 599 × 3 = 1797 comparisons, of which 599 set a title against itself.
        // More than 600 decided means that different titles were settled too.
        EXPECT_GT(decided, 600) << locale;
    }
}

// The sort's packed keys and its quick merge of titles outside ASCII answer as the one rule does.
TEST(TitleOrder, ThePackedFastPathAnswersAsTheRuleOfAsciiWeights) {
    for (const char* locale : WeightedLocales) {
        const auto collator = MakeCollator(locale);
        const Collator::AsciiWeights* weights = collator->asciiWeights();
        if (!weights)
            continue;
        std::mt19937 random(29);
        const std::vector<std::string> titles = HeldTitles(random, 800);
        std::vector<std::string> ascii;
        std::vector<std::string> other;
        // The two kinds are kept apart because the pieces of a whole title are packed only for
        // ASCII ones; the others are compared by their known lead.
        for (const std::string& title : titles)
            (IsAsciiText(title) ? ascii : other).push_back(title);
        ASSERT_GT(ascii.size(), 50u);
        ASSERT_GT(other.size(), 50u);
        int decidedByPieces = 0;
        for (std::size_t i = 0; i < ascii.size(); ++i) {
            const std::vector<std::uint64_t> pieces = AllPieces(ascii[i], *weights);
            // Each title meets itself and up to 39 that follow, which keeps the work well below
            // that of trying every pair.
            for (std::size_t j = i; j < std::min(ascii.size(), i + 40); ++j) {
                const std::vector<std::uint64_t> others = AllPieces(ascii[j], *weights);
                // Vectors compare element by element, so the first piece that differs decides, as
                // an unsigned number. Equal pieces all the way through mean equal titles.
                const auto order = pieces <=> others;
                const int packed = order < 0 ? -1 : (order > 0 ? 1 : 0);
                // Compares a number with an optional, so an undecided rule fails here, and the
                // rule must give exactly -1, 0 or 1, not just the right sign.
                ASSERT_EQ(packed, CompareByAsciiWeights(ascii[i], ascii[j], *weights))
                    << locale << ": " << testing::PrintToString(ascii[i]) << " "
                    << testing::PrintToString(ascii[j]);
            }
            // The quick comparison gets the first two pieces only. A title that ends within its
            // first piece has 0 for the second.
            const std::uint64_t firstTwo[2] = {pieces[0], pieces.size() > 1 ? pieces[1] : 0};
            for (const std::string& title : other) {
                // Only the part of the title that KnownLead returns is packed. When that is not
                // enough to settle the order the result is empty, and the pair is passed over
                // here.
                const std::optional<int> quick =
                    ComparePieces(firstTwo, PiecesOf(KnownLead(title, *weights), *weights));
                if (!quick)
                    continue;
                ++decidedByPieces;
                ASSERT_EQ(quick, CompareByAsciiWeights(ascii[i], title, *weights))
                    << locale << ": " << testing::PrintToString(ascii[i]) << " "
                    << testing::PrintToString(title);
            }
        }
        // At least 51 titles on each side make 2601 pairs or more. The floor of 1000 keeps the
        // test from passing merely because the quick way hardly ever decided.
        EXPECT_GT(decidedByPieces, 1000) << locale;
    }
}
