// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleIndex.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

// The high 32 bits of a well-mixed hash, which also choose the slot.
std::uint32_t TagOf(std::string_view title) {
    const std::uint64_t hash = std::hash<std::string_view>{}(title)*0x9e3779b97f4a7c15ULL;
    return static_cast<std::uint32_t>(hash >> 32);
}

template <class Link> bool LinkBefore(const Link& link, std::uint32_t record) {
    return link.record < record;
}

std::string_view TitleOf(const TitleIndex::Lines& lines, std::uint32_t record) {
    return HeldTitle(lines[record - 1]);
}

} // namespace

std::size_t TitleIndex::home(std::uint32_t tag) const {
    return static_cast<std::size_t>((std::uint64_t{tag} * slots_.size()) >> 32);
}

std::size_t TitleIndex::after(std::size_t slot) const {
    return slot + 1 == slots_.size() ? 0 : slot + 1;
}

template <class Title>
std::size_t TitleIndex::find(const Lines& lines, Title title, std::uint32_t tag) const {
    for (std::size_t slot = home(tag);; slot = after(slot)) {
        const Slot& s = slots_[slot];
        if (s.first == None || (s.tag == tag && TitleOf(lines, s.first) == title()))
            return slot;
    }
}

std::size_t TitleIndex::find(const Lines& lines, std::string_view title) const {
    return find(
        lines, [title] { return title; }, TagOf(title));
}

void TitleIndex::reserve(std::size_t titles) {
    // An eighth of the slots or more stay free, so that a search meets few others before a free
    // one (they are side by side, eight to a cache line); a table built or grown gets a fifth
    // free.
    if (titles * 8 <= slots_.size() * 7)
        return;
    PageVector<Slot> old(titles + titles / 4 + 16);
    old.swap(slots_);
    for (const Slot& s : old) {
        if (s.first == None)
            continue;
        std::size_t slot = home(s.tag);
        while (slots_[slot].first != None)
            slot = after(slot);
        slots_[slot] = s;
    }
}

std::uint32_t TitleIndex::next(std::uint32_t record) const {
    const auto found = std::lower_bound(links_.begin(), links_.end(), record, LinkBefore<Link>);
    return found != links_.end() && found->record == record ? found->next : None;
}

void TitleIndex::setNext(std::uint32_t record, std::uint32_t next) {
    const auto found = std::lower_bound(links_.begin(), links_.end(), record, LinkBefore<Link>);
    const bool there = found != links_.end() && found->record == record;
    if (next == None) {
        if (there)
            links_.erase(found);
    } else if (there) {
        found->next = next;
    } else {
        links_.insert(found, {record, next});
    }
}

void TitleIndex::clear() {
    slots_ = PageVector<Slot>();
    links_ = PageVector<Link>();
    titles_ = 0;
}

void TitleIndex::rebuild(const Lines& lines) {
    clear();
    reserve(lines.size());
    // From the end, so that each record goes to the head of its title's chain. Tags are worked
    // out, and their slots asked for, some records ahead, as the slots lie all over.
    constexpr std::size_t Ahead = 16;
    std::array<std::uint32_t, Ahead> tags;
    auto lookAhead = [&](std::size_t index) {
        const std::uint32_t tag = TagOf(HeldTitle(lines[index]));
        tags[index % Ahead] = tag;
        __builtin_prefetch(&slots_[home(tag)]);
        if (index >= Ahead)
            __builtin_prefetch(lines[index - Ahead]);
    };
    for (std::size_t k = 1; k <= Ahead && k <= lines.size(); ++k)
        lookAhead(lines.size() - k);
    for (std::size_t index = lines.size(); index-- > 0;) {
        const std::uint32_t tag = tags[index % Ahead];
        if (index >= Ahead)
            lookAhead(index - Ahead);
        Slot& s = slots_[find(
            lines, [&] { return HeldTitle(lines[index]); }, tag)];
        const auto record = static_cast<std::uint32_t>(index + 1);
        if (s.first == None) {
            s.tag = tag;
            ++titles_;
        } else {
            links_.push_back({record, s.first});
        }
        s.first = record;
    }
    std::reverse(links_.begin(), links_.end()); // taken from the last record to the first
}

