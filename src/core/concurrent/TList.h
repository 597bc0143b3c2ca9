// A growable list that several threads may share. Every operation holds the list's lock for its own duration only.
// Callbacks run under that lock: one that calls back into the list fails with LockRecursionError.
// A bad index or count throws std::out_of_range and a missing callback std::invalid_argument, changing nothing.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <numeric>
#include <shared_mutex>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/concurrent/ReaderWriterLock.h"
#include "core/concurrent/SnapshotEnumerator.h"

namespace vuror {

// Keeps the items in one vector behind a reader-writer lock. Public methods take the lock and then
// call private helpers that take none, because a second acquisition by the same thread throws. For
// the same reason a public method that forwards to another, as Contains, IndexOf and RemoveAt do,
// must not lock first. Searches and copies share the lock, while changes, ForEach and TrueForAll
// hold it exclusively. A range-for walks a copy made when the loop starts, so its body may change
// the list.
template <class T>
class TList {
public:
    using Predicate = std::function<bool(const T&)>;
    /// Negative when the first item comes first, 0 when the two rank alike, else positive.
    using Comparison = std::function<int(const T&, const T&)>;
    using Enumerator = SnapshotEnumerator<TList, T>;

    TList() = default;
    // Needs no lock, as no other thread can know the list yet. A negative capacity is below the
    // count of 0 and throws.
    explicit TList(int capacity) { Reallocate(capacity); }
    explicit TList(std::vector<T> collection) : items_(std::move(collection)) {}

    void Add(T item) {
        std::unique_lock lock(lock_);
        items_.push_back(std::move(item));
    }

    void AddRange(const std::vector<T>& collection) {
        std::unique_lock lock(lock_);
        // The end is read under the same lock as the insert, so no other thread can move it in
        // between.
        InsertItems(size(), collection);
    }

    bool AddIfNotExist(T item) {
        std::unique_lock lock(lock_);
        // Search and append share one lock, so two threads adding equal items cannot both succeed.
        // The predicate refers to the item itself, so the search has to finish before the item is
        // moved away.
        if (First(0, size(), EqualTo(item)) >= 0) return false;
        items_.push_back(std::move(item));
        return true;
    }

    void Insert(int index, T item) {
        std::unique_lock lock(lock_);
        // An index equal to the count passes, and the item is then appended.
        CheckRange(index, 0);
        items_.insert(items_.begin() + index, std::move(item));
    }

    void InsertRange(int index, const std::vector<T>& collection) {
        std::unique_lock lock(lock_);
        InsertItems(index, collection);
    }

    // Takes out the first equal item; later duplicates stay.
    bool Remove(const T& item) {
        std::unique_lock lock(lock_);
        const int index = First(0, size(), EqualTo(item));
        if (index >= 0) items_.erase(items_.begin() + index);
        return index >= 0;
    }

    int RemoveAll(const Predicate& match) {
        std::unique_lock lock(lock_);
        Require(match);
        // Every item is judged before any moves, so a predicate that fails leaves no holes.
        std::vector<bool> doomed;
        for (const T& item : items_) doomed.push_back(match(item));
        int kept = 0;
        for (int i = 0; i < size(); ++i) {
            // Survivors swap forward in order and the doomed end up at the tail. With 2 doomed in
            // {1, 2, 3, 4}, the list becomes {1, 3, 2, 4}, then {1, 3, 4, 2}; the last item is cut
            // off and 1 is returned.
            if (!doomed[i]) std::iter_swap(items_.begin() + kept++, items_.begin() + i);
        }
        const int removed = size() - kept;
        items_.erase(items_.begin() + kept, items_.end());
        return removed;
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int count) {
        std::unique_lock lock(lock_);
        CheckRange(index, count);
        items_.erase(items_.begin() + index, items_.begin() + index + count);
    }

    void Clear() {
        std::unique_lock lock(lock_);
        items_.clear();
    }

    void Reverse() {
        std::unique_lock lock(lock_);
        std::reverse(items_.begin(), items_.end());
    }

    void Reverse(int index, int count) {
        std::unique_lock lock(lock_);
        CheckRange(index, count);
        std::reverse(items_.begin() + index, items_.begin() + index + count);
    }

    void Sort(const Comparison& comparison = DefaultOrder) {
        std::unique_lock lock(lock_);
        SortRange(0, size(), comparison);
    }

    void Sort(int index, int count, const Comparison& comparison = DefaultOrder) {
        std::unique_lock lock(lock_);
        SortRange(index, count, comparison);
    }

    void ForEach(const std::function<void(const T&)>& action) {
        std::unique_lock lock(lock_);
        Require(action);
        for (const T& item : items_) action(item);
    }

    // True for an empty list, though a missing callback still throws.
    bool TrueForAll(const Predicate& match) const {
        std::unique_lock lock(lock_);
        Require(match);
        return std::all_of(items_.begin(), items_.end(), match);
    }

