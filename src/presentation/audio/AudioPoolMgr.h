#pragma once
// Keeps one pool for each kind of source. It sits on the audio object, which `AudioManager` owns.

#include <map>

#include "core/message/MobaMessage.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/AudioPool.h"

namespace vuror {

class AudioPoolMgr final : public Behaviour {
public:
    static Handle<AudioPoolMgr> Instance() { return minstance; }

    Handle<Transform> AudioRoot() const { return maudioRoot; }
    /// A kind without a pool gets one, with one source.
    AudioPool& GetAudioPoolByType(eAudioSourceType audioType);
    /// Does nothing when the kind has a pool.
    void InitPoolOfAudioType(eAudioSourceType audioType, int audioCount);
    void LoadAllAudioPrefab();
    /// Destroys the idle sources of every pool.
    void ReleaseAudioPools();
    void FreeMemory() { ReleaseAudioPools(); }

    /// The parent of every pooled source.
    Handle<Transform> maudioRoot;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnDestruction() override;
    void OnLoadSceneStart(const MobaMessage&) { ReleaseAudioPools(); }

    static inline Handle<AudioPoolMgr> minstance;
    std::map<eAudioSourceType, AssetRef<Template>> maudioPrefabDict;
    std::map<eAudioSourceType, AudioPool> maudioPoolDict;
};

}  // namespace vuror
