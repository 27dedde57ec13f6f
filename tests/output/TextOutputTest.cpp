// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextOutput.h"
#include "DocumentLayout.h"
#include "NotesDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every character is 10 wide, but "i" is 1 and "#" is 1000; text is 12 high, a cell 15.
struct FixedFont : FontMetrics {
    // Widths simply add up, so "i#a" measures 1 + 1000 + 10 = 1011 and the expected positions can
    // be worked out by hand.
    int textWidth(std::u32string_view text) const override {
        int width = 0;
        for (char32_t c : text)
            width += c == U'i' ? 1 : c == U'#' ? 1000 : 10;
        return width;
    }
    int textHeight(std::u32string_view) const override { return 12; }
    int cellHeight() const override { return 15; }
    int averageCharWidth() const override { return 10; }
    // Must not be less than what textWidth gives for any ASCII character, and "#" sets it here.
    int widestAsciiWidth() const override { return 1000; }
};

// page counts from 0, and y is the top of the text, so its bottom is at y + 12. The stream
// operator makes failed comparisons readable.
struct Placed {
    int page;
    int x;
    int y;
    std::string text;
    bool operator==(const Placed&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Placed& p) {
        return out << "{page " << p.page << ", " << p.x << ", " << p.y << ", \"" << p.text << "\"}";
    }
};

struct Recorder : PageSurface {
    // Starts at 1 because the first page is there without a call of newPage. Texts are recorded
    // under pages - 1.
    int pages = 1;
    std::vector<Placed> texts;
    void drawText(int x, int y, std::u32string_view text) override {
        // Cuts each code point to one char, which is exact for ASCII text.
        texts.push_back({pages - 1, x, y, std::string(text.begin(), text.end())});
    }
    void newPage() override { ++pages; }
};

std::u32string Wide(std::string_view ascii) {
    // Widens byte by byte and decodes nothing, so it is meant for ASCII only.
    return {ascii.begin(), ascii.end()};
}

Recorder Print(const std::vector<std::string>& lines, PageSize page = {1000, 1000}) {
    FixedFont font;
    Recorder recorder;
    TextOutput output(font, recorder, page);
    for (const std::string& line : lines)
        output.writeLine(Wide(line));
    return recorder;
}

using Texts = std::vector<Placed>;

} // namespace

TEST(TextOutput, LinesGoDownByTextHeightPlusTwoOrACell) {
    // "ab" moves down by 12 + 2 = 14 and the empty line by a cell of 15, which puts "cd" at 29 and
    // "ef" at 43.
    EXPECT_EQ(Print({"ab", "", "cd", "ef"}).texts,
              (Texts{{0, 0, 0, "ab"}, {0, 0, 29, "cd"}, {0, 0, 43, "ef"}}));
}

TEST(TextOutput, TextPastTheRightEdgeGoesOnAtTheNextLine) {
    // Each case is followed by the line "z", to show where the next line starts.
    struct Case {
        const char* what;
        std::string line;
        // Page width; the height stays at 1000 so that no page break interferes.
        int width;
        Texts texts;
    } cases[] = {
        {"cut where it still fits",
         "abcdefghjk",
         45,
         {{0, 0, 0, "abcd"}, {0, 0, 14, "efgh"}, {0, 0, 28, "jk"}, {0, 0, 42, "z"}}},
        {"exactly full", "abcd", 40, {{0, 0, 0, "abcd"}, {0, 0, 14, "z"}}},
        {"narrow characters count as they measure",
         "iiiiiiiiiiiiab",
         40,
         {{0, 0, 0, "iiiiiiiiiiiiab"}, {0, 0, 14, "z"}}},
        {"a character wider than the page stands alone",
         "a#b",
         45,
         {{0, 0, 0, "a"}, {0, 0, 14, "#"}, {0, 0, 28, "b"}, {0, 0, 42, "z"}}},
        {"a wide last character adds no line", "#", 45, {{0, 0, 0, "#"}, {0, 0, 14, "z"}}},
    };
    // At width 45 four characters take 40 and a fifth would reach 50, so "abcdefghjk" is cut after
    // "d" and "h". At width 40 the same four fill the page exactly and still fit.
    for (const Case& c : cases)
        EXPECT_EQ(Print({c.line, "z"}, {c.width, 1000}).texts, c.texts) << c.what;
}

TEST(TextOutput, TheEndOfNoteLineContinuesInALargeFont) {
    // 50 characters of 10 fill the width of 500 exactly, and the rest goes to a second row at 14.
    const Texts texts = Print({std::string(EndOfNoteLine)}, {500, 1000}).texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (Placed{0, 0, 0, std::string(EndOfNoteLine.substr(0, 50))}));
    EXPECT_EQ(texts[1], (Placed{0, 0, 14, std::string(EndOfNoteLine.substr(50))}));
}

