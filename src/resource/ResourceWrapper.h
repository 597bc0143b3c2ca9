/*
 * Forwards its calls unchanged: loads go by path to the built-in resources, past the resource
 * table and its bundles, while cloning and destroying go to the platform or to CommonUtils.
 */
#pragma once
// Shortcuts to the built-in resources and to making and destroying objects.

#include <string_view>

#include "core/util/CommonUtils.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/scene/Template.h"

namespace vuror {

class ResourceWrapper {
public:
    template <class T = Asset>
    static AssetRef<T> Load(std::string_view path) {
        return BuiltinResources::Load<T>(path);
    }

    // Without the platform prefix the name would find this member itself and recurse.
    static Handle<SceneObject> Instantiate(const AssetRef<Template>& obj) { return platform::Instantiate(obj); }
    static Handle<SceneObject> Instantiate(Handle<SceneObject> obj) { return platform::Instantiate(obj); }
    static void Destroy(Handle<Object> obj) { CommonUtils::DestroyObject(obj); }
    static void Destroy(Handle<Object> obj, float t) { CommonUtils::DestroyObject(obj, t); }
    static void DestroyImmediate(Handle<Object> obj) { platform::DestroyImmediate(obj); }
};

}  // namespace vuror
