#pragma once
// Maps from text to objects, in insertion order. A panel's index is one, shared with the scripts.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ScriptHandles.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

template <class T>
class ObjectDictionary {
public:
    ObjectDictionary() = default;
    ObjectDictionary(std::string key, Handle<T> value) { AddWhithoutException(std::move(key), value); }

    /// An entry that is there stays.
    void AddWhithoutException(std::string key, Handle<T> value) { entries_.Add(std::move(key), value); }
    /// Throws std::out_of_range for a key that is not there.
    void Replace(const std::string& key, Handle<T> value) {
        if (!ContainsKey(key)) throw std::out_of_range(key + " Not Exist");
        entries_.Set(key, value);
    }
    void Remove(std::string_view key) { entries_.Erase(key); }

    Handle<T> getItem(std::string_view key) const { return entries_.ValueOr(key); }
    bool ContainsKey(std::string_view key) const { return entries_.Contains(key); }
    /// -1 when it is not there.
    int IndexOf(std::string_view key) const {
        const auto found = std::ranges::find(entries_, key, [](const auto& entry) -> auto& { return entry.first; });
        return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
    }
    std::vector<std::string> keys() const { return entries_.keys(); }
    std::vector<Handle<T>> values() const { return entries_.values(); }

private:
    OrderedMap<std::string, Handle<T>> entries_;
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
