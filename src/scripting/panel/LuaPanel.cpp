/*
 * Walks the hierarchy below the panel and enters each object that its name does not exclude,
 * together with its known widgets. KeyPart and IsIndexed hold the rules for names. The index is
 * built on first use and replaced as a whole by LoadAllObjects. GetSceneObjectPath goes the other
 * way, from an object up to the panel, and builds its text with the same KeyPart.
 */
#include "scripting/panel/LuaPanel.h"

#include "core/log/ClientLogger.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

// By name, because the last three belong to a higher layer.
constexpr std::string_view kWidgetClasses[] = {
    "UI.Panel",      "UI.Label",           "UI.GridLayout",    "UI.TextureWidget", "UI.Button",
    "UI.Sprite",     "UI.TextInput",       "UI.TableLayout",   "UI.Slider",        "UI.Toggle",
    "UI.ScrollView", "UIBetterScrollView", "UIBetterGridView", "UISimpleWrapGrid"};
constexpr std::string_view kKeptMark = "!~";

std::string KeyPart(const std::string& name) {
    // "!~Icon:left" gives "Icon", while "!Icon" keeps its mark. Without a colon, find returns npos
    // and the whole name is taken.
    const std::string key = name.substr(0, name.find(':'));
    return key.starts_with(kKeptMark) ? key.substr(kKeptMark.size()) : key;
}

bool IsIndexed(const std::string& name) {
    return !name.starts_with('!') || name.starts_with(kKeptMark);
}

/// A child's path below its parent's, which is empty for the panel itself. A name that is all comment still adds its
/// separator, so that it cannot take its parent's place.
std::string ChildPath(const std::string& parentPath, const std::string& keyPart) {
    // "Top" and "Icon" give "Top/Icon".
    return parentPath.empty() ? keyPart : parentPath + LuaPanel::splitChar + keyPart;
}

void AddComponentRefs(const SceneObject& go, const std::string& path, SceneObjectDictionary& list) {
    for (std::string_view className : kWidgetClasses) {
        // A class that is not registered is passed over. The key ends in the name that the found
        // widget's type reports, not in the text of the list.
        const TypeInfo* kind = TypeRegistry::Instance().Find(className);
        if (const Handle<Component> widget = kind ? go.GetComponent(*kind) : nullptr) {
            list.Add(path + ":" + widget->type().name, widget);
        }
    }
}

}  // namespace

const std::shared_ptr<SceneObjectDictionary>& LuaPanel::sceneObjects() {
    // Later calls reuse the index as it was built; objects that joined the panel since then are
    // not picked up here.
    if (!sceneObjects_) LoadAllObjects();
    return sceneObjects_;
}

void LuaPanel::LoadAllObjects() {
    sceneObjects_ = std::make_shared<SceneObjectDictionary>();
    SetSceneObject(object(), "", *sceneObjects_);
}

void LuaPanel::SetSceneObject(const SceneObject& go, const std::string& path, SceneObjectDictionary& god,
                              SceneObjectDictionary* notCached) {
    for (Handle<Transform> transform : go.transform().children()) {
        const SceneObject& child = transform->object();
        const std::string childPath = ChildPath(path, KeyPart(child.name()));
        // Runs before the name is tested, so "Icon" below "!Box" is still entered, as "!Box/Icon".
        SetSceneObject(child, childPath, god, notCached);
        if (IsIndexed(child.name())) {
            try {
                // Add keeps an entry that is there: of two siblings with the same path, the first
                // stays.
                god.Add(childPath, child);
                AddComponentRefs(child, childPath, god);
            } catch (const std::exception& failure) {
                // Caught for each child, so that one failure does not cost its siblings their
                // entries.
                ClientLogger::Error(std::string("SetSceneObject Error : ") + failure.what());
            }
        } else if (notCached) {
            notCached->Add(childPath, child);
        }
    }
}

std::string LuaPanel::GetSceneObjectPath(const SceneObject& go, std::string childPath) const {
    if (&go == &object()) return childPath;
    const std::string path = childPath.empty() ? KeyPart(go.name()) : KeyPart(go.name()) + splitChar + childPath;
    // Running out of parents means that the panel was not met, so the path gathered so far is
    // dropped.
    return go.parent() ? GetSceneObjectPath(*go.parent(), path) : "";
}

}  // namespace vuror