TEST(TextOutput, TabsStopEveryEightAverageWidths) {
    // x becomes x + T - ((x + T + 1) mod T) + 1 with T = 80.
    struct Case {
        std::string before;
        int x;
    } cases[] = {
        {"", 80},
        {"abc", 80},
        {"abcdefg" + std::string(8, 'i'), 80},  // from 78
        {"abcdefg" + std::string(9, 'i'), 160}, // from 79
        {"abcdefgh", 160},                      // from 80
        {"abcdefghijk", 160},
    };
    // From 78 the stop is 78 + 80 - (159 mod 80) + 1 = 80, but from 79 it is 79 + 80 - 0 + 1 =
    // 160: a position one short of a stop already skips it. Text before the tab is drawn as its
    // own piece, so "Z" is the last one.
    for (const Case& c : cases) {
        const Texts texts = Print({c.before + "\tZ"}).texts;
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), (Placed{0, c.x, 0, "Z"})) << c.before;
    }
    // From 90 the next stop is 160, past the width of 100.
    EXPECT_EQ(Print({"abcdefghi\tZ"}, {100, 1000}).texts.back(), (Placed{0, 0, 14, "Z"}))
        << "a stop past the page width goes to the next line";
    // The first tab reaches 80 and the second would reach 160, past 150. With no text in the row
    // the step down is 15, not 14.
    EXPECT_EQ(Print({"\t\tZ"}, {150, 1000}).texts, (Texts{{0, 0, 15, "Z"}}))
        << "a line with no text before the tab moves down by a cell";
}

TEST(TextOutput, ControlCharacters) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int pages;
        Texts texts;
    } cases[] = {
        {"form feed starts a page",
         {"ab\fcd", "ef"},
         2,
         {{0, 0, 0, "ab"}, {1, 0, 0, "cd"}, {1, 0, 14, "ef"}}},
        {"form feed alone", {"x", "\f", "y"}, 2, {{0, 0, 0, "x"}, {1, 0, 15, "y"}}},
        {"LF starts a line", {"a\nb"}, 1, {{0, 0, 0, "a"}, {0, 0, 14, "b"}}},
        {"CR only ends the text", {"a\rb"}, 1, {{0, 0, 0, "a"}, {0, 10, 0, "b"}}},
    };
    // After a lone form feed the rest of its line is empty and still moves down by a cell, so "y"
    // starts at 15 on the new page. A CR splits the text without going back to the left edge: "b"
    // follows at 10.
    for (const Case& c : cases) {
        const Recorder recorder = Print(c.lines);
        EXPECT_EQ(recorder.pages, c.pages) << c.what;
        EXPECT_EQ(recorder.texts, c.texts) << c.what;
    }
}

TEST(TextOutput, ANewPageBeginsBeforeTheNextLineCouldReachTheBottom) {
    // After a text line at y the next starts at y + 14; past 100 - 28 = 72 a page begins.
    const Recorder full = Print(std::vector<std::string>(7, "t"), {1000, 100});
    EXPECT_EQ(full.pages, 2);
    EXPECT_EQ(full.texts[5], (Placed{0, 0, 70, "t"}));
    EXPECT_EQ(full.texts[6], (Placed{1, 0, 0, "t"}));

    // Empty lines take part: after one at y the next starts at y + 15; past 70 a page begins.
    const Recorder blank = Print({"", "", "", "", "", "t"}, {1000, 100});
    // Five empty lines start at 0, 15, 30, 45 and 60. The next start would be 75, past 70, so the
    // text opens the second page.
    EXPECT_EQ(blank.texts, (Texts{{1, 0, 0, "t"}}));

    const std::vector<std::string> document = {
        "one", "", "two\fthree", "", "", "four", "five six seven eight", "", "nine"};
    // The width of 60 holds six characters, so the long line breaks into several rows and these
    // are checked against the bottom too. At height 12 only text at y = 0 passes.
    for (int height = 12; height <= 160; ++height) {
        const Recorder recorder = Print(document, {60, height});
        for (const Placed& p : recorder.texts)
            EXPECT_LE(p.y + 12, height) << p << " on a page " << height << " high";
    }
}

TEST(TextOutput, AnEmptyDocumentIsOneBlankPage) {
    const Recorder recorder = Print({""});
    EXPECT_EQ(recorder.pages, 1);
    EXPECT_TRUE(recorder.texts.empty());
}

