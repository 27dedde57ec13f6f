// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleOrder.h"

#include "Gallop.h"
#include "Meanwhile.h"
#include "PackedWeights.h"

#include <algorithm>
#include <array>
#include <bit>
#include <future>
#include <numeric>
#include <optional>
#include <string>

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// A title on its way to its place: the next sixteen bytes of its key in two pieces, packed so
// that comparing pieces compares keys; the title's place in the input; how much of the key the
// pieces used up. A key holds no zero byte, so a piece that ends in zero holds the end of it.
struct Item {
    std::uint64_t piece[2];
    std::uint32_t title;
    std::uint32_t used;
};

bool PiecesBefore(const Item& a, const Item& b) {
    if (a.piece[0] != b.piece[0])
        return a.piece[0] < b.piece[0];
    if (a.piece[1] != b.piece[1])
        return a.piece[1] < b.piece[1];
    return a.title < b.title;
}

bool SamePieces(const Item& a, const Item& b) {
    return a.piece[0] == b.piece[0] && a.piece[1] == b.piece[1];
}

// How many items ahead the memory of a title is asked for.
constexpr std::size_t Ahead = 16;

struct Run {
    std::size_t begin, end;
};

using Items = PageVector<Item>;

// Puts items in order of the first byte of their keys, in place; returns the runs of each byte.
std::vector<Run> SpreadByFirstByte(Items& items) {
    auto bucket = [](const Item& item) { return static_cast<std::size_t>(item.piece[0] >> 56); };
    std::array<std::size_t, 257> start{};
    for (const Item& item : items)
        ++start[bucket(item) + 1];
    for (std::size_t b = 0; b < 256; ++b)
        start[b + 1] += start[b];
    std::array<std::size_t, 256> next;
    std::copy(start.begin(), start.end() - 1, next.begin());
    for (std::size_t b = 0; b < 256; ++b) {
        while (next[b] < start[b + 1]) {
            Item item = items[next[b]];
            for (std::size_t to = bucket(item); to != b; to = bucket(item))
                std::swap(item, items[next[to]++]);
            items[next[b]++] = item;
        }
    }
    std::vector<Run> runs;
    for (std::size_t b = 0; b < 256; ++b) {
        if (start[b + 1] > start[b])
            runs.push_back({start[b], start[b + 1]});
    }
    return runs;
}

// Sorts the items of runs, whose pieces hold the beginnings of their keys, by whole keys, then
// by title. Only a run of items that the pieces don't tell apart loads further pieces, which
// costs a visit to each title: fill(item, piece) loads the next eight bytes of item's key into
// one piece, and prefetch(far, near) asks for the memory that loading far's and near's pieces
// will read. Each item ends with the beginning of its key in its pieces again.
template <class Fill, class Prefetch>
void SortRuns(Items& items, const std::vector<Run>& firstRuns, Fill fill, Prefetch prefetch) {
    struct Beginning {
        Run run;
        std::uint64_t piece[2];
    };
    struct Pending {
        Run run;
        bool first; // whose pieces hold the beginnings of the keys
    };
    std::vector<Beginning> reloaded;
    std::vector<Pending> runs;
    for (const Run& run : firstRuns)
        runs.push_back({run, true});
    std::vector<std::size_t> refill; // the items of the runs just found, in one row
    while (!runs.empty()) {
        const auto [run, first] = runs.back();
        runs.pop_back();
        std::sort(items.begin() + run.begin, items.begin() + run.end, PiecesBefore);
        refill.clear();
        for (std::size_t begin = run.begin; begin < run.end;) {
            std::size_t end = begin + 1;
            while (end < run.end && SamePieces(items[end], items[begin]))
                ++end;
            if (end - begin > 1 && (items[begin].piece[1] & 0xff) != 0) {
                if (first)
                    reloaded.push_back(
                        {{begin, end}, {items[begin].piece[0], items[begin].piece[1]}});
                runs.push_back({{begin, end}, false});
                for (std::size_t i = begin; i < end; ++i)
                    refill.push_back(i);
            }
            begin = end;
        }
        for (std::size_t k = 0; k < refill.size(); ++k) {
            if (k + 2 * Ahead < refill.size())
                prefetch(items[refill[k + 2 * Ahead]], items[refill[k + Ahead]]);
            Item& item = items[refill[k]];
            fill(item, item.piece[0]);
            fill(item, item.piece[1]);
        }
    }
    for (const Beginning& b : reloaded) {
        for (std::size_t i = b.run.begin; i < b.run.end; ++i)
            std::copy(b.piece, b.piece + 2, items[i].piece);
    }
}

