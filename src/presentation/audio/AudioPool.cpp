/*
 * Keeps a list of sources made from one template and hands out an idle one, or a new one when none
 * is idle. Whether a source is free is asked of its control, so nobody has to give a source back.
 * The calls that hand out or list sources first drop the broken ones.
 */
#include "presentation/audio/AudioPool.h"

#include <algorithm>

namespace vuror {
namespace {

bool IsPlaying(Handle<AudioSourceControl> control) {
    return control->isPlaying();
}

}  // namespace

void AudioPool::Init(AssetRef<Template> prefab, Handle<Transform> root, int num) {
    maudioSourcePrefab = std::move(prefab);
    mtargetRoot = root;
    for (int i = 0; i < num; ++i) AddAudioSourceControl();
}

Handle<AudioSourceControl> AudioPool::AddAudioSourceControl() {
    // Checked before copying, so an unfit template leaves no stray object under the root.
    if (!maudioSourcePrefab || !maudioSourcePrefab->root()->GetComponent<AudioSourceControl>()) return nullptr;
    const Handle<SceneObject> copy = Instantiate(maudioSourcePrefab, mtargetRoot);
    copy->transform().SetLocalPosition(kZero);
    copy->SetActive(false);
    return maudioSourceControlList.emplace_back(copy->GetComponent<AudioSourceControl>());
}

Handle<AudioSourceControl> AudioPool::GetFreeAudioSourceControl() {
    DropBroken();
    const auto idle = std::ranges::find_if_not(maudioSourceControlList, IsPlaying);
    // A source handed out but not played is still idle, so two calls in a row can return the same
    // one.
    if (idle == maudioSourceControlList.end()) return AddAudioSourceControl();
    (*idle)->audioSourceObject->SetActive(false);
    return *idle;
}

std::vector<Handle<AudioSourceControl>> AudioPool::GetUsingAudioSourceControlList() {
    DropBroken();
    std::vector<Handle<AudioSourceControl>> playing;
    std::copy_if(maudioSourceControlList.rbegin(), maudioSourceControlList.rend(), back_inserter(playing), IsPlaying);
    return playing;
}

void AudioPool::ReleaseUnusedAudioSourceControl() {
    for (Handle<AudioSourceControl> control : maudioSourceControlList) {
        // A paused source still counts as playing and is kept.
        if (control && !control->isPlaying()) control->Clear();
    }
    DropBroken();
}

void AudioPool::ReleaseAll() {
    // The list is emptied first, so whatever clearing sets off finds an empty pool.
    for (Handle<AudioSourceControl> control : std::exchange(maudioSourceControlList, {})) {
        if (control) control->Clear();
    }
}

void AudioPool::DropBroken() {
    std::erase_if(maudioSourceControlList, [](Handle<AudioSourceControl> control) {
        // Clearing takes along an object whose audio source is gone.
        if (control && !control->isWhole()) control->Clear();
        return !control || !control->isWhole();
    });
}

}  // namespace vuror
