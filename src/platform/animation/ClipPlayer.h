#pragma once
// A component that plays one clip at a time, by name, on its object and the transforms below it. Deactivating the
// object stops it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SteppedList.h"

namespace vuror::platform {

class ClipPlayer : public Behaviour {
public:
    using Clips = std::vector<AssetRef<AnimationClip>>;

    /// Clips go by their asset names.
    const Clips& clips() const { return clips_; }
    void SetClips(Clips clips) { clips_ = std::move(clips); }
    /// Replaces a clip of the same name.
    void AddClip(AssetRef<AnimationClip> clip);
    AssetRef<AnimationClip> FindClip(std::string_view name) const;

    /// Plays the clip from its start. When there is none of that name it says so and changes nothing.
    bool Play(std::string_view name);
    /// Leaves the pose as it is.
    void Stop() { playing_ = nullptr; }
    bool isPlaying() const { return static_cast<bool>(playing_); }

    /// The clip that starts whenever the player is enabled; none when empty.
    std::string startClip;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual bool Repeats(const AnimationClip& clip) const { return clip.loops(); }

private:
    friend class SteppedList<ClipPlayer, Stage::Animation>;

    bool Step();
    void ApplyPose(const AnimationClip& clip, float time);

    Clips clips_;
    AssetRef<AnimationClip> playing_;
    /// One for each channel of the playing clip.
    std::vector<Handle<Transform>> targets_;
    double time_ = 0;
    bool isStepped_ = false;
};

}  // namespace vuror::platform
