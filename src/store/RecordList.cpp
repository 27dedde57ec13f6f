#include "RecordList.h"

void RecordList::append(std::string_view line) {
    lines_.push_back(text_.keep(line));
    index_.link(lines_, count() - 1);
}

void RecordList::replace(int index, std::string_view line) {
    index_.unlink(lines_, index);
    lines_[index] = text_.keep(line);
    index_.link(lines_, index);
}

void RecordList::erase(int index) {
    index_.unlink(lines_, index);
    lines_.erase(lines_.begin() + index);
    index_.closeGap(index);
}

void RecordList::clear() {
    lines_ = {};
    text_.clear();
    index_.clear();
}

void RecordList::assign(std::vector<std::string_view> lines, std::shared_ptr<const char[]> block) {
    clear();
    lines_ = std::move(lines);
    text_.share(std::move(block));
    index_.rebuild(lines_);
}
