#include "scripting/panel/LuaPanel.h"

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
    const std::string key = name.substr(0, name.find(':'));
    return key.starts_with(kKeptMark) ? key.substr(kKeptMark.size()) : key;
}

bool IsIndexed(const std::string& name) {
    return !name.starts_with('!') || name.starts_with(kKeptMark);
}

std::string JoinPath(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + LuaPanel::splitChar + second;
}

void AddComponentRefs(const SceneObject& go, const std::string& path, SceneObjectDictionary& list) {
    for (std::string_view className : kWidgetClasses) {
        const TypeInfo* kind = TypeRegistry::Instance().Find(className);
        if (const Handle<Component> widget = kind ? go.GetComponent(*kind) : nullptr) {
            list.Add(path + ":" + widget->type().name, widget);
        }
    }
}

}  // namespace

const std::shared_ptr<SceneObjectDictionary>& LuaPanel::sceneObjects() {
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
        const std::string childPath = JoinPath(path, KeyPart(child.name()));
        SetSceneObject(child, childPath, god, notCached);
        if (IsIndexed(child.name())) {
            god.Add(childPath, child);
            AddComponentRefs(child, childPath, god);
        } else if (notCached) {
            notCached->Add(childPath, child);
        }
    }
}

std::string LuaPanel::GetSceneObjectPath(const SceneObject& go, std::string childPath) const {
    if (&go == &object()) return childPath;
    return go.parent() ? GetSceneObjectPath(*go.parent(), JoinPath(KeyPart(go.name()), childPath)) : "";
}

}  // namespace vuror
