#pragma once
// The one scene: it owns every object that is not part of a template.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class Template;

class Scene {
public:
    /// The name of the scene last loaded.
    static const std::string& name();

    static std::vector<Handle<SceneObject>> Roots();
    /// Depth first, parents first.
    static std::vector<Handle<SceneObject>> Objects(Search search = Search::ActiveOnly);
    /// The first active object of that name anywhere. With "/" it is a path down from such an object; with a leading
    /// "/", down from a root.
    static Handle<SceneObject> Find(std::string_view nameOrPath);
    static Handle<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);

    /// The components of that class on active objects.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        return SceneObject::Typed<T>(FindAll(SceneObject::Filter::Of<T>()));
    }
    template <class T>
    static Handle<T> FindFirst() {
        const std::vector<Handle<T>> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    static std::vector<Handle<Component>> FindAll(const TypeInfo& type);

    /// Lets the object's root, with all below it, survive scene loads.
    static void KeepAcrossLoads(SceneObject& object);

    /// Replaces the scene now: destroys the roots that do not survive, then clones the children of the content's root
    /// as the new roots. The content may be null, for an empty scene.
    static void Replace(std::string name, const AssetRef<Template>& content);
    /// The same at the end of this frame, after the deferred destruction; then calls `done`.
    static void ReplaceAtFrameEnd(std::string name, AssetRef<Template> content, Callback done = nullptr);
    /// Raised between the old scene's destruction and the new one's creation, for state that belongs to a scene.
    static Event<>& cleared();

    /// Runs the quit hooks.
    static void NotifyQuit();
    /// Destroys everything, survivors included.
    static void DestroyAll();
    /// Live objects, templates' included.
    static size_t objectCount();

private:
    friend class FrameLoop;
    friend class SceneObject;
    friend class Transform;
    friend void Destroy(Handle<Object> object, float delay);
    struct State;

    static std::vector<Handle<Component>> FindAll(SceneObject::Filter filter);
    static std::vector<Transform*>& rootList();
    static void CountObjects(int change);
    static void DestroyLater(Handle<Object> object, float delay);
    /// The deferred destruction, then a pending load.
    static void EndFrame();
};

/// `SceneObject`, `Component`, `Behaviour`, `Transform`, `Template`, `Scene` and `Layers`, after the base types.
void RegisterSceneTypes(class TypeRegistry& types);

}  // namespace vuror::platform
