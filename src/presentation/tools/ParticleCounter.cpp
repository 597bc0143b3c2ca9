/*
 * Samples the scene's particle systems each frame and keeps, per cleaned hierarchy path, the
 * highest live count seen. The per-frame step fills cacheDic, the overlay step draws it as rows,
 * and saving turns the same table into comma-separated text. The first frame empties the table, so
 * a census starts from nothing.
 */
#include "presentation/tools/ParticleCounter.h"

#include "core/util/FileUtils.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/os/Application.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Scene.h"

namespace vuror {
namespace {

constexpr std::string_view kCopyMark = "(Clone)";
constexpr std::string_view kRowFormat = "{0}： {1}";

}  // namespace

const std::string& ParticleCounter::configPath() {
    // Taken on first use, and again after a reset of the process's state.
    std::optional<std::string>& path = Global<std::optional<std::string>>();
    if (!path) path = Application::facts().dataPath + "/";
    return *path;
}

std::string ParticleCounter::GetGameObjectPath(const SceneObject& object) {
    std::string path = "/" + object.name();
    // The mark is tested before each climb, so the walk includes the nearest copy and stops there.
    // For Spark under Fire(Clone) under Root, the path grows from /Spark to /Fire(Clone)/Spark and
    // is returned as /Fire/Spark.
    for (const SceneObject* current = &object;
         current->name().find(kCopyMark) == std::string::npos && current->parent();) {
        current = current->parent().get();
        path.insert(0, "/" + current->name());
    }
    return ReplaceAll(path, kCopyMark, "");
}

void ParticleCounter::OnFrame() {
    for (Handle<ParticleSystem> system : Scene::FindAll<ParticleSystem>()) {
        // Copies of one effect share this key, so their row holds the peak of a single system, not
        // their sum.
        const std::string key = GetGameObjectPath(system->object());
        const int live = system->particleCount();
        ParticleData* data = cacheDic.Find(key);
        if (!data) {
            cacheDic.Set(key, {key, live, system->maxParticles});
        } else if (data->maxActiveCount < live) {
            data->maxActiveCount = live;
            // Updated only together with a new peak; a later change of the limit alone is not
            // recorded.
            data->settedCount = system->maxParticles;
        }
    }
}

void ParticleCounter::OnOverlay() {
    Overlay::Label(FormatText(kRowFormat, {"路径", "最大数量"}));
    for (const auto& [path, data] : cacheDic) Overlay::Label(FormatText(kRowFormat, {path, data.maxActiveCount}));
}

void ParticleCounter::Save() {
    std::string text = "文件路径,实际用到的最大粒子数,目前配置的最大粒子数\n";
    for (const auto& [path, data] : cacheDic) {
        text += path + "," + std::to_string(data.maxActiveCount) + "," + std::to_string(data.settedCount) + "\n";
    }
    FileUtils::CreateFile(configPath(), std::string(kFileName), text);
    Log::Info("保存成功!!!");
}

}  // namespace vuror
