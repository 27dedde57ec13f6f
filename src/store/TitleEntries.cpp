// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleEntries.h"

void TitleEntries::assign(HeldLines entries) {
    size_ = entries.size();
    blocks_.clear();
    // One block of whatever size; cut() divides it when an insert or erase first touches it. An
    // empty list has a block too, which insert() relies on.
    blocks_.push_back(std::move(entries));
    starts_ = {0};
}

void TitleEntries::countStarts() {
    starts_.resize(blocks_.size());
    std::size_t start = 0;
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        // Blocks of 3, 2 and 4 entries start at 0, 3 and 5.
        starts_[block] = start;
        start += blocks_[block].size();
    }
}

// Divides a block of more than twice BlockSize into pieces of BlockSize, the last perhaps shorter,
// and returns the block that position is in now. Other blocks stay whole, so block numbers change
// only when it divides.
std::size_t TitleEntries::cut(std::size_t block, std::size_t position) {
    if (blocks_[block].size() <= 2 * BlockSize)
        return block;
    const HeldLines whole = std::move(blocks_[block]);
    std::vector<HeldLines> pieces;
    for (std::size_t from = 0; from < whole.size(); from += BlockSize) {
        const auto end =
            whole.begin() + static_cast<std::ptrdiff_t>(std::min(from + BlockSize, whole.size()));
        pieces.emplace_back(whole.begin() + static_cast<std::ptrdiff_t>(from), end);
    }
    const auto at = blocks_.begin() + static_cast<std::ptrdiff_t>(block);
    blocks_.erase(at);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block),
                   std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    countStarts();
    return std::min(blockOf(position), blocks_.size() - 1);
}

void TitleEntries::set(std::size_t position, const char* entry) {
    const std::size_t block = blockOf(position);
    blocks_[block][position - starts_[block]] = entry;
}

void TitleEntries::insert(std::size_t position, const char* entry) {
    // At the very end, the last block takes it.
    std::size_t block = position == size_ ? blocks_.size() - 1 : blockOf(position);
    // No block holds the position size_, so the last entry's position stands in for it, or 0 in an
    // empty list.
    block = cut(block, position == size_ ? position - (position > 0) : position);
    HeldLines& entries = blocks_[block];
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position - starts_[block]), entry);
    ++size_;
    if (entries.size() > 2 * BlockSize) {
        // Recounts all starts, so the loop below isn't needed; entries is no longer valid after
        // it.
        cut(block, position);
        return;
    }
    for (std::size_t later = block + 1; later < starts_.size(); ++later)
        ++starts_[later];
}

void TitleEntries::erase(std::size_t position) {
    // Cutting first keeps the entries that must move up within one small block.
    const std::size_t block = cut(blockOf(position), position);
    HeldLines& entries = blocks_[block];
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position - starts_[block]));
    --size_;
    // The only block stays even when empty, so that insert() still finds one.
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
