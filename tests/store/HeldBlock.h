// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Lines laid end to end in one block, as a loaded file's are, and held by their starts. They
// end in turn with CR LF and with a lone CR, as a file's may.
struct HeldBlock {
    std::shared_ptr<const char[]> bytes;
    HeldLines lines;

    explicit HeldBlock(const std::vector<std::string>& texts) {
        std::string joined;
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            starts.push_back(joined.size());
            joined += texts[i] + (i % 2 ? "\r" : "\r\n");
        }
        std::shared_ptr<char[]> block(new char[joined.size() + 1]);
        std::memcpy(block.get(), joined.data(), joined.size());
        for (std::size_t start : starts)
            lines.push_back(block.get() + start);
        bytes = std::move(block);
    }
};
