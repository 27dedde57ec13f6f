// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinesByStart.h"

#include <algorithm>

namespace {

// A stable sort by address, eleven bits at a time, of the bits where the addresses differ only:
// the starts of lines of one file differ in their low bits.
void SortByAddress(std::vector<LineStart>& items) {
    if (items.empty())
        return;
    std::uintptr_t differ = 0;
    for (const LineStart& item : items)
        differ |= item.address ^ items.front().address;
    constexpr int Bits = 11;
    constexpr std::uintptr_t Mask = (1u << Bits) - 1;
    std::vector<LineStart> sorted(items.size());
    std::vector<std::size_t> start(Mask + 2);
    for (int shift = 0; shift < int(8 * sizeof(std::uintptr_t)); shift += Bits) {
        if (((differ >> shift) & Mask) == 0)
            continue;
        std::fill(start.begin(), start.end(), 0);
        for (const LineStart& item : items)
            ++start[((item.address >> shift) & Mask) + 1];
        for (std::size_t digit = 0; digit <= Mask; ++digit)
            start[digit + 1] += start[digit];
        for (const LineStart& item : items)
            sorted[start[(item.address >> shift) & Mask]++] = item;
        items.swap(sorted);
    }
}

} // namespace

std::vector<LineStart> ByStart(const HeldLines& lines) {
    std::vector<LineStart> starts(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        starts[i] = {reinterpret_cast<std::uintptr_t>(lines[i]), static_cast<std::uint32_t>(i)};
    if (!std::is_sorted(starts.begin(), starts.end(), [](const LineStart& a, const LineStart& b) {
            return a.address < b.address;
        }))
        SortByAddress(starts);
    return starts;
}