// SortRuns for all items, spread first by the first byte of their keys; the two halves of the
// spread sort side by side.
template <class Fill, class Prefetch> void SortByKeys(Items& items, Fill fill, Prefetch prefetch) {
    const std::vector<Run> runs = SpreadByFirstByte(items);
    auto middle = runs.begin();
    while (middle != runs.end() && middle->end <= items.size() / 2)
        ++middle;
    const std::vector<Run> low(runs.begin(), middle);
    const std::vector<Run> high(middle, runs.end());
    auto highSorted =
        Meanwhile([&] { SortRuns(items, high, fill, prefetch); }, items.size() >= WorthAThread);
    SortRuns(items, low, fill, prefetch);
    highSorted.get();
}

// Loads the next eight weights of the ASCII title of line into piece.
void FillFromWeights(const char* line, const Collator::AsciiWeights& weights, Item& item,
                     std::uint64_t& piece) {
    piece = NextWeightPiece(line, weights, item.used);
}

// The first byte of the key of an ASCII title: its first weight, or 0 when it has none.
std::uint8_t FirstByte(const char* line, const Collator::AsciiWeights& weights) {
    for (; *line != FieldSeparator && *line != HeldLineEnd; ++line) {
        if (const std::uint8_t weight = weights.weight[static_cast<unsigned char>(*line)])
            return weight;
    }
    return 0;
}

// The ASCII titles are sorted in two parts, so that the items of only one are held at once:
// those whose keys begin with a byte up to the one returned, about half of them as a sample of
// the titles tells, and the rest.
std::uint8_t MiddleFirstByte(const HeldLines& lines, const Collator::AsciiWeights& weights) {
    constexpr std::size_t Every = 64;
    std::array<std::size_t, 256> counts{};
    std::size_t total = 0;
    for (std::size_t i = 0; i < lines.size(); i += Every) {
        if (IsAscii(HeldTitle(lines[i]))) {
            ++counts[FirstByte(lines[i], weights)];
            ++total;
        }
    }
    std::size_t upTo = 0;
    for (std::size_t b = 0; b < 255; ++b) {
        upTo += counts[b];
        if (2 * upTo >= total)
            return static_cast<std::uint8_t>(b);
    }
    return 255;
}

// The first part: the lines with ASCII titles whose keys begin with a byte up to middle, as
// items with their first pieces loaded. The places in lines of the titles outside ASCII go to
// other, and the first byte of every ASCII title to firstBytes. Memory for every line is asked
// for, but only what the items use is touched.
Items FirstPart(const HeldLines& lines, const Collator::AsciiWeights& weights, std::uint8_t middle,
                std::vector<std::uint32_t>& other, PageVector<std::uint8_t>& firstBytes) {
    Items items;
    items.reserve(lines.size());
    firstBytes.resize(lines.size());
    for (std::uint32_t i = 0; i < lines.size(); ++i) {
        if (i + Ahead < lines.size())
            __builtin_prefetch(lines[i + Ahead]);
        if (!IsAscii(HeldTitle(lines[i]))) {
            other.push_back(i);
            continue;
        }
        Item item{{0, 0}, i, 0};
        FillFromWeights(lines[i], weights, item, item.piece[0]);
        firstBytes[i] = static_cast<std::uint8_t>(item.piece[0] >> 56);
        if (firstBytes[i] > middle)
            continue;
        FillFromWeights(lines[i], weights, item, item.piece[1]);
        items.push_back(item);
    }
    return items;
}

