#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a list keeps the bytes its entries view: whole blocks shared with other lists (a file
// read at once) and single texts copied in. Nothing moves, so a view stays valid until clear().
class TextStore {
public:
    void share(std::shared_ptr<const char[]> block) { blocks_.push_back(std::move(block)); }
    std::string_view keep(std::string_view text) { return texts_.emplace_back(text); }
    void clear() {
        blocks_.clear();
        texts_.clear();
    }

private:
    std::vector<std::shared_ptr<const char[]>> blocks_;
    std::deque<std::string> texts_;
};