    int Count() const {
        std::shared_lock lock(lock_);
        return size();
    }

    int Capacity() const {
        std::shared_lock lock(lock_);
        return static_cast<int>(items_.capacity());
    }

    void SetCapacity(int capacity) {
        std::unique_lock lock(lock_);
        Reallocate(capacity);
    }

    void TrimExcess() {
        std::unique_lock lock(lock_);
        items_.shrink_to_fit();
    }

    bool IsReadOnly() const { return false; }

    /// A live view: reads through it take no lock and see later changes.
    const std::vector<T>& AsReadOnly() const {
        std::shared_lock lock(lock_);
        return items_;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool Exists(const Predicate& match) const { return FindIndex(match) >= 0; }

    int IndexOf(const T& item, int index = 0) const { return FindIndex(index, EqualTo(item)); }
    int IndexOf(const T& item, int index, int count) const { return FindIndex(index, count, EqualTo(item)); }

    int FindIndex(const Predicate& match) const { return FindIndex(0, match); }

    int FindIndex(int startIndex, const Predicate& match) const {
        std::shared_lock lock(lock_);
        // Checked before the subtraction below, which a hugely negative start would overflow. A
        // start equal to the count is legal and finds nothing.
        CheckRange(startIndex, 0);
        return First(startIndex, size() - startIndex, match);
    }

    int FindIndex(int startIndex, int count, const Predicate& match) const {
        std::shared_lock lock(lock_);
        return First(startIndex, count, match);
    }

    /// The backward searches start at the given index and look at `count` items towards the front.
    int LastIndexOf(const T& item) const { return FindLastIndex(EqualTo(item)); }
    int LastIndexOf(const T& item, int index) const { return FindLastIndex(index, EqualTo(item)); }
    int LastIndexOf(const T& item, int index, int count) const { return FindLastIndex(index, count, EqualTo(item)); }

    int FindLastIndex(const Predicate& match) const {
        std::shared_lock lock(lock_);
        // An empty list passes -1 and 0 here, a pair that Last accepts as nothing to search.
        return Last(size() - 1, size(), match);
    }

    int FindLastIndex(int startIndex, const Predicate& match) const {
        std::shared_lock lock(lock_);
        // A start of 4 gives 5 items to look at, 4 down to 0. Capping the start at the count keeps
        // the + 1 from overflowing, and Last still rejects a start that is too large.
        return Last(startIndex, std::min(startIndex, size()) + 1, match);
    }

    int FindLastIndex(int startIndex, int count, const Predicate& match) const {
        std::shared_lock lock(lock_);
        return Last(startIndex, count, match);
    }

    T Find(const Predicate& match) const {
        std::shared_lock lock(lock_);
        // No match gives T{}, which looks the same as a stored default value; FindIndex tells the
        // two apart.
        return ItemOrDefault(First(0, size(), match));
    }

    T FindLast(const Predicate& match) const {
        std::shared_lock lock(lock_);
        return ItemOrDefault(Last(size() - 1, size(), match));
    }

    std::vector<T> FindAll(const Predicate& match) const {
        std::shared_lock lock(lock_);
        Require(match);
        std::vector<T> found;
        std::copy_if(items_.begin(), items_.end(), std::back_inserter(found), match);
        return found;
    }

    /// The item's index, or the bitwise complement of the place where it would be inserted.
    int BinarySearch(const T& item, const Comparison& comparison = DefaultOrder) const {
        std::shared_lock lock(lock_);
        return Bisect(0, size(), item, comparison);
    }

    int BinarySearch(int index, int count, const T& item, const Comparison& comparison = DefaultOrder) const {
        std::shared_lock lock(lock_);
        return Bisect(index, count, item, comparison);
    }

    template <class Converter>
    auto ConvertAll(Converter converter) const {
        std::shared_lock lock(lock_);
        std::vector<std::invoke_result_t<Converter, const T&>> converted;
        converted.reserve(items_.size());
        for (const T& item : items_) converted.push_back(converter(item));
        return converted;
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        std::shared_lock lock(lock_);
        // Checked before anything is copied, so a short array is left untouched. Three items at
        // index 3 of a five-item array fail, as 5 - 3 = 2 is less than 3.
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < size())
            throw std::out_of_range("the array is too short");
        std::copy(items_.begin(), items_.end(), array.begin() + arrayIndex);
    }

    std::vector<T> GetRange(int index, int count) const {
        std::shared_lock lock(lock_);
        CheckRange(index, count);
        return std::vector<T>(items_.begin() + index, items_.begin() + index + count);
    }

    std::vector<T> ToArray() const {
        std::shared_lock lock(lock_);
        return items_;
    }

