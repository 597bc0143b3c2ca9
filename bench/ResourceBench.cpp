/*
 * Times loading and unloading of effects from a real package on disk. EffectsPackage writes
 * template files to a temporary folder, packs them, opens the result and fills the resource table,
 * so that ResourceManager can find each effect by its id. The three benchmarks each build their
 * own package and differ in what they leave cached: everything, nothing, or everything until the
 * timed part unloads it.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "core/CoreTypes.h"
#include "core/log/ClientLogger.h"
#include "pack/Packer.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/Package.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"
#include "platform/scene/Scene.h"
#include "resource/AssetLoader.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceTable.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 10'000;
constexpr int kEffects = 200;
constexpr int kEffectsPerBundle = 10;
constexpr int kSharedFolders = 3;

/// An open package of effects that all depend on a few shared bundles. The other rows only fill the table.
class EffectsPackage {
public:
    // The steps depend on each other: content is written before it is packed, and packed before it
    // is opened. The table is set last, and no effect can be loaded by id until then.
    EffectsPackage() {
        ResetProcessState();
        RegisterSceneTypes(TypeRegistry::Instance());
        RegisterAssetsTypes(TypeRegistry::Instance());
        RegisterCoreTypes(TypeRegistry::Instance());
        ClientLogger::SetLevel(LogLevel::Error);
        WriteContent();
        pack::Pack({.folders = {{folder_ / "content"}, "", ""}, .output = folder_ / "package"});
        Package::Open(folder_ / "package");
        Application::facts().persistentPath = folder_;
        SceneObject::Create("GlobalObject")->AddComponent<ResourceManager>();
        ResourceManager::CreateMainAssetBundle();

        ValueMap rows;
        for (int i = 0; i < kRows; ++i) {
            // Ten consecutive rows share a bundle: rows 30 to 39 name effects/3.assetbundle. Only
            // rows 0 to 199, in bundles 0 to 19, have files behind them.
            const std::string bundle = fmt::format("effects/{}.assetbundle", i / kEffectsPerBundle);
            // The keys are lower-case, while the ids that the benchmarks pass to LoadObject keep
            // their capitals.
            rows.Add(ToLower(Id(i)), ValueMap{{"type", ResourcesType::Effect}, {"bundle", bundle}, {"bundle_type", 2}});
        }
        ResourceTable::Set(rows);
    }
    ~EffectsPackage() {
        // The reset comes first, while the package's files still exist.
        ResetProcessState();
        fs::remove_all(folder_);
    }

    // Throws at the first effect that does not load, so that a broken package cannot pass for a
    // fast one.
    void LoadAll() const {
        for (const std::string& id : ids) {
            if (!ResourceManager::LoadObject(id)) throw std::runtime_error("cannot load " + id);
        }
    }

    std::vector<std::string> ids;

private:
    static std::string Id(int number) { return fmt::format("Fx_Knight_Skill_{}", number); }

    void Write(const std::string& path, std::string_view text) const {
        fs::create_directories((folder_ / "content" / path).parent_path());
        WriteWholeFile(folder_ / "content" / path, text);
    }

    void WriteContent() {
        // The {folder} part must agree with the bundle names in the table:
        // effects/3/Fx_Knight_Skill_37.template belongs to the bundle that row 37 names.
        Write("content.json", R"({"bundles": [{"files": "effects/**", "bundle": "effects/{folder}"}]})");
        std::vector<std::string> children;
        for (int i = 0; i < kSharedFolders; ++i) {
            Write(fmt::format("parts{}/Part.template", i), "{}");
            // Doubled braces are fmt's escape for single ones. Every effect lists all three parts
            // as children, so loading any effect needs all the shared parts.
            children.push_back(fmt::format(R"({{"template": {{"asset": "parts{}/Part.template"}}}})", i));
        }
        for (int i = 0; i < kEffects; ++i) {
            ids.push_back(Id(i));
            Write(fmt::format("effects/{}/{}.template", i / kEffectsPerBundle, Id(i)),
                  fmt::format(R"({{"children": [{}]}})", Join(children, ",")));
        }
    }

    // The process id keeps the folders of benchmarks running at the same time apart.
    fs::path folder_ = fs::temp_directory_path() / fmt::format("vuror-bench-{}", getpid());
};

void BM_CachedLoad(benchmark::State& state) {
    const EffectsPackage package;
    package.LoadAll();
    // Walks round all 200 ids, so the figure is not that of one repeatedly requested entry.
    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ResourceManager::LoadObject(package.ids[next++ % kEffects]));
}
BENCHMARK(BM_CachedLoad);

void BM_ColdLoadWithDependencies(benchmark::State& state) {
    const EffectsPackage package;
    // The first pass is cold because the package has just been opened. Each pass then undoes its
    // own load with the timer paused, which makes the next one cold too.
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResourceManager::LoadObject(package.ids.front()));
        state.PauseTiming();
        AssetLoader::Instance().UnloadAllBundle(false);
        AssetLoader::Instance().ClearAllCaches(true, true);
        Global<AssetStore>().ReleaseUnreferenced();
        ReleaseDestroyedObjects();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdLoadWithDependencies)->Unit(benchmark::kMicrosecond);

// The work of `UnLoadAll`, without the frames that it waits.
void BM_UnLoadAll(benchmark::State& state) {
    const EffectsPackage package;
    for (auto _ : state) {
        state.PauseTiming();
        // The timed part unloads every bundle, so the main one is created again before the effects
        // are reloaded.
        ResourceManager::CreateMainAssetBundle();
        package.LoadAll();
        state.ResumeTiming();
        AssetLoader::Instance().UnloadAllBundle(true);
        Global<AssetStore>().ReleaseUnreferenced();
        ReleaseDestroyedObjects();
    }
}
// The fixed count bounds the untimed work, since every iteration reloads all 200 effects.
BENCHMARK(BM_UnLoadAll)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
}  // namespace vuror