// The second part: the lines with ASCII titles whose keys begin with a byte after middle, with
// what FirstPart found.
Items SecondPart(const HeldLines& lines, const Collator::AsciiWeights& weights, std::uint8_t middle,
                 const std::vector<std::uint32_t>& other,
                 const PageVector<std::uint8_t>& firstBytes) {
    Items items;
    items.reserve(lines.size());
    auto skip = other.begin();
    for (std::uint32_t i = 0; i < lines.size(); ++i) {
        if (skip != other.end() && *skip == i) {
            ++skip;
            continue;
        }
        if (firstBytes[i] <= middle)
            continue;
        if (i + Ahead < lines.size()) // likely of this part too
            __builtin_prefetch(lines[i + Ahead]);
        Item& item = items.emplace_back(Item{{0, 0}, i, 0});
        FillFromWeights(lines[i], weights, item, item.piece[0]);
        FillFromWeights(lines[i], weights, item, item.piece[1]);
    }
    return items;
}

void SortAscii(const HeldLines& lines, const Collator::AsciiWeights& weights, Items& items) {
    SortByKeys(
        items,
        [&](Item& item, std::uint64_t& piece) {
            FillFromWeights(lines[item.title], weights, item, piece);
        },
        [&](const Item& far, const Item& near) {
            __builtin_prefetch(&lines[far.title]);
            __builtin_prefetch(lines[near.title] + near.used);
        });
}

// Sort keys, each whole in one of a few large pieces of memory: added to a piece with room
// for it, so that none is copied again as more arrive.
class SortKeys {
public:
    std::string_view add(const std::string& key) {
        if (pieces_.empty() || pieces_.back().capacity() - pieces_.back().size() < key.size())
            pieces_.emplace_back().reserve(std::max(key.size(), PieceSize));
        PageVector<char>& piece = pieces_.back();
        const std::size_t at = piece.size();
        piece.insert(piece.end(), key.begin(), key.end());
        return {piece.data() + at, key.size()};
    }

private:
    static constexpr std::size_t PieceSize = 1 << 20;
    std::vector<PageVector<char>> pieces_;
};

// Other titles by the collator's sort keys.
Items SortByCollator(const HeldLines& lines, const std::vector<std::uint32_t>& chosen,
                     const Collator& collator) {
    SortKeys keys;
    std::vector<std::string_view> keyOf;
    keyOf.reserve(chosen.size());
    for (std::uint32_t title : chosen)
        keyOf.push_back(keys.add(collator.sortKey(HeldTitle(lines[title]))));
    auto fill = [&](Item& item, std::uint64_t& piece) {
        const std::string_view rest = keyOf[item.title].substr(item.used);
        const std::size_t length = std::min<std::size_t>(8, rest.size());
        piece = 0;
        for (std::size_t k = 0; k < length; ++k)
            piece = piece << 8 | static_cast<unsigned char>(rest[k]);
        if (length > 0 && length < 8)
            piece <<= 8 * (8 - length);
        item.used += static_cast<std::uint32_t>(length);
    };
    Items items(chosen.size());
    for (std::uint32_t i = 0; i < chosen.size(); ++i) {
        items[i] = {{0, 0}, i, 0};
        fill(items[i], items[i].piece[0]);
        fill(items[i], items[i].piece[1]);
    }
    SortByKeys(items, fill, [&](const Item& far, const Item& near) {
        __builtin_prefetch(&keyOf[far.title]);
        __builtin_prefetch(keyOf[near.title].data() + near.used);
    });
    for (Item& item : items)
        item.title = chosen[item.title];
    return items;
}

// Merges the sorted titles outside ASCII into the sorted ASCII ones, which come a part at a
// time, each after those of the parts before it.
class Merging {
public:
    // other: the titles outside ASCII, once sorted.
    Merging(const HeldLines& lines, std::future<Items> other, const Collator& collator,
            TitleOrder& order)
        : lines_(lines), sorting_(std::move(other)), collator_(collator), order_(order) {}

