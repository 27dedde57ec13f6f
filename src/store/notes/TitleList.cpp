// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleList.h"

#include "TitleOrder.h"

#include <algorithm>
#include <stdexcept>

// Keeps titles as bare pointers to text that ends at a separator or CR, and finds places and
// matches by binary search with the collator. Incoming titles pass through keep(), which stores
// their bytes in text_; the pointer then goes into entries_. A pointer has to leave entries_
// before its bytes are released, so removals release last. The mutators bracket their edits with
// observer calls, except pairWith(), which alters nothing visible. inOrder_ decides whether
// positionsOf() may search or has to scan.
TitleList::TitleList(std::unique_ptr<Collator> collator) : collator_(std::move(collator)) {}

void TitleList::setObserver(TitleListObserver* observer) {
    // Null selects the do-nothing observer, so observer_ can be called everywhere without a check.
    observer_ = observer ? observer : &nobody_;
}

const char* TitleList::keep(std::string_view title) {
    constexpr char Ending[] = {FieldSeparator, HeldLineEnd, '\0'}; // what ends a held title
    // An entry stores no length, so a title containing either ending would later read back cut
    // short.
    if (title.find_first_of(Ending) != std::string_view::npos)
        throw std::invalid_argument("a title holds no \"~\" and no CR");
    return text_.keep(title).data();
}

std::size_t TitleList::placeFor(std::string_view title) const {
    // A binary search for the first entry that sorts after title: the sorted place while the list
    // is in order, and a place all the same once renames have left it out of order, where a
    // standard algorithm's result would be undefined.
    std::size_t first = 0;
    for (std::size_t length = entries_.size(); length > 0;) {
        const std::size_t half = length / 2;
        // Strictly less: an equal entry sends the search right, so the place lies after all
        // equals. For b in a, b, b, c: half is 2, b is not less than b, first becomes 3; then b is
        // less than c and 3 is returned.
        if (collator_->compareQuickly(title, (*this)[static_cast<int>(first + half)]) < 0) {
            length = half;
        } else {
            first += half + 1;
            length -= half + 1;
        }
    }
    return first;
}

int TitleList::add(std::string_view title) {
    const std::size_t first = placeFor(title);
    // Before beginInsert(), since keep() can throw and the observer would then wait for an
    // endInsert() that never comes.
    const char* kept = keep(title);
    const int position = static_cast<int>(first);
    observer_->beginInsert(position);
    entries_.insert(first, kept);
    // The selection stays with its entry: with 2 selected, an insert at 2 makes it 3. No selection
    // (-1) is below every position and stays.
    if (selected_ >= position)
        ++selected_;
    observer_->endInsert();
    return position;
}

void TitleList::assign(const HeldLines& lines, std::shared_ptr<const char[]> block) {
    assignInOrder(TitlesInOrder(lines, CollationOrder(lines, *collator_), block.get()),
                  std::move(block));
}

