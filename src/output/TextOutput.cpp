#include "TextOutput.h"

#include <algorithm>

TextOutput::TextOutput(const FontMetrics& font, PageSurface& surface, PageSize page)
    : font_(font), surface_(surface), page_(page) {}

void TextOutput::writeLine(std::u32string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c != U'\t' && c != U'\f' && c != U'\r' && c != U'\n')
            continue;
        write(text.substr(start, i - start));
        start = i + 1;
        if (c == U'\t')
            tab();
        else if (c == U'\f')
            newPage();
        else if (c == U'\n')
            newLine();
    }
    write(text.substr(start));
    newLine();
}

void TextOutput::write(std::u32string_view text) {
    if (text.empty())
        return;
    for (;;) {
        std::size_t length = fittingLength(text, page_.width - x_);
        // A character wider than the page goes alone on its line, so the output always advances.
        if (length == 0 && x_ == 0)
            length = 1;
        if (length > 0) {
            draw(text.substr(0, length));
            text.remove_prefix(length);
        }
        if (text.empty())
            return;
        newLine();
    }
}

void TextOutput::draw(std::u32string_view text) {
    surface_.drawText(x_, y_, text);
    x_ += font_.textWidth(text);
    lineTextHeight_ = std::max(lineTextHeight_, font_.textHeight(text));
    lineHoldsText_ = true;
}

// The longest start of text that is no wider than room: the one found by taking one character
// away at a time from the end, but found by doubling and halving so that long lines stay fast.
std::size_t TextOutput::fittingLength(std::u32string_view text, int room) const {
    if (room < 0)
        return 0;
    auto fits = [&](std::size_t length) { return font_.textWidth(text.substr(0, length)) <= room; };
    std::size_t fitting = 0;
    std::size_t probe = 1;
    for (;; probe *= 2) {
        probe = std::min(probe, text.size());
        if (!fits(probe))
            break;
        fitting = probe;
        if (probe == text.size())
            return probe;
    }
    std::size_t tooLong = probe;
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}

void TextOutput::tab() {
    const int stop = std::max(1, 8 * font_.averageCharWidth());
    x_ = x_ + stop - ((x_ + stop + 1) % stop) + 1;
    if (x_ > page_.width)
        newLine();
}

void TextOutput::newLine() {
    const int advance = lineHoldsText_ ? lineTextHeight_ + 2 : font_.cellHeight();
    x_ = 0;
    y_ += advance;
    lineHoldsText_ = false;
    lineTextHeight_ = 0;
    if (y_ > page_.height - 2 * advance)
        newPage();
}

void TextOutput::newPage() {
    surface_.newPage();
    x_ = 0;
    y_ = 0;
    lineHoldsText_ = false;
    lineTextHeight_ = 0;
}
