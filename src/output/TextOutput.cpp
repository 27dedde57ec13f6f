// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextOutput.h"

#include <algorithm>

TextOutput::TextOutput(const FontMetrics& font, PageSurface& surface, PageSize page)
    : font_(font), surface_(surface), page_(page), widestAscii_(font.widestAsciiWidth()) {}

int TextOutput::x() {
    if (!unmeasured_.empty()) {
        x_ += font_.textWidth(unmeasured_);
        unmeasured_ = {};
    }
    return x_;
}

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
        const int room = page_.width - x();
        std::size_t length = surelyFits(text, room) ? text.size() : fittingLength(text, room);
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
    surface_.drawText(x(), y_, text);
    unmeasured_ = text;
    lineTextHeight_ = std::max(lineTextHeight_, font_.textHeight(text));
    lineHoldsText_ = true;
}

// Plain ASCII text no wider than its widest character (and a unit for rounding) times its length
// fits without being measured: most lines of notes do.
bool TextOutput::surelyFits(std::u32string_view text, int room) const {
    if (room < 0 || text.size() > std::size_t(room) / std::size_t(widestAscii_ + 1))
        return false;
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return c >= 32 && c < 127; });
}

// The longest start of text that is no wider than room: the one found by taking one character
// away at a time from the end, but found by doubling and halving so that long lines stay fast.
std::size_t TextOutput::fittingLength(std::u32string_view text, int room) const {
    if (room < 0)
        return 0;
    auto fits = [&](std::size_t length) { return font_.textWidth(text.substr(0, length)) <= room; };
    if (fits(text.size()))
        return text.size();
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
    const int at = x();
    x_ = at + stop - ((at + stop + 1) % stop) + 1;
    if (x_ > page_.width)
        newLine();
}

void TextOutput::newLine() {
    const int advance = lineHoldsText_ ? lineTextHeight_ + 2 : font_.cellHeight();
    x_ = 0;
    unmeasured_ = {};
    y_ += advance;
    lineHoldsText_ = false;
    lineTextHeight_ = 0;
    if (y_ > page_.height - 2 * advance)
        newPage();
}

void TextOutput::newPage() {
    surface_.newPage();
    x_ = 0;
    unmeasured_ = {};
    y_ = 0;
    lineHoldsText_ = false;
    lineTextHeight_ = 0;
}