void TitleList::assignInOrder(TitleEntries entries, std::shared_ptr<const char[]> block) {
    observer_->beginReset();
    ++resets_;
    entries_ = std::move(entries);
    text_.clear();
    text_.share(std::move(block));
    // Taken on the caller's word: with unsorted entries, positionsOf() would search by halves and
    // miss titles.
    inOrder_ = true;
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::rename(int position, std::string_view title) {
    const char* kept = keep(title); // first: title may be the very one replaced
    const std::string_view old = (*this)[position];
    // Comparing the two neighbours is enough while the rest is in order. Once false, this stays
    // false until the list is assigned or cleared, even if a later rename happens to restore the
    // order.
    if (inOrder_) {
        const bool afterPrevious =
            position == 0 || collator_->compareQuickly((*this)[position - 1], title) <= 0;
        const bool beforeNext =
            position + 1 >= count() || collator_->compareQuickly(title, (*this)[position + 1]) <= 0;
        inOrder_ = afterPrevious && beforeNext;
    }
    entries_.set(static_cast<std::size_t>(position), kept);
    // Only now, as title may view these bytes and was still being compared above.
    text_.release(old);
    observer_->entryChanged(position);
}

void TitleList::erase(int position) {
    observer_->beginRemove(position);
    const std::string_view old = (*this)[position];
    entries_.erase(static_cast<std::size_t>(position));
    text_.release(old);
    const bool wasSelected = selected_ == position;
    if (selected_ > position)
        --selected_;
    else if (wasSelected)
        selected_ = -1;
    observer_->endRemove();
    // Told after endRemove(), when the positions are settled; a selection that merely moved down
    // by one is not announced.
    if (wasSelected)
        observer_->selectionChanged(-1);
}

void TitleList::pairWith(int position, const char* line) {
    // Compares addresses, not text: the question is which record's line the entry views.
    if (entries_[static_cast<std::size_t>(position)] == line)
        return;
    const std::vector<int> same = positionsOf((*this)[position]);
    const auto at = std::find(same.begin(), same.end(), position);
    const auto own = std::find_if(same.begin(), same.end(), [&](int other) {
        return entries_[static_cast<std::size_t>(other)] == line;
    });
    if (at == same.end() || own == same.end())
        return;
    // The entries between move one place towards the record's own, so that the others keep
    // their order, which is that of their records.
    const int step = own < at ? 1 : -1;
    // With the title at 3, 4 and 7, position 3 and the line at 7: 7 takes 4's pointer, 4 takes
    // 3's, and 3 then gets line.
    for (auto k = own; k != at; k += step)
        entries_.set(static_cast<std::size_t>(*k), entries_[static_cast<std::size_t>(*(k + step))]);
    entries_.set(static_cast<std::size_t>(*at), line);
}

void TitleList::change(const std::vector<std::string_view>& gone,
                       const std::vector<std::string_view>& added) {
    // Marked rather than erased at once, so positions hold throughout and a title listed twice in
    // gone takes two different entries.
    std::vector<bool> leaving(entries_.size());
    for (const std::string_view title : gone) {
        const std::vector<int> positions = positionsOf(title);
        const auto staying = [&](int position) {
            return !leaving[static_cast<std::size_t>(position)];
        };
        auto own = std::find_if(positions.begin(), positions.end(), [&](int position) {
            return staying(position) &&
                   entries_[static_cast<std::size_t>(position)] == title.data();
        });
        // No unmarked entry views those very bytes, so the first unmarked one with equal text
        // goes; if there is none, that title is skipped.
        if (own == positions.end())
            own = std::find_if(positions.begin(), positions.end(), staying);
        if (own != positions.end())
            leaving[static_cast<std::size_t>(*own)] = true;
    }
    // Those that share a place go there in the order that adding them one by one would give.
    struct Arrival {
        // Counted in the list as it was before any entry leaves.
        std::size_t place;
        const char* title;
    };
    std::vector<Arrival> arrivals;
    arrivals.reserve(added.size());
    for (const std::string_view title : added)
        arrivals.push_back({placeFor(title), keep(title)});
    std::stable_sort(arrivals.begin(), arrivals.end(), [&](const Arrival& a, const Arrival& b) {
        if (a.place != b.place)
            return a.place < b.place;
        return collator_->compareQuickly(HeldTitle(a.title), HeldTitle(b.title)) < 0;
    });

    observer_->beginReset();
    ++resets_;
    HeldLines entries;
    entries.reserve(entries_.size() + arrivals.size());
    auto arrival = arrivals.begin();
    std::size_t position = 0;
    // Arrivals are sorted by place, so one iterator passes them once. With A, C, E, C gone and B,
    // D, F added at 1, 2, 3: A, B, then C is dropped, D, E, and F after the loop.
    const auto arriveAt = [&](std::size_t at) {
        for (; arrival != arrivals.end() && arrival->place == at; ++arrival)
            entries.push_back(arrival->title);
    };
    std::vector<std::string_view> left;
    entries_.forEach([&](const char* entry) {
        arriveAt(position);
        if (!leaving[position++])
            entries.push_back(entry);
        else
            left.push_back(HeldTitle(entry));
    });
    // Those placed past the last entry, which the loop never reaches.
    arriveAt(position);
    entries_.assign(std::move(entries));
    // Only after the new entries are in, since the old ones and the views in gone may point at
    // these bytes.
    for (const std::string_view title : left)
        text_.release(title);
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::clear() {
    observer_->beginReset();
    ++resets_;
    entries_.clear();
    text_.clear();
    inOrder_ = true;
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::select(int position) {
    // An outside position deselects, and the observer is told even if the selection is unchanged.
    selected_ = (position >= 0 && position < count()) ? position : -1;
    observer_->selectionChanged(selected_);
}

std::vector<int> TitleList::positionsOf(std::string_view title) const {
    // Equal titles collate equal, so in order they all lie in the run of titles that collate
    // equal to title: found by one search, then read on to its end.
    int begin = 0;
    int end = count();
    if (inOrder_) {
        for (std::size_t length = entries_.size(); length > 0;) {
            const std::size_t half = length / 2;
            // The mirror of placeFor(): equal entries send the search left, so begin ends on the
            // first of the run.
            if (collator_->compareQuickly((*this)[begin + static_cast<int>(half)], title) < 0) {
                begin += static_cast<int>(half) + 1;
                length -= half + 1;
            } else {
                length = half;
            }
        }
        end = begin;
        while (end < count() && collator_->compareQuickly((*this)[end], title) == 0)
            ++end;
    }
    std::vector<int> positions;
    for (int position = begin; position < end; ++position) {
        // The collator ignores case, so a run may hold both "Note" and "note"; only byte-equal
        // titles count. Out of order, this loop covers the whole list.
        if ((*this)[position] == title)
            positions.push_back(position);
    }
    return positions;
}
