#pragma once

#include "HeldLine.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a list keeps the bytes its entries view: whole blocks shared with other lists (a file
// read at once) and single texts copied in. Nothing moves, so a view stays valid until clear().
// A text copied in is followed by a CR, so that it can be held as a held line.
class TextStore {
public:
    void share(std::shared_ptr<const char[]> block) { blocks_.push_back(std::move(block)); }
    std::string_view keep(std::string_view text) {
        std::string& kept = texts_.emplace_back();
        kept.reserve(text.size() + 1);
        kept.append(text).push_back(HeldLineEnd);
        return std::string_view(kept).substr(0, text.size());
    }
    void clear() {
        blocks_.clear();
        texts_.clear();
    }

private:
    std::vector<std::shared_ptr<const char[]>> blocks_;
    std::deque<std::string> texts_;
};
