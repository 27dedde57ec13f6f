// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleEntries.h"

#include <limits>

// Holds an ordered list of line addresses in one of two forms: offsets from base_, or blocks of
// addresses; base_ tells which. Each assign() drops the other form, and set(), insert() and
// erase() call toBlocks() first, so a changed list stays in blocks until the next assign().
// starts_ and size_ must follow every insertion and removal, since blockOf() searches starts_ to
// turn a position into a block. TitlesInOrder() builds a list from a sort order and picks the
// form.
template <class Entry>
std::vector<HeldLines> TitleEntries::InBlocks(std::size_t count, Entry entry) {
    std::vector<HeldLines> blocks;
    for (std::size_t from = 0; from < count; from += BlockSize) {
        HeldLines& block = blocks.emplace_back();
        const std::size_t to = std::min(from + BlockSize, count);
        block.reserve(to - from);
        for (std::size_t k = from; k < to; ++k)
            block.push_back(entry(k));
    }
    return blocks;
}

void TitleEntries::assign(HeldLines entries) {
    base_ = nullptr;
    offsets_ = TitleOrder();
    size_ = entries.size();
    blocks_.clear();
    blocks_.push_back(std::move(entries));
    starts_ = {0};
}

void TitleEntries::assign(const char* base, TitleOrder offsets) {
    // Leaves one empty block beside the offsets, so forEach(), which walks both forms, visits each
    // entry once.
    assign(HeldLines());
    base_ = base;
    offsets_ = std::move(offsets);
    size_ = offsets_.size();
}

void TitleEntries::toBlocks() {
    if (!base_)
        return;
    blocks_ = InBlocks(offsets_.size(), [this](std::size_t k) { return base_ + offsets_[k]; });
    // No offsets give no blocks, but insert() takes blocks_.size() - 1 and needs at least one.
    if (blocks_.empty())
        blocks_.emplace_back();
    base_ = nullptr;
    offsets_ = TitleOrder();
    countStarts();
}

void TitleEntries::countStarts() {
    starts_.resize(blocks_.size());
    std::size_t start = 0;
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        starts_[block] = start;
        start += blocks_[block].size();
    }
}

std::size_t TitleEntries::cut(std::size_t block, std::size_t position) {
    // Up to 8192 entries stay together; a lone block of 10000 becomes 4096, 4096 and 1808, and
    // position 5000 is then in block 1.
    if (blocks_[block].size() <= 2 * BlockSize)
        return block;
    const HeldLines whole = std::move(blocks_[block]);
    std::vector<HeldLines> pieces = InBlocks(whole.size(), [&](std::size_t k) { return whole[k]; });
    const auto at = blocks_.begin() + static_cast<std::ptrdiff_t>(block);
    blocks_.erase(at);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block),
                   std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    countStarts();
    return std::min(blockOf(position), blocks_.size() - 1);
}

void TitleEntries::set(std::size_t position, const char* entry) {
    toBlocks();
    const std::size_t block = blockOf(position);
    blocks_[block][position - starts_[block]] = entry;
}

void TitleEntries::insert(std::size_t position, const char* entry) {
    toBlocks();
    // At the very end, the last block takes it.
    std::size_t block = position == size_ ? blocks_.size() - 1 : blockOf(position);
    // Cutting first keeps the move below within 8192 entries. At the end, position - 1 is the last
    // entry, so cut() returns the last block; an empty list passes 0.
    block = cut(block, position == size_ ? position - (position > 0) : position);
    HeldLines& entries = blocks_[block];
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position - starts_[block]), entry);
    ++size_;
    // At 8193 entries cut() splits the block and recounts starts_ with the new entry included, so
    // the loop below must not add it again.
    if (entries.size() > 2 * BlockSize) {
        cut(block, position);
        return;
    }
    for (std::size_t later = block + 1; later < starts_.size(); ++later)
        ++starts_[later];
}

void TitleEntries::erase(std::size_t position) {
    toBlocks();
    const std::size_t block = cut(blockOf(position), position);
    HeldLines& entries = blocks_[block];
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position - starts_[block]));
    --size_;
    if (entries.empty() && blocks_.size() > 1) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
        countStarts();
        return;
    }
    for (std::size_t later = block + 1; later < starts_.size(); ++later)
        --starts_[later];
}

HeldLines TitleEntries::whole() const {
    HeldLines entries;
    entries.reserve(size_);
    forEach([&](const char* entry) { entries.push_back(entry); });
    return entries;
}

TitleEntries TitlesInOrder(const HeldLines& lines, TitleOrder order, const char* base) {
    constexpr std::size_t Ahead = 16; // the lines lie all over: ask for them early
    TitleEntries entries;
    const bool fits = std::all_of(lines.begin(), lines.end(), [base](const char* line) {
        return static_cast<std::size_t>(line - base) <= std::numeric_limits<std::uint32_t>::max();
    });
    // A single line more than 4294967295 bytes from base puts the whole list into addresses.
    if (!fits) {
        HeldLines sorted;
        sorted.reserve(order.size());
        for (const std::uint32_t place : order)
            sorted.push_back(lines[place]);
        entries.assign(std::move(sorted));
        return entries;
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + Ahead < order.size())
            __builtin_prefetch(&lines[order[k + Ahead]]);
        // Overwrites order in place: places up to k are offsets now, while order[k + Ahead] is
        // still an index into lines.
        order[k] = static_cast<std::uint32_t>(lines[order[k]] - base);
    }
    entries.assign(base, std::move(order));
    return entries;
}
