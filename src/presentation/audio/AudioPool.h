#pragma once
// The sources of one kind. It grows by one whenever none is idle. `AudioPoolMgr` owns it.

#include <vector>

#include "platform/scene/Template.h"
#include "presentation/audio/AudioSourceControl.h"

namespace vuror {

class AudioPool {
public:
    void Init(AssetRef<Template> prefab, Handle<Transform> root, int num);

    /// Null when the template is missing or carries no control.
    Handle<AudioSourceControl> AddAudioSourceControl();
    /// It stays free until something is played on it.
    Handle<AudioSourceControl> GetFreeAudioSourceControl();
    /// The playing sources, the last made first.
    std::vector<Handle<AudioSourceControl>> GetUsingAudioSourceControlList();

    void ReleaseUnusedAudioSourceControl();
    void ReleaseAll();

private:
    void DropBroken();

    AssetRef<Template> maudioSourcePrefab;
    Handle<Transform> mtargetRoot;
    std::vector<Handle<AudioSourceControl>> maudioSourceControlList;
};

}  // namespace vuror
