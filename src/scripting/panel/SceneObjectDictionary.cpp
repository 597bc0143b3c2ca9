/*
 * Adds warnings, errors and grouped look-ups to the plain dictionary.
 */
#include "scripting/panel/SceneObjectDictionary.h"

#include "platform/base/Log.h"

namespace vuror {

Handle<Object> SceneObjectDictionary::operator[](const std::string& key) const {
    if (!ContainsKey(key)) Log::Warning(key + " is not exist");
    // After the warning a missing key still gives a null handle.
    return getItem(key);
}

std::optional<ValueMap> SceneObjectDictionary::GetNeedItems(const ValueList& tblComp) const {
    if (tblComp.size() % 2 != 0) {
        Log::Error("number error");
        return std::nullopt;
    }
    ValueMap items;
    // {"icon", "Top/Icon"} stores the object at "Top/Icon" under "icon". A missing key gives a
    // null handle without a warning.
    for (size_t i = 0; i < tblComp.size(); i += 2) items.Set(tblComp[i].ToText(), getItem(tblComp[i + 1].ToText()));
    return items;
}

void GameObjectDictionary::Add(std::string key, Handle<SceneObject> value) {
    // Tested here because AddWhithoutException would ignore the duplicate silently.
    if (ContainsKey(key)) {
        Log::Error(key + " Already Exist");
        throw std::invalid_argument(key + " Already Exist");
    }
    AddWhithoutException(std::move(key), value);
}

}  // namespace vuror
