// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordList.h"

#include <concepts>
#include <cstddef>
#include <ranges>
#include <string_view>

// A list of lines read where they are held, whatever holds them: the record list, or texts side
// by side (strings or views). The list must outlive the source.
class LineSource {
public:
    LineSource(const RecordList& records)
        : list_(&records), size_(static_cast<std::size_t>(records.count())),
          at_([](const void* list, std::size_t index) {
              return (*static_cast<const RecordList*>(list))[static_cast<int>(index)];
          }) {}

    template <std::ranges::contiguous_range Lines>
    requires std::convertible_to<std::ranges::range_value_t<Lines>, std::string_view>
    LineSource(const Lines& lines)
        : list_(std::ranges::data(lines)), size_(std::ranges::size(lines)),
          at_([](const void* list, std::size_t index) {
              using Line = std::ranges::range_value_t<Lines>;
              return std::string_view(static_cast<const Line*>(list)[index]);
          }) {}

    std::size_t size() const { return size_; }
    std::string_view operator[](std::size_t index) const { return at_(list_, index); }

private:
    const void* list_;
    std::size_t size_;
    std::string_view (*at_)(const void* list, std::size_t index);
};
