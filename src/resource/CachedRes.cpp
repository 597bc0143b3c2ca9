/*
 * Loads built-in resources by path and keeps them in process-wide maps, one for each kind of
 * getter. The generic getters share one load-or-throw step and narrow the class afterwards; UI
 * templates are loaded with their class, and units bypass the maps.
 */
#include "resource/CachedRes.h"

#include "core/NotFoundException.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Texture.h"
#include "resource/ResourceWrapper.h"

namespace vuror {
namespace {

/// The class belongs to a higher layer, so it is reached by name.
constexpr std::string_view kSelfDestruction = "DestroySpellTimed";

using Cache = OrderedMap<std::string, AssetRef<Asset>>;

// The maps are separate, so a path asked for through two getters is loaded and held once in each.
struct Caches {
    Cache res;
    Cache textures;
    Cache audios;
    Cache spellsPrefabs;
    OrderedMap<std::string, AssetRef<Template>> uiTemps;
};

AssetRef<Asset> LoadThrough(Cache& cache, const std::string& path) {
    if (const AssetRef<Asset>* cached = cache.Find(path)) return *cached;
    AssetRef<Asset> asset = ResourceWrapper::Load(path);
    // Throwing before the entry is set keeps a failure out of the map, so the next request tries
    // the load again.
    if (!asset) throw NotFoundException(FormatText("resource:{0} is not found!", {path}));
    return cache.Set(path, std::move(asset));
}

}  // namespace

AssetRef<Asset> CachedRes::loadRes(const std::string& path) {
    return LoadThrough(Global<Caches>().res, path);
}

AssetRef<Texture> CachedRes::getTex(const std::string& path) {
    // The map holds the asset untyped. One of another class stays cached and gives null here on
    // every call.
    return LoadThrough(Global<Caches>().textures, path).As<Texture>();
}

AssetRef<AudioClip> CachedRes::getAudio(const std::string& fileName) {
    return LoadThrough(Global<Caches>().audios, "Audio/" + fileName).As<AudioClip>();
}

AssetRef<Template> CachedRes::getSpellPrefab(const std::string& resPath) {
    return LoadThrough(Global<Caches>().spellsPrefabs, resPath).As<Template>();
}

// The key is the bare name, without the folder. The typed load makes a wrong class look missing,
// hence the throw.
AssetRef<Template> CachedRes::getUITemplate(const std::string& uiName) {
    auto& cache = Global<Caches>().uiTemps;
    if (const AssetRef<Template>* cached = cache.Find(uiName)) return *cached;
    AssetRef<Template> source = ResourceWrapper::Load<Template>("UITemplate/" + uiName);
    if (!source) throw NotFoundException(uiName);
    return cache.Set(uiName, std::move(source));
}

AssetRef<Texture> CachedRes::GetShinedFigure(const std::string& fig) {
    return fig.empty() ? nullptr : getTex("Texture/MagicBottle/Shined_figures_" + fig);
}

Handle<SceneObject> CachedRes::getClonedSpell(const std::string& spellPath) {
    const AssetRef<Template> source = getSpellPrefab(spellPath);
    // A missing path has already thrown in getSpellPrefab; this catches an asset that is not a
    // template.
    if (!source) throw NotFoundException(FormatText(TEMP_SPELL_NOT_FOUND, {spellPath}));
    const Handle<SceneObject> clone = Instantiate(source);
    const TypeInfo* timer = TypeRegistry::Instance().Find(kSelfDestruction);
    // A template may bring its own timer, and a second one must not be added. When the registry
    // does not know the class, the component is added by name without that check.
    if (clone && !(timer && clone->GetComponent(*timer))) clone->AddComponent(kSelfDestruction);
    return clone;
}

AssetRef<Template> CachedRes::getUnitAtResPath(const std::string& resPath) {
    return ResourceWrapper::Load<Template>(resPath);
}

Handle<SceneObject> CachedRes::getClonedUnit(const std::string& resPath) {
    return Instantiate(getUnitAtResPath(resPath));
}

}  // namespace vuror
