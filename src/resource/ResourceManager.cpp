/*
 * Turns resource ids into assets and lets them go again. A load finds the id's table row, which
 * gives the type and the bundle name, and the AssetLoader then answers from its cache or from the
 * bundle. The entry points are static, but work that spans frames runs as a routine on Instance
 * and so needs a manager. Script bundles take their own path: LoadLuaBundleRef reads the list of
 * them, and LoadLuaBundle opens what it names and registers the scripts.
 */
#include "resource/ResourceManager.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "platform/base/Time.h"
#include "platform/render/Texture.h"
#include "resource/AppConst.h"
#include "resource/AssetLoader.h"
#include "resource/GameResTool.h"
#include "resource/ResourceTable.h"
#include "resource/ResourceWrapper.h"

namespace vuror {

Handle<ResourceManager> ResourceManager::Instance;

namespace {

const ResetWithProcess kReset{ResourceManager::Instance};

constexpr int kSharedLoadsPerFrame = 10;
constexpr std::string_view kScriptList = "bundlepath";

/// Without a manager, as between "Stop" and "StartUp", synchronous loads still work.
bool UsesBundles() {
    return !ResourceManager::Instance || ResourceManager::Instance->isbundle;
}

bool CheckBundleName(std::string_view bundleName, std::string_view resId) {
    if (StringUtils::CheckValid(bundleName)) return true;
    ClientLogger::Error("error gameRes bundle=null {}", resId);
    return false;
}

bool CheckInstance(std::string_view operation) {
    if (ResourceManager::Instance) return true;
    ClientLogger::Error("{} Error : there is no ResourceManager", operation);
    return false;
}

// Both conditions must hold: a Sound row marked kPreloaded is left out, and so is a UI row with
// bundle type 0.
bool IsShared(const ResourceRow& row) {
    using enum ResourcesType;
    return row.bundleType == ResourceRow::kPreloaded &&
           (row.type == UI || row.type == Atlas || row.type == Fonts || row.type == Texture);
}

}  // namespace

void ResourceManager::OnCreation() {
    Instance = this;
}

// Each refusal returns null, but not with the same noise: an invalid id and a manager with
// isbundle off add no error line here, while an unknown id, a kind that does not load by id and a
// failed load do.
AssetRef<Asset> ResourceManager::LoadAsset(std::string_view resId) {
    if (!StringUtils::CheckValid(resId)) return nullptr;
    const ResourceRow* row = GameResTool::GetRow(resId);
    const ResourcesType type = row ? row->type : ResourcesType::None;
    // A missing row counts as None and is logged as type 0. A Lua row is refused too, as type 11,
    // because its kind has no known place.
    if (!row || !KindOf(type).loadsById()) {
        ClientLogger::Error("Cannot Load {} Error Type : {}", resId, static_cast<int>(type));
        return nullptr;
    }
    if (!UsesBundles() || !CheckBundleName(row->bundle, resId)) return nullptr;

    // Every spawn comes through here, and choosing the bundle's copy asks the file system, so the cache goes first.
    AssetLoader& loader = AssetLoader::Instance();
    if (AssetRef<Asset> cached = loader.GetCacheObject(resId, row->bundle)) return cached;

    // The last argument is true for bundle type 0, whose bundle is closed after the load, and
    // false for type 1, whose bundle stays open.
    AssetRef<Asset> asset = loader.Load(resId, type, row->bundle, GameResTool::GetBundleFilePath(row->bundle, false),
                                        row->bundleType == ResourceRow::kClosedAfterLoad);
    if (!asset) ClientLogger::Error("error gameRes obj=null {}", resId);
    return asset;
}

// When one of the checks fails, the callback is dropped without a call. Unlike LoadAsset, this
// needs a manager, since the routine runs on it.
void ResourceManager::LoadAssetAsync(std::string_view resId, Delegate<void(AssetRef<Asset>)> finishCallback) {
    if (!StringUtils::CheckValid(resId)) return;
    const ResourceRow* row = GameResTool::GetRow(resId);
    if (!row || !KindOf(row->type).loadsById() || !UsesBundles()) return;
    if (!CheckBundleName(row->bundle, resId) || !CheckInstance("LoadAsync")) return;
    // The id is copied because resId is only a view, and the routine can outlive the text behind
    // it.
    Instance->StartRoutine(AssetLoader::Instance().LoadAsnyc(std::string(resId), row->type, row->bundle,
                                                             GameResTool::GetBundleFilePath(row->bundle, false),
                                                             std::move(finishCallback)));
}

AssetRef<Texture> ResourceManager::LoadTexture(std::string_view resId) {
    return Load<Texture>(resId);
}

AssetRef<Template> ResourceManager::LoadPrefab(std::string_view fullName) {
    return ResourceWrapper::Load<Template>(fullName);
}

// A scene cannot come through LoadAsset, since EngineScene has no known place and does not load by
// id, so only its bundle is opened here.
Handle<Bundle> ResourceManager::LoadScene(std::string_view sceneName) {
    if (!Instance) return nullptr;
    const std::string bundleName = GameResTool::GetBundleName(sceneName).value_or("");
    if (!StringUtils::CheckValid(bundleName)) return nullptr;
    const std::string path = GameResTool::GetBundlePath(ResourcesType::EngineScene, bundleName, false);
    return AssetLoader::Instance().LoadBundle(bundleName, path);
}

Handle<SceneObject> ResourceManager::AddObject(Handle<SceneObject> root, std::string_view effectName) {
    const AssetRef<Template> source = LoadObject(effectName);
    const Handle<SceneObject> clone = source ? Instantiate(source) : nullptr;
    if (!clone) return nullptr;
    const Transform& pose = source->root()->transform();
    if (root) clone->transform().SetParent(root->transform());
    // Set after SetParent, so that the pose is relative to the new parent and replaces whatever
    // reparenting left behind.
    clone->transform().SetLocalPose(pose.localPosition(), pose.localRotation(), pose.localScale());
    return clone;
}

void ResourceManager::LoadShared(Callback finishCallback) {
    if (CheckInstance("LoadShared")) Instance->StartRoutine(Instance->PreloadShared(std::move(finishCallback)));
}

Routine ResourceManager::PreloadShared(Callback finishCallback) {
    ClientLogger::Info(" PreLoad Shared Resources......");
    int count = 0;
    // The ids are copied and each row is looked up afresh, because the table may be replaced
    // during a wait; an id that has gone by then is skipped.
    const std::vector<std::string> ids = ResourceTable::rows().keys();
    for (const std::string& id : ids) {
        const ResourceRow* row = ResourceTable::rows().Find(id);
        if (!row || !IsShared(*row)) continue;
        if (!LoadAsset(id)) ClientLogger::Error("Error resVo id=" + id);
        // With 25 shared rows this waits after the 10th and the 20th, and the callback follows the
        // 25th without another wait. Failed loads count as well.
        if (++count % kSharedLoadsPerFrame == 0) co_await EndOfFrame{};
    }
    ClientLogger::Info(" PreLoad Shared Resources {}......OK!", count);
    finishCallback();
}

void ResourceManager::CreateMainAssetBundle() {
    AssetLoader::Instance().CreateMainBundle();
}

std::optional<LuaBundleFiles> ResourceManager::LoadLuaBundleRef() {
    if (!Instance) return std::nullopt;
    const std::string bundleName = fmt::format("{}{}", kScriptList, AppConst::BundleExtName);
    const std::string path = GameResTool::GetBundlePath(ResourcesType::Lua, bundleName, false);
    const AssetRef<TextAsset> list =
        AssetLoader::Instance().Load(kScriptList, ResourcesType::Lua, bundleName, path, true).As<TextAsset>();
    if (!list) return std::nullopt;

    LuaBundleFiles bundles;
    for (const std::string& line : Split(list->text(), "\n")) {
        if (line.empty()) continue;
        // The parts are script entry, bundle key and bundle file name: "a.lua|ui|ui.ab" puts a.lua
        // into the files of bundle ui, which is opened as ui.ab. Further parts are ignored.
        const std::vector<std::string> parts = Split(line, "|");
        if (parts.size() < 3) {
            ClientLogger::Error("LoadLuaBundleRef Error : bad line " + line);
            continue;
        }
        bundles.Add(parts[1], {.bundleName = parts[1], .bundleFileName = parts[2]});
        bundles[parts[1]].files.push_back(parts[0]);
    }
    return bundles;
}

void ResourceManager::LoadLuaBundle(LuaBundleRegistry& loader, const std::optional<LuaBundleFiles>& bundleDes) {
    if (!Instance || !bundleDes) return;
    for (const auto& [key, bundle] : *bundleDes) {
        if (!OpenLuaBundle(bundle.bundleFileName)) {
            ClientLogger::Error("LoadLuaBundle Error : cannot open " + bundle.bundleFileName);
            continue;
        }
        for (const std::string& entry : bundle.files) {
            if (loader.isCustomFolder(entry)) {
                loader.AddScript(entry, key, bundle.bundleFileName);
            } else {
                loader.AddScript(entry, bundle.bundleFileName);
            }
        }
    }
}

Handle<Bundle> ResourceManager::OpenLuaBundle(std::string_view bundleFileName) {
    AssetLoader& loader = AssetLoader::Instance();
    if (const Handle<Bundle> open = loader.GetBundle(bundleFileName)) return open;
    return loader.LoadBundle(bundleFileName, GameResTool::GetBundlePath(ResourcesType::Lua, bundleFileName, false));
}

void ResourceManager::UnLoad(std::string_view resId) {
    if (!Instance || !Instance->isbundle || !StringUtils::CheckValid(resId)) return;
    const std::string bundleName = GameResTool::GetBundleName(resId).value_or("");
    if (CheckBundleName(bundleName, resId)) AssetLoader::Instance().ClearCacheObject(resId, bundleName);
}

void ResourceManager::UnLoadBundle(std::string_view resId) {
    if (!Instance) return;
    AssetLoader& loader = AssetLoader::Instance();
    const std::string bundleName = GameResTool::GetBundleName(resId).value_or("");
    // The bundle is reached through the loader, so it has to be fetched and closed before
    // RemoveBundle takes it out.
    if (const Handle<Bundle> bundle = loader.GetBundle(bundleName)) bundle->Close(Bundle::Assets::Destroy);
    UnLoad(resId);
    loader.RemoveBundle(bundleName, false);
}

void ResourceManager::UnLoadAll(bool clearAll, Callback callback) {
    if (!Instance) return;
    ClientLogger::Info(std::string("UnLoadAll : ") + (Instance->isbundle ? "True" : "False"));
    Instance->StartRoutine(Instance->UnloadEverything(clearAll, std::move(callback)));
}

// With isbundle off the bundles are left alone, but unreferenced assets are still released and the
// callback still runs.
Routine ResourceManager::UnloadEverything(bool clearAll, Callback callback) {
    if (isbundle) AssetLoader::Instance().UnloadAllBundle(clearAll);
    co_await FreeMemory();
    callback();
}

Routine ResourceManager::FreeMemory() {
    const double start = Time::realNow();
    const std::shared_ptr<LoadRequest> release = ReleaseUnreferencedAssets();
    while (!release->isDone()) co_await EndOfFrame{};
    // The time is scaled by 1000, so a difference of 0.25 is logged as 250. It includes the frames
    // spent waiting.
    ClientLogger::Info("FreeMemory : " + NumberText(static_cast<float>((Time::realNow() - start) * 1000)));
}

}  // namespace vuror
