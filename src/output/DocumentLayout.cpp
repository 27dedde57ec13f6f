// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentLayout.h"

#include <limits>

namespace {

// Thrown out of newPage to leave the layout early: the callbacks that hand over lines return
// nothing, so only an exception can end the document's loop.
struct Stopped {};
struct Reached {};

// Counts the pages on their way to a surface, and stops the layout when told to or when the page
// numbered atMost is reached.
class Paging : public PageSurface {
public:
    Paging(PageSurface* surface, const PageDone& pageDone,
           int atMost = std::numeric_limits<int>::max())
        : surface_(surface), pageDone_(pageDone), atMost_(atMost) {}

    void drawText(int x, int y, std::u32string_view text) override {
        if (surface_)
            surface_->drawText(x, y, text);
    }
    // The limit is checked before anyone is told: with atMost 3, the second call makes pages() 3
    // and throws, and neither pageDone_ nor the surface hears of that break.
    void newPage() override {
        ++finished_;
        if (pages() >= atMost_)
            throw Reached{};
        if (pageDone_ && !pageDone_(finished_))
            throw Stopped{};
        if (surface_)
            surface_->newPage();
    }
    // The open page counts as well, so a layout without a page break has 1 page.
    int pages() const { return finished_ + 1; }

private:
    PageSurface* surface_;
    PageDone pageDone_;
    int atMost_;
    int finished_ = 0;
};

void Run(const DocumentLines& document, const LineDecoder& decode, const FontMetrics& font,
         Paging& paging, PageSize page) {
    TextOutput output(font, paging, page);
    // The decoded string dies when writeLine returns. That is late enough, because the newLine
    // ending writeLine drops the view kept in unmeasured_.
    document([&](std::string_view line) { output.writeLine(decode(line)); });
}

} // namespace

bool LayOutDocument(const DocumentLines& document, const LineDecoder& decode,
                    const FontMetrics& font, PageSurface& surface, PageSize page,
                    const PageDone& pageDone) {
    Paging paging(&surface, pageDone);
    try {
        Run(document, decode, font, paging, page);
    } catch (const Stopped&) {
        return false;
    }
    return true;
}

std::optional<int> CountPages(const DocumentLines& document, const LineDecoder& decode,
                              const FontMetrics& font, PageSize page, const PageDone& pageDone,
                              int atMost) {
    // Without a surface the text is still measured and broken into pages, but drawn nowhere.
    Paging paging(nullptr, pageDone, atMost);
    try {
        Run(document, decode, font, paging, page);
    } catch (const Stopped&) {
        return std::nullopt;
    } catch (const Reached&) {
        return atMost;
    }
    return paging.pages();
}
