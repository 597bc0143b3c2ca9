/*
 * Registers the scene's classes, enums and static functions with the type registry, under the
 * names by which scripts reach them. `RegisterSceneTypes` is the entry: base types first, then
 * objects and components, transforms, and last the scene and layers. Where a script names a class,
 * the value passes through `ClassOf` to a function that takes a `TypeInfo`, not to the C++
 * templates. A braced list after a method holds defaults for its last parameters, so `SetParent`
 * with one argument keeps the world pose.
 */
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace vuror::platform {
namespace {

/// Scripts name a class by its type object or by its name.
const TypeInfo& ClassOf(const Value& type) {
    if (!type.isText()) return type.typeObject();
    const TypeInfo* found = TypeRegistry::Instance().Find(type.text());
    // An unknown name throws, while a known class that the object lacks makes `GetComponent`
    // return a null handle, so a script can tell the two apart.
    if (!found) throw ConversionError("there is no class \"" + type.text() + "\"");
    return *found;
}

Search SearchOf(bool includeInactive) {
    return includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
}

SceneObject& ObjectOf(SceneObject& object) {
    return object;
}

// With the overload above, this lets one set of lambdas serve both types. A component asks the
// object it sits on, so its `GetComponent` can also find the component itself.
SceneObject& ObjectOf(Component& component) {
    return component.object();
}

/// What scripts may ask of an object and, alike, of any of its components.
template <class T>
void AddObjectQueries(ClassBuilder<T> builder) {
    // The return type is spelled out because a lambda without one would return by value, not the
    // object's own transform.
    builder.Property("transform", [](T& self) -> Transform& { return self.transform(); })
        .Method("GetComponent", [](T& self, const Value& type) { return ObjectOf(self).GetComponent(ClassOf(type)); })
        .Method("GetComponents", [](T& self, const Value& type) { return ObjectOf(self).GetComponents(ClassOf(type)); })
        .Method("GetComponentInParent",
                [](T& self, const Value& type) { return ObjectOf(self).GetComponentInParent(ClassOf(type)); })
        .Method("GetComponentInChildren",
                [](T& self, const Value& type, bool includeInactive) {
                    // The starting object is searched even if it is inactive and the flag is
                    // false; the flag only decides about those below it.
                    return ObjectOf(self).GetComponentInChildren(ClassOf(type), SearchOf(includeInactive));
                },
                {false})
        .Method("GetComponentsInChildren",
                [](T& self, const Value& type, bool includeInactive) {
                    return ObjectOf(self).GetComponentsInChildren(ClassOf(type), SearchOf(includeInactive));
                },
                {false})
        .VisibleToScripts();
}

void RegisterObjects(TypeRegistry& types) {
    // One script method covers both C++ overloads: without a delay it calls the delayed one with 0
    // seconds.
    types.Extend<Object>().StaticMethod("Destroy", [](Handle<Object> object, float delay) { Destroy(object, delay); },
                                        {0});
    // `AddObjectQueries` takes the finished chain and ends it with `VisibleToScripts`, so neither
    // this chain nor the next calls it.
    AddObjectQueries(types.Class<Component, Object>("Engine.Component")
                         .Field("enabled", &Component::enabled, &Component::SetEnabled)
                         .Property("object", &Component::object)
                         .Property("isActiveAndEnabled", &Component::isActiveAndEnabled));
    // `activeSelf` gets only a getter; scripts change it through `SetActive`, which also runs the
    // hooks. `AddComponent` resolves its class first: an unknown name throws, whereas a known
    // class that is no component gives null and an error line.
    AddObjectQueries(
        types.Class<SceneObject, Object>("Engine.SceneObject")
            .Factory(&SceneObject::Create, {nullptr})
            .Property("tag", &SceneObject::tag, &SceneObject::SetTag)
            .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
            .Property("path", &SceneObject::path)
            .Property("parent", &SceneObject::parent)
            .Property("activeSelf", &SceneObject::activeSelf)
            .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
            .Method("SetActive", &SceneObject::SetActive)
            .Method("SetLayerOfTree", &SceneObject::SetLayerOfTree)
            .Method("Find", &SceneObject::Find)
            .Method("CallByName", &SceneObject::CallByName, {nullptr})
            .Method("AddComponent",
                    [](SceneObject& self, const Value& type) { return self.AddComponent(ClassOf(type)); })
            .StaticMethod("Instantiate",
                          [](SceneObject& source, Handle<Transform> parent) { return Instantiate(source, parent); },
                          {nullptr})
            .StaticMethod("Instantiate",
                          [](SceneObject& source, Vec3 position, Quat rotation, Handle<Transform> parent) {
                              // The two `Instantiate` entries differ in their parameters: one or
                              // two arguments fit the first, three or four this one.
                              return Instantiate(source, position, rotation, parent);
                          },
                          {nullptr}));
    types.Class<Behaviour, Component>("Engine.Behaviour")
        .Method("StopAllRoutines", &Behaviour::StopAllRoutines)
        .VisibleToScripts();
    types.Class<Template, Asset>("Engine.Template").Property("root", &Template::root).VisibleToScripts();
}

void RegisterTransform(TypeRegistry& types) {
    types.Enum<Space>("Engine.Space", {{"Local", Space::Local}, {"World", Space::World}}).VisibleToScripts();
    types.Enum<Keep>("Engine.Keep", {{"WorldPose", Keep::WorldPose}, {"LocalPose", Keep::LocalPose}})
        .VisibleToScripts();
    // `forward` can be set, while `right` and `up` can only be read. An omitted `Space` means
    // `Local`.
    types.Class<Transform, Component>("Engine.Transform")
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("forward", &Transform::forward, &Transform::SetForward)
        .Property("right", &Transform::right)
        .Property("up", &Transform::up)
        .Property("parent", &Transform::parent)
        .Property("childCount", &Transform::childCount)
        .Property("children", &Transform::children)
        .Property("siblingIndex", &Transform::siblingIndex, &Transform::SetSiblingIndex)
        .Method("SetParent", &Transform::SetParent, {Keep::WorldPose})
        .Method("Find", &Transform::Find)
        .Method("ResetLocalPose", &Transform::ResetLocalPose)
        .Method("Translate", &Transform::Translate, {Space::Local})
        .Method("Rotate", &Transform::Rotate, {Space::Local})
        .Method("RotateAround", &Transform::RotateAround)
        .Method("LookAt", &Transform::LookAt, {kUp})
        .Method("PointToWorld", &Transform::PointToWorld)
        .Method("PointToLocal", &Transform::PointToLocal)
        .VisibleToScripts();
}

}  // namespace

void RegisterSceneTypes(TypeRegistry& types) {
    // The order matters: `RegisterObjects` extends `Object` and declares `Component`, which
    // `RegisterTransform` then names as a base.
    RegisterBaseTypes(types);
    RegisterObjects(types);
    RegisterTransform(types);
    // Only static members are registered, so scripts need no instance. An unknown class name given
    // to `FindAll` throws in `ClassOf`, before the search starts.
    types.Class<Scene>("Engine.Scene")
        .StaticProperty("name", &Scene::name)
        .StaticMethod("Find", &Scene::Find)
        .StaticMethod("FindWithTag", &Scene::FindWithTag)
        .StaticMethod("FindAllWithTag", &Scene::FindAllWithTag)
        .StaticMethod("FindAll", [](const Value& type) { return Scene::FindAll(ClassOf(type)); })
        .StaticMethod("KeepAcrossLoads", &Scene::KeepAcrossLoads)
        .VisibleToScripts();
    // The lambda gives scripts `Mask` for one layer name per call.
    types.Class<Layers>("Engine.Layers")
        .StaticMethod("Find", &Layers::Find)
        .StaticMethod("Name", &Layers::Name)
        .StaticMethod("Mask", [](std::string_view name) { return Layers::Mask(name); })
        .VisibleToScripts();
}

}  // namespace vuror::platform
