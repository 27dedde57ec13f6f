#include "DocumentLayout.h"

namespace {

struct Stopped {};

// Counts the pages on their way to a surface, and stops the layout when told to.
class Paging : public PageSurface {
public:
    Paging(PageSurface* surface, const PageDone& pageDone)
        : surface_(surface), pageDone_(pageDone) {}

    void drawText(int x, int y, std::u32string_view text) override {
        if (surface_)
            surface_->drawText(x, y, text);
    }
    void newPage() override {
        ++finished_;
        if (pageDone_ && !pageDone_(finished_))
            throw Stopped{};
        if (surface_)
            surface_->newPage();
    }
    int pages() const { return finished_ + 1; }

private:
    PageSurface* surface_;
    PageDone pageDone_;
    int finished_ = 0;
};

void Run(const DocumentLines& document, const LineDecoder& decode, const FontMetrics& font,
         Paging& paging, PageSize page) {
    TextOutput output(font, paging, page);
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

int CountPages(const DocumentLines& document, const LineDecoder& decode, const FontMetrics& font,
               PageSize page) {
    Paging paging(nullptr, {});
    Run(document, decode, font, paging, page);
    return paging.pages();
}
