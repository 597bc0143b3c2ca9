// Walks a copy of a TList or TQueue, taken at the first step, so that no lock is held between steps. The container
// must live until that step.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vuror {

template <class Container, class T>
class SnapshotEnumerator {
public:
    explicit SnapshotEnumerator(const Container& source) : source_(&source) {}

    bool MoveNext() {
        if (source_) snapshot_ = std::exchange(source_, nullptr)->ToArray();
        if (next_ >= snapshot_.size()) return false;
        current_ = std::move(snapshot_[next_++]);
        return true;
    }

    const T& Current() const { return current_; }

    [[noreturn]] void Reset() { throw std::logic_error("a snapshot enumerator cannot be reset"); }

    void Dispose() {
        source_ = nullptr;
        snapshot_.clear();
    }

    /// What a range-for over the container uses.
    class Iterator;

private:
    const Container* source_;  // Null once the snapshot has been taken.
    std::vector<T> snapshot_;
    std::size_t next_ = 0;
    T current_{};
};

template <class Container, class T>
class SnapshotEnumerator<Container, T>::Iterator {
public:
    explicit Iterator(const Container& source) : enumerator_(source) { ++*this; }

    const T& operator*() const { return enumerator_.Current(); }
    bool operator==(std::default_sentinel_t) const { return ended_; }
    Iterator& operator++() {
        ended_ = !enumerator_.MoveNext();
        return *this;
    }

private:
    SnapshotEnumerator enumerator_;
    bool ended_ = false;
};

}  // namespace vuror
