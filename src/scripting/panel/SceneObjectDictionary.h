#pragma once
// Maps from text to objects, in insertion order. A panel's index is one, shared with the scripts.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ScriptHandles.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

/// Two parallel arrays, which the scripts may also replace. A look-up reads only as far as the shorter of the two, so
/// a key without a value is not there.
template <class T>
class ObjectDictionary {
public:
    ObjectDictionary() = default;
    ObjectDictionary(std::string key, Handle<T> value) { AddWhithoutException(std::move(key), value); }

    /// An entry that is there stays.
    void AddWhithoutException(std::string key, Handle<T> value) {
        if (ContainsKey(key)) return;
        // Keys that the scripts left without a value get none, values without a key are dropped: the new pair stays
        // a pair. A key without a value was not there and takes this one, so that no key is listed twice.
        values_.resize(keys_.size());
        if (const auto unpaired = std::ranges::find(keys_, key); unpaired != keys_.end()) {
            values_[static_cast<size_t>(unpaired - keys_.begin())] = value;
            return;
        }
        keys_.push_back(std::move(key));
        values_.push_back(value);
    }
    /// Throws std::out_of_range for a key that is not there.
    void Replace(const std::string& key, Handle<T> value) {
        const int index = IndexOf(key);
        if (index < 0) throw std::out_of_range(key + " Not Exist");
        values_[static_cast<size_t>(index)] = value;
    }
    void Remove(std::string_view key) {
        const int index = IndexOf(key);
        if (index < 0) return;
        keys_.erase(keys_.begin() + index);
        values_.erase(values_.begin() + index);
    }

    Handle<T> getItem(std::string_view key) const {
        const int index = IndexOf(key);
        return index < 0 ? Handle<T>() : values_[static_cast<size_t>(index)];
    }
    bool ContainsKey(std::string_view key) const { return IndexOf(key) != -1; }
    /// -1 when it is not there.
    int IndexOf(std::string_view key) const {
        const auto end = keys_.begin() + static_cast<std::ptrdiff_t>(PairCount());
        const auto found = std::find(keys_.begin(), end, key);
        return found == end ? -1 : static_cast<int>(found - keys_.begin());
    }

    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<Handle<T>>& values() const { return values_; }
    void SetKeys(std::vector<std::string> keys) { keys_ = std::move(keys); }
    void SetValues(std::vector<Handle<T>> values) { values_ = std::move(values); }
    /// One element of an array, as the scripts may write it. The index must be in the array.
    void SetKeyAt(size_t index, std::string key) { keys_.at(index) = std::move(key); }
    void SetValueAt(size_t index, Handle<T> value) { values_.at(index) = value; }

private:
    size_t PairCount() const { return std::min(keys_.size(), values_.size()); }

    std::vector<std::string> keys_;
    std::vector<Handle<T>> values_;
};

class SceneObjectDictionary : public ObjectDictionary<Object> {
public:
    using ObjectDictionary::ObjectDictionary;

    void Add(std::string key, Handle<Object> value) { AddWhithoutException(std::move(key), value); }
    /// Like `getItem`, but it warns of a missing key.
    Handle<Object> operator[](const std::string& key) const;
    /// From {alias, key, alias, key, ...} to the objects by alias. Nothing, with an error line, for an odd length.
    std::optional<ValueMap> GetNeedItems(const ValueList& tblComp) const;
};

class GameObjectDictionary : public ObjectDictionary<SceneObject> {
public:
    using ObjectDictionary::ObjectDictionary;

    /// Logs, and throws std::invalid_argument, for a key that is there.
    void Add(std::string key, Handle<SceneObject> value);
    Handle<SceneObject> operator[](std::string_view key) const { return getItem(key); }
};

}  // namespace vuror