    // Copies nothing until its first MoveNext, whereas begin() takes its copy at once.
    Enumerator GetEnumerator() const { return Enumerator(*this); }
    auto begin() const { return typename Enumerator::Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// Only marks the list: it keeps its items and goes on working.
    void Dispose() { disposed_ = true; }
    bool Disposed() const { return disposed_; }

private:
    // Uses nothing but <, so two items rank alike when neither is less than the other.
    static int DefaultOrder(const T& a, const T& b) {
        if (a < b) return -1;
        return b < a ? 1 : 0;
    }

    static Predicate EqualTo(const T& item) {
        // Holds a reference to the item, so the predicate must not outlive the call it is made
        // for.
        return [&item](const T& other) { return other == item; };
    }

    template <class Callback>
    static void Require(const Callback& callback) {
        if (!callback) throw std::invalid_argument("the callback is missing");
    }

    int size() const { return static_cast<int>(items_.size()); }
    T ItemOrDefault(int index) const { return index < 0 ? T{} : items_[index]; }

    void CheckRange(int index, int count) const {
        // Compares with the room left, since index + count could overflow. With 5 items, index 3
        // leaves room for 2, so a count of 3 throws. An index past the end leaves negative room,
        // so even a count of 0 throws.
        if (index < 0 || count < 0 || count > size() - index) throw std::out_of_range("the range is outside the list");
    }

    // The copy made for a self-insert has another address, so the inner call goes straight on to
    // insert.
    void InsertItems(int index, const std::vector<T>& collection) {
        CheckRange(index, 0);
        // The list's own view is a legal source, but a vector cannot insert from itself.
        if (&collection == &items_) return InsertItems(index, std::vector<T>(collection));
        items_.insert(items_.begin() + index, collection.begin(), collection.end());
    }

    // Moves the items into a fresh vector because reserve on the old one could not lower the
    // capacity. The room is reserved before any item moves, so a failed allocation leaves the list
    // whole.
    void Reallocate(int capacity) {
        if (capacity < size()) throw std::out_of_range("the capacity is below the count");
        std::vector<T> moved;
        moved.reserve(capacity);
        std::move(items_.begin(), items_.end(), std::back_inserter(moved));
        items_ = std::move(moved);
    }

    int First(int index, int count, const Predicate& match) const {
        Require(match);
        CheckRange(index, count);
        for (int i = index; i < index + count; ++i) {
            if (match(items_[i])) return i;
        }
        return -1;
    }

    int Last(int index, int count, const Predicate& match) const {
        Require(match);
        // An empty list has no valid start, so this one pair is let through before the range check
        // would throw.
        if (items_.empty() && index == -1 && count == 0) return -1;
        // The start must be an existing item here, unlike in forward searches, which may start at
        // the end.
        CheckRange(index, 1);
        // From start 2 at most three items, 2, 1 and 0, lie towards the front.
        if (count < 0 || count > index + 1) throw std::out_of_range("the range is outside the list");
        for (int i = index; i > index - count; --i) {
            if (match(items_[i])) return i;
        }
        return -1;
    }

    int Bisect(int index, int count, const T& item, const Comparison& comparison) const {
        Require(comparison);
        CheckRange(index, count);
        const auto last = items_.begin() + index + count;
        // The range must already be ordered by the same comparison. In {10, 20, 30}, 20 gives 1,
        // while 25 stops at 2 and gives ~2 = -3; applying ~ again yields the insertion index.
        // Among equal items the first is found. The index counts from the start of the list, even
        // for a partial range.
        const auto place = std::partition_point(items_.begin() + index, last,
                                                [&](const T& other) { return comparison(other, item) < 0; });
        const int found = static_cast<int>(place - items_.begin());
        return place != last && comparison(*place, item) == 0 ? found : ~found;
    }

    // Sorts positions first, so that a comparison that fails loses no item.
    void SortRange(int index, int count, const Comparison& comparison) {
        Require(comparison);
        CheckRange(index, count);
        std::vector<int> order(count);
        // These are positions in the whole list, hence the start at index. Sorting {30, 10, 20}
        // turns 0, 1, 2 into 1, 2, 0, and the stable sort keeps equal items in their old order.
        std::iota(order.begin(), order.end(), index);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return comparison(items_[a], items_[b]) < 0; });
        std::vector<T> sorted;
        sorted.reserve(count);
        // By now every comparison has been made, so a throwing callback can no longer strand items
        // that were moved out.
        for (int position : order) sorted.push_back(std::move(items_[position]));
        std::move(sorted.begin(), sorted.end(), items_.begin() + index);
    }

    // Mutable so that const reads can lock it. Its mutex also makes the list neither copyable nor
    // movable.
    mutable ReaderWriterLock lock_;
    std::vector<T> items_;
    // Atomic because Dispose and Disposed use it without the lock.
    std::atomic<bool> disposed_ = false;
};

}  // namespace vuror