TEST(DocumentLayout, PagesAreLaidOutAsTheLinesComeAndCanBeStoppedAfterAnyPage) {
    // 50 lines of text a page; the document counts what it has handed out when a page ends.
    int linesGiven = 0;
    std::vector<int> givenAtPageEnd;
    const DocumentLines document = [&](const std::function<void(std::string_view)>& addLine) {
        for (int i = 0; i < 500; ++i, ++linesGiven)
            addLine(i % 10 == 9 ? "" : "line");
    };
    const LineDecoder decode = Wide;
    const FixedFont font;
    // 28 of the height stays free at the bottom, which leaves 700. Ten lines take 9 * 14 + 15 =
    // 141, so fifty reach 705. The width holds 20 characters, so no line breaks.
    const PageSize page{200, 14 * 50 + 2 * 14};
    linesGiven = 0;
    const int counted = CountPages(document, decode, font, page).value();

    struct Pages : Recorder {
        std::function<void()> ended;
        void newPage() override {
            // Called before the page is counted. It must be set before layout starts, as calling
            // an empty std::function throws.
            ended();
            Recorder::newPage();
        }
    } pages;
    pages.ended = [&] { givenAtPageEnd.push_back(linesGiven); };
    linesGiven = 0;
    EXPECT_TRUE(LayOutDocument(document, decode, font, pages, page));
    EXPECT_EQ(pages.pages, counted);
    ASSERT_GT(counted, 5);
    // A page holds about 50 lines, and 70 leaves some slack. Collecting the whole document before
    // the first page would show 500 here.
    for (std::size_t k = 0; k < givenAtPageEnd.size(); ++k)
        EXPECT_LT(givenAtPageEnd[k], 70 * int(k + 1)) << "page " << k + 1 << " waited for more";

    Recorder stopped;
    std::vector<int> told;
    // The refusal after page 3 comes before a fourth page is opened, so the recorder stays at 3
    // pages.
    EXPECT_FALSE(LayOutDocument(document, decode, font, stopped, page, [&](int finished) {
        told.push_back(finished);
        return finished < 3;
    }));
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stopped.pages, 3) << "the page that was full is the last one";
    EXPECT_EQ(stopped.texts.back().page, 2);
    // A stopped count gives no number at all, not the pages counted so far.
    EXPECT_EQ(CountPages(document, decode, font, page, [](int finished) { return finished < 3; }),
              std::nullopt);

    // A count up to a number of pages stops at the page break that opens that page.
    for (const int atMost : {1, 2, 3, counted - 1, counted, counted + 1}) {
        linesGiven = 0;
        EXPECT_EQ(CountPages(document, decode, font, page, {}, atMost), std::min(atMost, counted))
            << atMost;
        // The first break opens page 2 and has index 0, so the break that opens page n has index n
        // - 2. A limit of 1 also ends at the first break, hence the max. A limit beyond the count
        // is never reached, and all 500 lines are handed out.
        const int expectedLines =
            atMost > counted ? 500 : givenAtPageEnd[std::size_t(std::max(atMost - 2, 0))];
        EXPECT_EQ(linesGiven, expectedLines) << atMost;
    }
}

TEST(TextOutput, LinesThatSurelyFitAreLaidOutAsIfMeasured) {
    // The same font, once telling its widest ASCII character (so that short plain lines go
    // unmeasured) and once not: every layout must be the same.
    struct NarrowFont : FixedFont {
        int widest = 10;
        int textWidth(std::u32string_view text) const override {
            int width = 0;
            // Characters above 126 are wider than widest, so a line that holds them can't be
            // judged by its length and the widest ASCII character.
            for (char32_t c : text)
                width += c == U'i' ? 1 : c > 126 ? 25 : 10;
            return width;
        }
        int widestAsciiWidth() const override { return widest; }
    };
    NarrowFont told;
    NarrowFont unknown;
    // Wider than any page used below, so not even one character counts as surely fitting and lines
    // get measured.
    unknown.widest = 1 << 20;
    unsigned seed = 7;
    auto next = [&](unsigned n) {
        // A fixed seed and unsigned wraparound give the same lines on each run, so a failing run
        // number can be repeated. n must not be 0.
        seed = seed * 1103515245 + 12345;
        return (seed >> 8) % n;
    };
    const std::u32string alphabet = U"ab i~ \t\f\u00e9\u4e2d";
    for (int run = 0; run < 200; ++run) {
        std::vector<std::u32string> lines;
        for (int k = 0, n = int(next(40)); k < n; ++k) {
            // About a third of the lines may have up to 119 characters and the others up to 24, on
            // pages 100 to 499 wide, which mixes lines that fit with lines that must break.
            std::u32string line(next(3) == 0 ? next(120) : next(25), U'x');
            for (char32_t& c : line)
                c = next(4) == 0 ? alphabet[next(alphabet.size())] : U'a' + next(26);
            lines.push_back(line);
        }
        const PageSize page{int(100 + next(400)), int(60 + next(300))};
        Recorder a;
        Recorder b;
        TextOutput fast(told, a, page);
        TextOutput measured(unknown, b, page);
        for (const std::u32string& line : lines) {
            fast.writeLine(line);
            measured.writeLine(line);
        }
        ASSERT_EQ(a.texts, b.texts) << "run " << run;
        ASSERT_EQ(a.pages, b.pages) << "run " << run;
    }
}