    // Places the titles outside ASCII that go before the last of ascii among them; the others
    // wait for the next part.
    void merge(const Items& ascii) {
        waitForOther();
        const Collator::AsciiWeights& weights = *collator_.asciiWeights();
        auto next = ascii.begin();
        for (; k_ < other_.size(); ++k_) {
            if (k_ + 2 * Ahead < other_.size()) {
                __builtin_prefetch(&lines_[other_[k_ + 2 * Ahead].title]);
                __builtin_prefetch(lines_[other_[k_ + Ahead].title]);
            }
            const Item& item = other_[k_];
            const std::string_view title = HeldTitle(lines_[item.title]);
            const std::string_view known = KnownLead(title, weights);
            const LeadPieces lead = PiecesOf(known, weights);
            auto goesFirst = [&](const Item& a) {
                std::optional<int> c = ComparePieces(a.piece, lead);
                if (!c)
                    c = CompareByAsciiWeights(HeldTitle(lines_[a.title]), title, weights);
                if (!c)
                    c = collator_.compare(HeldTitle(lines_[a.title]), title);
                return *c != 0 ? *c < 0 : a.title < item.title;
            };
            const auto place = PartitionPointFromFront(next, ascii.end(), goesFirst);
            if (place == ascii.end())
                break;
            for (; next != place; ++next)
                order_.push_back(next->title);
            order_.push_back(item.title);
        }
        for (; next != ascii.end(); ++next)
            order_.push_back(next->title);
    }

    // Places the titles outside ASCII that go after all the others.
    void finish() {
        waitForOther();
        for (; k_ < other_.size(); ++k_)
            order_.push_back(other_[k_].title);
    }

private:
    void waitForOther() {
        if (sorting_.valid())
            other_ = sorting_.get();
    }

    const HeldLines& lines_;
    std::future<Items> sorting_;
    Items other_;
    const Collator& collator_;
    TitleOrder& order_;
    std::size_t k_ = 0; // the next title outside ASCII to place
};

} // namespace

std::uint64_t NextWeightPiece(const char* title, const Collator::AsciiWeights& weights,
                              std::uint32_t& used) {
    int filled = 0;
    std::size_t at = used;
    std::uint64_t piece = 0;
    for (; title[at] != FieldSeparator && title[at] != HeldLineEnd && filled < 8; ++at) {
        const std::uint8_t weight = weights.weight[static_cast<unsigned char>(title[at])];
        if (weight != 0) {
            piece = piece << 8 | weight;
            ++filled;
        }
    }
    if (filled > 0 && filled < 8)
        piece <<= 8 * (8 - filled);
    used = static_cast<std::uint32_t>(at);
    return piece;
}

std::string_view KnownLead(std::string_view title, const Collator::AsciiWeights& weights) {
    std::size_t ascii = 0;
    while (ascii < title.size() && static_cast<unsigned char>(title[ascii]) < 128)
        ++ascii;
    const std::string_view known = title.substr(0, ascii);
    std::size_t lead = 0; // the longest: a shorter one may be part of it
    for (const std::string& candidate : weights.leads) {
        if (known.ends_with(candidate))
            lead = std::max(lead, candidate.size());
    }
    return known.substr(0, known.size() - lead);
}

LeadPieces PiecesOf(std::string_view known, const Collator::AsciiWeights& weights) {
    LeadPieces lead;
    for (char c : known) {
        const std::uint8_t weight = weights.weight[static_cast<unsigned char>(c)];
        if (weight == 0)
            continue;
        if (lead.count < 16)
            lead.piece[lead.count / 8] |= std::uint64_t{weight} << (56 - 8 * (lead.count % 8));
        ++lead.count;
    }
    return lead;
}

std::optional<int> ComparePieces(const std::uint64_t (&pieces)[2], const LeadPieces& lead) {
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t differ = pieces[half] ^ lead.piece[half];
        if (differ == 0)
            continue;
        const int shift = 56 - (std::countl_zero(differ) & ~7);
        if (half * 8 + (56 - shift) / 8 >= lead.count)
            return std::nullopt;
        return ((pieces[half] >> shift) & 0xff) < ((lead.piece[half] >> shift) & 0xff) ? -1 : 1;
    }
    return std::nullopt;
}

