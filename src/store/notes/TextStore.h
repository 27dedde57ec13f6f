// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HeldLine.h"
#include "PageMemory.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Where a list keeps the bytes its entries view: whole blocks shared with other lists (a file
// read at once) and single texts copied in. Nothing moves: a view stays valid until its text is
// released or the store cleared. A text copied in is followed by a CR, so that it can be held as
// a held line.
class TextStore {
public:
    void share(std::shared_ptr<const char[]> block) { blocks_.push_back(std::move(block)); }
    std::string_view keep(std::string_view text) {
        // A long text gets pages of its own, which go back to the system as soon as it is
        // released: from malloc, the room of a freed note of megabytes would stay with us.
        PageVector<char> kept;
        kept.reserve(text.size() + 1);
        kept.insert(kept.end(), text.begin(), text.end());
        kept.push_back(HeldLineEnd);
        const char* start = kept.data();
        texts_.emplace(start, std::move(kept));
        keptBytes_ += text.size() + 1;
        return {start, text.size()};
    }
    // Gives back the memory of a text that keep() returned, once no entry views it: an edited
    // note would otherwise hold a copy of each of its versions. A text in a shared block stays
    // with the block.
    void release(std::string_view text) {
        if (texts_.erase(text.data()) > 0)
            keptBytes_ -= text.size() + 1;
    }
    // The bytes of the texts copied in and not released, their CRs included.
    std::size_t keptBytes() const { return keptBytes_; }
    void clear() {
        blocks_.clear();
        decltype(texts_)().swap(texts_); // clear() would keep the table's memory
        keptBytes_ = 0;
    }

private:
    std::vector<std::shared_ptr<const char[]>> blocks_;
    std::unordered_map<const char*, PageVector<char>> texts_;
    std::size_t keptBytes_ = 0;
};
