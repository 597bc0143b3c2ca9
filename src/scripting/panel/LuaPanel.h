#pragma once
// Indexes the objects below a scripted panel by their paths, and their widgets as "path:Class", so that its script
// finds them. It sits on the panel's root.
//
// In a name, text after ":" is a comment. A name that starts with "!" is left out of the index, though what is below it
// is not; "!~" keeps it in, without the two marks.

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "scripting/panel/SceneObjectDictionary.h"

namespace vuror::platform {
class ScriptState;
}

namespace vuror {

class LuaPanel : public Behaviour {
public:
    static constexpr char splitChar = '/';

    // The hooks of the script host and the panel loader, for subclasses.
    virtual void LoadScript(ScriptState& /*state*/) {}
    virtual void InitScript() {}
    virtual void OnUnload() {}

    void Show(bool isShow) { object().SetActive(isShow); }

    /// Built when it is first asked for.
    const std::shared_ptr<SceneObjectDictionary>& sceneObjects();
    /// Builds a new index; whoever holds the old one keeps it.
    void LoadAllObjects();
    /// Indexes what is below `go`. The objects left out go to `notCached`, when it is given.
    static void SetSceneObject(const SceneObject& go, const std::string& path, SceneObjectDictionary& god,
                               SceneObjectDictionary* notCached = nullptr);
    /// The index path of an object, followed by `childPath`. Empty for an object that is not below the panel.
    std::string GetSceneObjectPath(const SceneObject& go, std::string childPath = {}) const;

    /// Each object before what is below it.
    template <class T>
    static void CollectAtlasInChildren(const Transform& tf, std::vector<Handle<T>>& list) {
        std::ranges::copy(tf.object().GetComponentsInChildren<T>(Search::IncludeInactive), back_inserter(list));
    }
    template <class T>
    static void CollectAtlasAndFonts(const Transform& tf, std::vector<Handle<T>>& list) {
        CollectAtlasInChildren(tf, list);
    }

    std::string luaModelName;

private:
    std::shared_ptr<SceneObjectDictionary> sceneObjects_;
};

}  // namespace vuror