TitleOrder CollationOrder(const HeldLines& lines, const Collator& collator) {
    TitleOrder order;
    order.reserve(lines.size());
    const Collator::AsciiWeights* weights = collator.asciiWeights();
    if (!weights) {
        std::vector<std::uint32_t> all(lines.size());
        std::iota(all.begin(), all.end(), 0);
        for (const Item& item : SortByCollator(lines, all, collator))
            order.push_back(item.title);
        return order;
    }
    const std::uint8_t middle = MiddleFirstByte(lines, *weights);
    std::vector<std::uint32_t> other;
    PageVector<std::uint8_t> firstBytes;
    Items part = FirstPart(lines, *weights, middle, other, firstBytes);
    // The titles outside ASCII go to their places on a thread of their own meanwhile.
    Merging merging(lines,
                    Meanwhile([&] { return SortByCollator(lines, other, collator); },
                              other.size() * 10 >= WorthAThread),
                    collator, order);
    SortAscii(lines, *weights, part);
    merging.merge(part);
    part = Items(); // given back before the second part takes its memory
    part = SecondPart(lines, *weights, middle, other, firstBytes);
    firstBytes = PageVector<std::uint8_t>();
    SortAscii(lines, *weights, part);
    merging.merge(part);
    merging.finish();
    return order;
}

TitleOrderCheck::TitleOrderCheck(const HeldLines& lines, const Collator& collator)
    : lines_(lines), collator_(collator), weights_(collator.asciiWeights()),
      seen_((lines.size() + 63) / 64), ordered_(lines.size()) {}

bool TitleOrderCheck::take(Run& run, const std::uint32_t* places, std::size_t count) {
    const std::size_t lines = lines_.size();
    if (run.position + count > lines || (run.last && *run.last >= lines))
        failed_ = true;
    for (std::size_t k = 0; k < count && !failed_.load(std::memory_order_relaxed); ++k) {
        // The titles lie all over the file: their lines are asked for early, then the titles,
        // further ahead than elsewhere, as little work comes between.
        if (k + 4 * Ahead < count && places[k + 4 * Ahead] < lines)
            __builtin_prefetch(&lines_[places[k + 4 * Ahead]]);
        if (k + 2 * Ahead < count && places[k + 2 * Ahead] < lines)
            __builtin_prefetch(lines_[places[k + 2 * Ahead]]);
        const std::uint32_t place = places[k];
        // While the collator's order holds, places that rise can't repeat one; the bit makes
        // sure of it whatever the titles are.
        const std::uint64_t bit = std::uint64_t{1} << (place % 64);
        if (place >= lines ||
            (std::atomic_ref(seen_[place / 64]).fetch_or(bit, std::memory_order_relaxed) & bit) ||
            (run.last && !follows(*run.last, place))) {
            failed_ = true;
            break;
        }
        ordered_[run.position++] = place;
        run.last = place;
    }
    taken_ += count;
    return !failed_;
}

std::optional<TitleOrder> TitleOrderCheck::finish() {
    if (failed_ || taken_ != lines_.size())
        return std::nullopt;
    return std::move(ordered_);
}

// Whether the title at place goes after the one at last.
bool TitleOrderCheck::follows(std::uint32_t last, std::uint32_t place) const {
    const char* before = lines_[last];
    const char* line = lines_[place];
    std::optional<int> order = weights_ ? compareByWeights(before, line) : std::nullopt;
    if (!order)
        order = collator_.compare(HeldTitle(before), HeldTitle(line));
    return *order < 0 || (*order == 0 && last < place);
}

// Orders the titles of two lines by the weights of the ASCII they begin with, as the collator
// does, where those decide; nothing where only the collator can tell.
std::optional<int> TitleOrderCheck::compareByWeights(const char* a, const char* b) const {
    return CompareByAsciiWeights(HeldTitle(a), HeldTitle(b), *weights_);
}
