// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out any text on pages of any size with a made-up font: every character is drawn once, in
// order, and no piece passes the right edge unless it is one character wider than the page.
#include "Check.h"
#include "TextOutput.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Widths from a table of the input's own choosing, by character code.
class MadeUpFont : public FontMetrics {
public:
    explicit MadeUpFont(FuzzedDataProvider& input) {
        // A provider out of bytes returns the low end of the range, so an empty input makes a font
        // with every width and height setting at 0.
        for (int& width : widths_)
            width = input.ConsumeIntegralInRange(0, 200);
        cell_ = input.ConsumeIntegralInRange(0, 200);
        average_ = input.ConsumeIntegralInRange(0, 200);
    }
    int textWidth(std::u32string_view text) const override {
        int width = 0;
        // Codes 16 apart share a width: 'A' (65) and 'Q' (81) both take slot 1.
        for (char32_t c : text)
            width += widths_[c % widths_.size()];
        return width;
    }
    int textHeight(std::u32string_view text) const override {
        return text.empty() ? 0 : cell_ + static_cast<int>(text.front() % 3);
    }
    int cellHeight() const override { return cell_; }
    int averageCharWidth() const override { return average_; }
    int widestAsciiWidth() const override {
        int widest = 0;
        // Codes 32 to 126 reach all 16 slots, so the result bounds the width of every character,
        // not just the ASCII ones.
        for (char32_t c = U' '; c < 127; ++c)
            widest = std::max(widest, widths_[c % widths_.size()]);
        return widest;
    }

private:
    // Parentheses make 16 zeros; braces would make a single element of value 16.
    std::vector<int> widths_ = std::vector<int>(16);
    int cell_ = 0;
    int average_ = 0;
};

struct Pieces : PageSurface {
    const FontMetrics& font;
    PageSize page;
    std::u32string drawn;
    explicit Pieces(const FontMetrics& f, PageSize p) : font(f), page(p) {}
    void drawText(int x, int, std::u32string_view text) override {
        Check(!text.empty(), "an empty piece is drawn");
        // On a page 100 wide, one character of 150 passes at x 0 but not at x 10, and two of 75
        // fail even at x 0.
        Check(x + font.textWidth(text) <= page.width || (x == 0 && text.size() == 1),
              "a piece passes the right edge");
        drawn += text;
    }
    void newPage() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const MadeUpFont font(input);
    const PageSize page{input.ConsumeIntegralInRange(0, 5000),
                        input.ConsumeIntegralInRange(0, 8000)};
    Pieces pieces(font, page);
    TextOutput output(font, pieces, page);
    std::u32string expected;
    // Each call takes at least one byte while some remain, so the loop ends.
    while (input.remaining_bytes() > 0) {
        std::u32string line;
        for (const char c : input.ConsumeRandomLengthString(400)) {
            // Where char is signed, byte 0xE9 would widen to 0xFFFFFFE9 without this cast.
            const char32_t code = static_cast<unsigned char>(c);
            line += code;
            // These four still go into the line, but must not turn up among the characters drawn.
            if (code != U'\t' && code != U'\f' && code != U'\r' && code != U'\n')
                expected += code;
        }
        output.writeLine(line);
    }
    Check(pieces.drawn == expected, "the characters drawn are not the text's");
    return 0;
}
