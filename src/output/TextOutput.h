// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What the text output needs to know of its font, in the units of the page.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual int textWidth(std::u32string_view text) const = 0;
    virtual int textHeight(std::u32string_view text) const = 0;
    // The height of a character cell: what an empty line takes.
    virtual int cellHeight() const = 0;
    virtual int averageCharWidth() const = 0;
    // The width of the widest printable ASCII character (space to "~").
    virtual int widestAsciiWidth() const = 0;
};

// The pages that the text output fills. The first page is open from the start.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    // Draws text with its top left corner at x, y of the current page.
    virtual void drawText(int x, int y, std::u32string_view text) = 0;
    // Ends the current page and opens the next.
    virtual void newPage() = 0;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

// The printer's line-oriented text output. Lines start at the left edge; text that passes the
// right edge goes on at the start of the next line. After a line holding text the next one
// starts lower by the text's height plus 2, after an empty line by the cell height; a new page
// begins when the next line would start lower than the page height less twice that advance.
// A tab moves to the next stop (every 8 average character widths), a form feed starts a new
// page, a LF a new line; a CR only ends the text before it.
class TextOutput {
public:
    TextOutput(const FontMetrics& font, PageSurface& surface, PageSize page);

    // Writes text, then ends the line.
    void writeLine(std::u32string_view text);

private:
    void write(std::u32string_view text);
    void draw(std::u32string_view text);
    void tab();
    void newLine();
    void newPage();
    int x();
    bool surelyFits(std::u32string_view text, int room) const;
    std::size_t fittingLength(std::u32string_view text, int room) const;

    const FontMetrics& font_;
    PageSurface& surface_;
    PageSize page_;
    const int widestAscii_;
    int x_ = 0;
    // Drawn at x_ but not measured yet: only what follows on its line needs its width.
    std::u32string_view unmeasured_;
    int y_ = 0;
    bool lineHoldsText_ = false;
    int lineTextHeight_ = 0;
};
