// A first-in first-out queue that several threads may share; see TList for the locking rules. Where both are locked,
// the queue's lock is taken before the list's.
#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <vector>

#include "core/concurrent/ReaderWriterLock.h"
#include "core/concurrent/SnapshotEnumerator.h"
#include "core/concurrent/TList.h"

namespace vuror {

template <class T>
class TQueue {
public:
    using Enumerator = SnapshotEnumerator<TQueue, T>;

    TQueue() = default;
    /// The storage grows block by block without moving its items, so there is nothing to set aside.
    explicit TQueue(int capacity) {
        if (capacity < 0) throw std::out_of_range("the capacity is negative");
    }
    explicit TQueue(const std::vector<T>& collection) : items_(collection.begin(), collection.end()) {}

    void Enqueue(T item) {
        std::unique_lock lock(lock_);
        items_.push_back(std::move(item));
    }

    /// Takes anything that a range-for can walk, a TList included. Items queued before the source fails stay queued.
    template <class Sequence>
    void EnqueueAll(const Sequence& sequence) {
        std::unique_lock lock(lock_);
        for (const auto& item : sequence) items_.push_back(item);
    }

    T Dequeue() {
        std::unique_lock lock(lock_);
        RequireItem();
        T head = std::move(items_.front());
        items_.pop_front();
        return head;
    }

    TList<T> DequeueAll() {
        std::unique_lock lock(lock_);
        std::vector<T> all(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
        items_.clear();
        return TList<T>(std::move(all));
    }

    T Peek() const {
        std::shared_lock lock(lock_);
        RequireItem();
        return items_.front();
    }

    void Clear() {
        std::unique_lock lock(lock_);
        items_.clear();
    }

    void TrimExcess() {
        std::unique_lock lock(lock_);
        items_.shrink_to_fit();
    }

    bool Contains(const T& item) const {
        std::shared_lock lock(lock_);
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    int Count() const {
        std::shared_lock lock(lock_);
        return static_cast<int>(items_.size());
    }

    std::vector<T> ToArray() const {
        std::shared_lock lock(lock_);
        return std::vector<T>(items_.begin(), items_.end());
    }

    /// The array's elements may be of any type that an item can be assigned to.
    template <class Array>
    void CopyTo(Array& array, int index) const {
        std::shared_lock lock(lock_);
        if (index < 0 || std::ssize(array) - index < std::ssize(items_))
            throw std::out_of_range("the array is too short");
        std::copy(items_.begin(), items_.end(), std::begin(array) + index);
    }

    bool IsSynchronized() const { return true; }
    /// For callers that want to group several operations among themselves; the queue never locks it.
    std::mutex& SyncRoot() const { return syncRoot_; }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    auto begin() const { return typename Enumerator::Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    void RequireItem() const {
        if (items_.empty()) throw std::logic_error("the queue is empty");
    }

    mutable ReaderWriterLock lock_;
    mutable std::mutex syncRoot_;
    std::deque<T> items_;
};

}  // namespace vuror