void TitleIndex::link(const Lines& lines, int index) {
    const auto record = static_cast<std::uint32_t>(index + 1);
    reserve(titles_ + 1);
    const std::string_view title = TitleOf(lines, record);
    const std::uint32_t tag = TagOf(title);
    Slot& s = slots_[find(
        lines, [title] { return title; }, tag)];
    if (s.first == None) {
        s = {tag, record};
        ++titles_;
        return;
    }
    // The chain runs in record order.
    std::uint32_t before = None;
    std::uint32_t at = s.first;
    while (at != None && at < record) {
        before = at;
        at = next(at);
    }
    setNext(record, at);
    if (before == None)
        s.first = record;
    else
        setNext(before, record);
}

void TitleIndex::unlink(const Lines& lines, int index) {
    if (slots_.empty())
        return;
    const auto record = static_cast<std::uint32_t>(index + 1);
    const std::size_t slot = find(lines, TitleOf(lines, record));
    std::uint32_t before = None;
    std::uint32_t at = slots_[slot].first;
    while (at != None && at != record) {
        before = at;
        at = next(at);
    }
    if (at == None)
        return;
    const std::uint32_t after = next(record);
    setNext(record, None);
    if (before != None) {
        setNext(before, after);
        return;
    }
    slots_[slot].first = after;
    if (after == None)
        erase(slot);
}

void TitleIndex::erase(std::size_t slot) {
    // Moves back every later entry of the run whose home lies at or before the freed slot.
    const std::size_t size = slots_.size();
    auto distance = [size](std::size_t from, std::size_t to) { return (to + size - from) % size; };
    std::size_t hole = slot;
    for (std::size_t next = after(hole); slots_[next].first != None; next = after(next)) {
        if (distance(home(slots_[next].tag), next) >= distance(hole, next)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = {};
    --titles_;
}

void TitleIndex::closeGaps(const std::vector<int>& indices) {
    if (indices.empty())
        return;
    // Each record's new number, looked up for the slots, which lie in no order.
    PageVector<std::uint32_t> renumbered(static_cast<std::size_t>(indices.back()) + 2);
    std::uint32_t gone = 0;
    for (std::uint32_t record = 1; record < renumbered.size(); ++record) {
        if (gone < indices.size() && indices[gone] + 1 == static_cast<int>(record))
            ++gone;
        renumbered[record] = record - gone;
    }
    const auto shift = [&](std::uint32_t& record) {
        record = record < renumbered.size() ? renumbered[record]
                                            : record - static_cast<std::uint32_t>(indices.size());
    };
    for (Slot& s : slots_) {
        if (s.first != None)
            shift(s.first);
    }
    for (Link& link : links_) { // the order by record stays
        shift(link.record);
        if (link.next != None)
            shift(link.next);
    }
}

void TitleIndex::openGap(int index) {
    // Record numbers start at 1, so None stays None.
    const auto from = static_cast<std::uint32_t>(index + 1);
    const auto shift = [from](std::uint32_t& record) { record += record >= from ? 1 : 0; };
    for (Slot& s : slots_)
        shift(s.first);
    for (Link& link : links_) { // the order by record stays
        shift(link.record);
        shift(link.next);
    }
}

int TitleIndex::first(const Lines& lines, std::string_view title) const {
    if (slots_.empty())
        return -1;
    return static_cast<int>(slots_[find(lines, title)].first) - 1;
}

int TitleIndex::last(const Lines& lines, std::string_view title) const {
    if (slots_.empty())
        return -1;
    std::uint32_t record = slots_[find(lines, title)].first;
    if (record == None)
        return -1;
    for (std::uint32_t after = next(record); after != None; after = next(after))
        record = after;
    return static_cast<int>(record) - 1;
}

std::vector<int> TitleIndex::all(const Lines& lines, std::string_view title) const {
    std::vector<int> records;
    if (slots_.empty())
        return records;
    for (std::uint32_t record = slots_[find(lines, title)].first; record != None;
         record = next(record))
        records.push_back(static_cast<int>(record) - 1);
    return records;
}
