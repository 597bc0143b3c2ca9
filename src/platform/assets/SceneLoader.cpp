/*
 * Finds a scene by its file name, reads it as a Template and hands it to Scene to replace the
 * current one. The three entry points share ReadScene and differ in when they read and when the
 * new scene is put in place.
 */
#include "platform/assets/SceneLoader.h"

#include "platform/assets/BuiltinResources.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/ContentPath.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace vuror::platform {
namespace {

AssetRef<Template> ReadScene(std::string_view name) {
    const std::string fileName = ToLower(name) + std::string(kSceneExtension);
    for (Handle<Bundle> bundle : Bundle::AllOpen()) {
        // The first bundle that has the name decides: if its scene fails to load, the result is
        // null and no later bundle is tried. The extension in "town.scene" keeps a "Town.glb" from
        // matching.
        if (bundle->Contains(fileName)) return bundle->Load<Template>(fileName);
    }
    for (const std::string& path : BuiltinResources::Paths()) {
        if (ToLower(content_path::FileName(path)) == fileName) return BuiltinResources::Load<Template>(path);
    }
    Log::Error("Cannot load the scene {}: it is neither in an open bundle nor built in", name);
    return nullptr;
}

}  // namespace

bool SceneLoader::Load(std::string_view name) {
    const AssetRef<Template> scene = ReadScene(name);
    if (scene) Scene::ReplaceAtFrameEnd(scene->name(), scene);
    return static_cast<bool>(scene);
}

bool SceneLoader::LoadNow(std::string_view name) {
    const AssetRef<Template> scene = ReadScene(name);
    if (scene) Scene::Replace(scene->name(), scene);
    return static_cast<bool>(scene);
}

std::shared_ptr<LoadRequest> SceneLoader::LoadAsync(std::string name) {
    auto request = std::make_shared<LoadRequest>();
    LoadQueue::Add([request, name = std::move(name)] {
        const AssetRef<Template> scene = ReadScene(name);
        // A failed read finishes the request at once, since no replacement will follow to do it.
        if (!scene) return request->Finish();
        Scene::ReplaceAtFrameEnd(scene->name(), scene, [request] { request->Finish(); });
    });
    return request;
}

}  // namespace vuror::platform
