/*
 * Keeps a list of title views in display order, their bytes held through text_, and reports
 * changes to one observer. Changes to the entries are bracketed by begin and end calls, except a
 * rename, which is reported once done. The selection follows its entry as others come and go. A
 * rename may break the collation order, and inOrder_ then makes exact lookups scan the whole list
 * instead of searching it.
 */
#include "TitleList.h"

#include "TitleOrder.h"

#include <algorithm>

TitleList::TitleList(std::unique_ptr<Collator> collator) : collator_(std::move(collator)) {}

void TitleList::setObserver(TitleListObserver* observer) {
    // Null brings back the do-nothing observer, so the other methods call observer_ without a
    // test. The list doesn't own the observer, which must stay alive while it is set.
    observer_ = observer ? observer : &nobody_;
}

int TitleList::add(std::string_view title) {
    // A binary search for the first entry that sorts after title: the sorted place while the list
    // is in order, and a place all the same once renames have left it out of order, where a
    // standard algorithm's result would be undefined.
    std::size_t first = 0;
    for (std::size_t length = entries_.size(); length > 0;) {
        const std::size_t half = length / 2;
        if (collator_->compare(title, entries_[first + half]) < 0) {
            length = half;
        } else {
            // An equal entry also sends the search right: adding C to A, C, C, E probes index 2,
            // then 3, and gives place 3.
            first += half + 1;
            length -= half + 1;
        }
    }
    const auto place = entries_.begin() + static_cast<std::ptrdiff_t>(first);
    const int position = static_cast<int>(first);
    observer_->beginInsert(position);
    entries_.insert(place, text_.keep(title));
    // The same title stays selected under a new number, so no selectionChanged is sent. With no
    // selection, -1 is below any position.
    if (selected_ >= position)
        ++selected_;
    observer_->endInsert();
    return position;
}

void TitleList::assign(std::vector<std::string_view> titles, std::shared_ptr<const char[]> block) {
    assignInOrder(InCollationOrder(std::move(titles), *collator_), std::move(block));
}

// The order is taken on trust: titles out of order would make positionsOf miss entries, as
// inOrder_ is set without a check.
void TitleList::assignInOrder(std::vector<std::string_view> titles,
                              std::shared_ptr<const char[]> block) {
    observer_->beginReset();
    entries_ = std::move(titles);
    text_.clear();
    text_.share(std::move(block));
    inOrder_ = true;
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::rename(int position, std::string_view title) {
    // Comparing with the two neighbours is enough while the rest is in order. Once false, the flag
    // stays so until the list is replaced or cleared, even if a later rename repairs the order.
    if (inOrder_) {
        const bool afterPrevious =
            position == 0 || collator_->compare(entries_[position - 1], title) <= 0;
        const bool beforeNext =
            position + 1 >= count() || collator_->compare(title, entries_[position + 1]) <= 0;
        inOrder_ = afterPrevious && beforeNext;
    }
    entries_[position] = text_.keep(title);
    observer_->entryChanged(position);
}

void TitleList::erase(int position) {
    observer_->beginRemove(position);
    entries_.erase(entries_.begin() + position);
    // Noted before selected_ is adjusted: with 5 selected, erasing 4 makes selected_ 4, which
    // would then look like the erased entry.
    const bool wasSelected = selected_ == position;
    if (selected_ > position)
        --selected_;
    else if (wasSelected)
        selected_ = -1;
    observer_->endRemove();
    if (wasSelected)
        observer_->selectionChanged(-1);
}

void TitleList::clear() {
    observer_->beginReset();
    entries_ = {};
    text_.clear();
    inOrder_ = true;
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::select(int position) {
    selected_ = (position >= 0 && position < count()) ? position : -1;
    observer_->selectionChanged(selected_);
}

std::vector<int> TitleList::positionsOf(std::string_view title) const {
    // Equal titles collate equal, so in order they all lie in the run of titles that collate
    // equal to title.
    int begin = 0;
    int end = count();
    if (inOrder_) {
        auto less = [&](std::string_view a, std::string_view b) {
            return collator_->compare(a, b) < 0;
        };
        const auto range = std::equal_range(entries_.begin(), entries_.end(), title, less);
        begin = static_cast<int>(range.first - entries_.begin());
        end = static_cast<int>(range.second - entries_.begin());
    }
    std::vector<int> positions;
    for (int position = begin; position < end; ++position) {
        // The collator may rank different titles as equal, so each candidate is still compared
        // exactly.
        if (entries_[position] == title)
            positions.push_back(position);
    }
    return positions;
}
