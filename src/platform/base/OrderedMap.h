#pragma once
// A hash map that iterates in insertion order. Adding or erasing invalidates iterators and references, as in a
// vector; erasing is linear.

#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Text.h"

namespace vuror::platform {

template <class Key, class Mapped,
          class Hash = std::conditional_t<std::is_same_v<Key, std::string>, TextHash, std::hash<Key>>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    /// Null when the key is absent.
    Mapped* Find(Lookup key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(Lookup key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    bool Contains(Lookup key) const { return Find(key) != nullptr; }
    Mapped ValueOr(Lookup key, Mapped fallback = {}) const {
        const Mapped* found = Find(key);
        return found ? *found : fallback;
    }

    /// Adds the entry unless the key is present; tells whether it did.
    bool Add(Key key, Mapped value) {
        if (!index_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    /// A replaced entry keeps its place.
    Mapped& Set(Key key, Mapped value) {
        if (Mapped* found = Find(key)) return *found = std::move(value);
        Add(std::move(key), std::move(value));
        return entries_.back().second;
    }
    Mapped& operator[](Lookup key) {
        Mapped* found = Find(key);
        return found ? *found : Set(Key(key), Mapped{});
    }

    bool Erase(Lookup key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const size_t position = found->second;
        // The value dies last, when the map is whole again, in case its destructor looks at the map.
        [[maybe_unused]] Entry erased = std::move(entries_[position]);
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(position));
        for (auto& [other, at] : index_) at -= at > position ? 1 : 0;
        return true;
    }
    /// Erases the entries for which `matches(key, value)` holds.
    template <class Predicate>
    void EraseIf(Predicate matches) {
        std::vector<Entry> old = std::exchange(entries_, {});
        index_.clear();
        for (Entry& entry : old) {
            if (!matches(entry.first, entry.second)) Add(std::move(entry.first), std::move(entry.second));
        }
    }
    void clear() {
        index_.clear();
        std::exchange(entries_, {});
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        result.reserve(entries_.size());
        for (const Entry& entry : entries_) result.push_back(entry.first);
        return result;
    }
    std::vector<Mapped> values() const {
        std::vector<Mapped> result;
        result.reserve(entries_.size());
        for (const Entry& entry : entries_) result.push_back(entry.second);
        return result;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace vuror::platform
