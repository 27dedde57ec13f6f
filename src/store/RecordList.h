#pragma once

#include "TextStore.h"
#include "TitleIndex.h"

#include <memory>
#include <string_view>
#include <vector>

// The notes of the open database as record lines, in file order (new notes at the end), with
// the first and the last record of each title at hand.
class RecordList {
public:
    int count() const { return static_cast<int>(lines_.size()); }
    std::string_view operator[](int index) const { return lines_[index]; }

    void append(std::string_view line);
    void replace(int index, std::string_view line);
    void erase(int index);
    void clear();
    // Replaces the whole list by lines, which view bytes that block holds.
    void assign(std::vector<std::string_view> lines, std::shared_ptr<const char[]> block);

    // The first or the last record whose field 1 is title, or -1.
    int first(std::string_view title) const { return index_.first(lines_, title); }
    int last(std::string_view title) const { return index_.last(lines_, title); }

private:
    std::vector<std::string_view> lines_;
    TextStore text_;
    TitleIndex index_;
};
