// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextOutput.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// A document given line by line: it hands each of its lines, in order, to addLine.
using DocumentLines =
    std::function<void(const std::function<void(std::string_view line)>& addLine)>;
// The characters that a document line stands for.
using LineDecoder = std::function<std::u32string(std::string_view line)>;
// Told each time a page is full, with the number of pages finished so far; false stops there.
using PageDone = std::function<bool(int finished)>;

// Lays document out through the text output on surface as its lines come, so that nothing but
// the line at hand is held. Returns false when pageDone stopped it.
bool LayOutDocument(const DocumentLines& document, const LineDecoder& decode,
                    const FontMetrics& font, PageSurface& surface, PageSize page,
                    const PageDone& pageDone = {});

// The number of pages that document takes, laid out without drawing, but no more than atMost:
// the layout stops as soon as the document reaches atMost pages. None when pageDone stopped it.
std::optional<int> CountPages(const DocumentLines& document, const LineDecoder& decode,
                              const FontMetrics& font, PageSize page, const PageDone& pageDone = {},
                              int atMost = std::numeric_limits<int>::max());
