#pragma once

#include <string>
#include <string_view>
#include <vector>

// The notes of the open database as record lines, in file order (new notes at the end).
class RecordList {
public:
    int count() const { return static_cast<int>(lines_.size()); }
    std::string_view operator[](int index) const { return lines_[index]; }

    void append(std::string_view line) { lines_.emplace_back(line); }
    void replace(int index, std::string_view line) { lines_[index].assign(line); }
    void erase(int index) { lines_.erase(lines_.begin() + index); }
    void clear() { lines_.clear(); }
    void reserve(std::size_t count) { lines_.reserve(count); }

private:
    std::vector<std::string> lines_;
};
