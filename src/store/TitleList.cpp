#include "TitleList.h"

#include <algorithm>
#include <numeric>

TitleList::TitleList(std::unique_ptr<Collator> collator) : collator_(std::move(collator)) {}

void TitleList::setObserver(TitleListObserver* observer) {
    observer_ = observer ? observer : &nobody_;
}

int TitleList::add(std::string_view title) {
    // Binary search for the first entry that sorts after title.
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (collator_->compare(entries_[mid], title) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    observer_->beginInsert(low);
    entries_.emplace(entries_.begin() + low, title);
    if (selected_ >= low)
        ++selected_;
    observer_->endInsert();
    return low;
}

void TitleList::assign(std::vector<std::string> titles) {
    std::vector<std::string> keys;
    keys.reserve(titles.size());
    for (const std::string& title : titles)
        keys.push_back(collator_->sortKey(title));
    std::vector<std::size_t> order(titles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    keys.clear();
    keys.shrink_to_fit();

    std::vector<std::string> sorted;
    sorted.reserve(titles.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(titles[i]));

    observer_->beginReset();
    entries_ = std::move(sorted);
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::rename(int position, std::string_view title) {
    entries_[position].assign(title);
    observer_->entryChanged(position);
}

void TitleList::erase(int position) {
    observer_->beginRemove(position);
    entries_.erase(entries_.begin() + position);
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
    entries_.clear();
    selected_ = -1;
    observer_->endReset();
    observer_->selectionChanged(-1);
}

void TitleList::select(int position) {
    selected_ = (position >= 0 && position < count()) ? position : -1;
    observer_->selectionChanged(selected_);
}
