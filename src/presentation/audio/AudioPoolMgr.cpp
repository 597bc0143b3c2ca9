/*
 * Loads a source template for each kind when it is created and sets up an empty pool for it, which
 * fills as sounds are asked for. A pool takes its template and parent once, when it is made, so
 * both must be in place before that. A scene load destroys the idle sources and leaves the playing
 * ones.
 */
#include "presentation/audio/AudioPoolMgr.h"

#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "platform/assets/BuiltinResources.h"

namespace vuror {
namespace {

constexpr std::string_view kAudioPrefabPath = "Prefab/Audio/";

}  // namespace

void AudioPoolMgr::OnCreation() {
    minstance = this;
    LoadAllAudioPrefab();
}

void AudioPoolMgr::OnFirstFrame() {
    GameMessageManager::AddListener(GameMessageType::LoadScene_Start, {this, &AudioPoolMgr::OnLoadSceneStart});
}

void AudioPoolMgr::OnDestruction() {
    GameMessageManager::RemoveListener(GameMessageType::LoadScene_Start, {this, &AudioPoolMgr::OnLoadSceneStart});
}

void AudioPoolMgr::LoadAllAudioPrefab() {
    for (size_t kind = 0; kind < kAudioSourceTypeNames.size(); ++kind) {
        // The names are walked by index, so their order must match the enum's values.
        const auto type = static_cast<eAudioSourceType>(kind);
        const std::string path = fmt::format("{}{}", kAudioPrefabPath, kAudioSourceTypeNames[kind]);
        AssetRef<Template>& prefab = maudioPrefabDict[type];
        if (!prefab) prefab = BuiltinResources::Load<Template>(path);
        if (!prefab) ClientLogger::Error("The audio source template {} is missing; that kind stays silent", path);
        // With a count of 0 the pool makes its first source on the first request.
        InitPoolOfAudioType(type, 0);
    }
}

AudioPool& AudioPoolMgr::GetAudioPoolByType(eAudioSourceType audioType) {
    InitPoolOfAudioType(audioType, 1);
    return maudioPoolDict[audioType];
}

void AudioPoolMgr::InitPoolOfAudioType(eAudioSourceType audioType, int audioCount) {
    // An existing pool is left as it is, so the count matters only on the first call for a kind.
    const auto [entry, isNew] = maudioPoolDict.try_emplace(audioType);
    if (isNew) entry->second.Init(maudioPrefabDict[audioType], maudioRoot, audioCount);
}

void AudioPoolMgr::ReleaseAudioPools() {
    for (auto& [type, pool] : maudioPoolDict) pool.ReleaseUnusedAudioSourceControl();
}

}  // namespace vuror
