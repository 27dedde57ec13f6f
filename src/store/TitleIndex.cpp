/*
 * Finds records by title, field 1 of a line, through an open-addressing hash table whose slots
 * hold a 32-bit tag and the lowest record with that title. Further records with the same title
 * hang off it through next_, in rising order. The index keeps no title text, so callers pass the
 * lines each time, and these must match what was indexed. Records count from 1 inside, while
 * callers use indexes from 0. To delete a line, unlink comes first, while the line still has its
 * title, then closeGap renumbers the rest.
 */
#include "TitleIndex.h"

#include "RecordLine.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

// The high 32 bits of a well-mixed hash: the high bits of the tag choose the slot.
std::uint32_t TagOf(std::string_view title) {
    // The multiplication carries differences in the low bits of the hash up into the high half,
    // the part that is kept.
    const std::uint64_t hash = std::hash<std::string_view>{}(title)*0x9e3779b97f4a7c15ULL;
    return static_cast<std::uint32_t>(hash >> 32);
}

// Takes a record number, not an index: record 1 is lines[0], and None must be ruled out before the
// call.
std::string_view TitleOf(const TitleIndex::Lines& lines, std::uint32_t record) {
    return FieldView(lines[record - 1], 1);
}

} // namespace

// With 16 slots the shift is 28, so tag 0xA0000000 starts at slot 10. The slot count must be a
// power of two and at least 2, which reserve ensures with its minimum of 16.
std::size_t TitleIndex::home(std::uint32_t tag) const {
    return tag >> (32 - std::countr_zero(slots_.size()));
}

// Returns the title's slot or the free slot where it would go. The title is a callable, so its
// text is fetched only once a tag matches. The loop has no other end than these two, hence the
// table needs a free slot.
template <class Title>
std::size_t TitleIndex::find(const Lines& lines, Title title, std::uint32_t tag) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = home(tag);; slot = (slot + 1) & mask) {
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
    // Half the slots stay free, so that a search meets few others before a free one.
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, titles * 2));
    // The table doesn't shrink: 8 titles need 16 slots, 9 need 32.
    if (wanted <= slots_.size())
        return;
    std::vector<Slot> old(wanted);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.first == None)
            continue;
        // The stored tag is enough to place an entry again, and as all titles in the table differ,
        // none are compared.
        std::size_t slot = home(s.tag);
        while (slots_[slot].first != None)
            slot = (slot + 1) & mask;
        slots_[slot] = s;
    }
}

void TitleIndex::clear() {
    slots_ = {};
    next_ = {};
    titles_ = 0;
}

// How many records ahead memory is asked for while indexing.
constexpr std::size_t Ahead = 16;

void TitleIndex::rebuild(const Lines& lines) {
    clear();
    // There can't be more titles than lines, so the table doesn't grow during the loops below.
    reserve(lines.size());
    next_.assign(lines.size(), None);
    std::vector<std::uint32_t> tags(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index + Ahead < lines.size())
            __builtin_prefetch(lines[index + Ahead].data());
        tags[index] = TagOf(FieldView(lines[index], 1));
    }
    // From the end, so that each record goes to the head of its title's chain. The slots are
    // asked for ahead, as they lie all over the table.
    for (std::size_t index = lines.size(); index-- > 0;) {
        if (index >= Ahead)
            __builtin_prefetch(&slots_[home(tags[index - Ahead])]);
        const std::uint32_t tag = tags[index];
        Slot& s = slots_[find(
            lines, [&] { return FieldView(lines[index], 1); }, tag)];
        if (s.first == None) {
            s.tag = tag;
            ++titles_;
        } else {
            // With one title in records 1 and 3, record 3 is entered first; record 1 then points
            // to 3 and becomes the head.
            next_[index] = s.first;
        }
        s.first = static_cast<std::uint32_t>(index + 1);
    }
}

void TitleIndex::link(const Lines& lines, int index) {
    const auto record = static_cast<std::uint32_t>(index + 1);
    if (next_.size() < lines.size())
        next_.resize(lines.size(), None);
    // Must come before the slot is looked up, as growing moves the slots and would leave the
    // reference dangling.
    reserve(titles_ + 1);
    const std::string_view title = TitleOf(lines, record);
    const std::uint32_t tag = TagOf(title);
    Slot& s = slots_[find(
        lines, [title] { return title; }, tag)];
    next_[index] = None;
    if (s.first == None) {
        s = {tag, record};
        ++titles_;
        return;
    }
    // The chain runs in record order.
    std::uint32_t* link = &s.first;
    while (*link != None && *link < record)
        link = &next_[*link - 1];
    // Going by the address of the link treats head and middle alike: in the chain 2, 5, record 1
    // changes the slot's first, record 4 changes the link of record 2.
    next_[index] = *link;
    *link = record;
}

// The chain is found by the title the line has now, so this must run before the line is changed or
// removed. A record not in that chain changes nothing.
void TitleIndex::unlink(const Lines& lines, int index) {
    if (slots_.empty())
        return;
    const auto record = static_cast<std::uint32_t>(index + 1);
    const std::string_view title = TitleOf(lines, record);
    const std::size_t slot = find(lines, title);
    std::uint32_t* link = &slots_[slot].first;
    while (*link != None && *link != record)
        link = &next_[*link - 1];
    if (*link == None)
        return;
    *link = next_[index];
    next_[index] = None;
    if (slots_[slot].first == None)
        erase(slot);
}

void TitleIndex::erase(std::size_t slot) {
    // Moves back every later entry of the run whose home lies at or before the freed slot.
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; slots_[next].first != None;
         next = (next + 1) & mask) {
        const std::size_t want = home(slots_[next].tag);
        // Distances are taken modulo the table size, so runs may wrap. With 16 slots, hole 15 and
        // next 0, an entry with home 15 moves (1 >= 1), while one with home 0 stays (0 < 1), since
        // a search for it would not pass slot 15.
        if (((next - want) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = {};
    --titles_;
}

// Expects the record to be unlinked already. Lowering every higher number by one keeps the chains
// in order, and slots depend on titles alone, so nothing is rehashed.
void TitleIndex::closeGap(int index) {
    const auto gone = static_cast<std::uint32_t>(index + 1);
    auto shift = [gone](std::uint32_t& record) {
        if (record > gone)
            --record;
    };
    for (Slot& s : slots_)
        shift(s.first);
    next_.erase(next_.begin() + index);
    for (std::uint32_t& record : next_)
        shift(record);
}

int TitleIndex::first(const Lines& lines, std::string_view title) const {
    if (slots_.empty())
        return -1;
    // A title not found ends at a free slot, whose None becomes -1 here; this relies on None being
    // 0.
    return static_cast<int>(slots_[find(lines, title)].first) - 1;
}

int TitleIndex::last(const Lines& lines, std::string_view title) const {
    if (slots_.empty())
        return -1;
    std::uint32_t record = slots_[find(lines, title)].first;
    if (record == None)
        return -1;
    // Walks the whole chain, so the cost grows with the number of records sharing the title.
    while (next_[record - 1] != None)
        record = next_[record - 1];
    return static_cast<int>(record) - 1;
}
