#pragma once
// Works out the pose of the transforms that a list of clips moves. An animator owns one, and is their driver.
//
// Whatever any of the clips moves is at its rest value unless a playing clip says otherwise, and the rest is left
// alone. So a pose never depends on which earlier poses happened to be worked out.

#include <span>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace vuror::platform {

class Component;

class Poser {
public:
    /// Takes the present pose as the rest pose.
    Poser(Component& driver, std::span<const AssetRef<AnimationClip>> clips);

    /// Tells the transforms that they must ask their driver again.
    void Invalidate(bool withRoot);
    /// Gives the transforms up, in the pose they have.
    void Release();

    // A pose is made by `Begin`, a `Mix` for each clip that plays, and `Finish`.
    void Begin();
    /// Fades what has been mixed so far towards the clip, or towards the rest pose when there is none.
    void Mix(std::optional<size_t> clip, float time, float weight);
    void Finish(bool withRoot);

private:
    struct Bone {
        Handle<Transform> transform;
        bool isRoot = false;
        /// 1 for each component that some clip moves.
        Pose moved{};
        Pose rest;
        Pose sampled;
        Pose mixed;
    };
    struct Binding {
        AssetRef<AnimationClip> clip;
        /// The index of each channel's bone.
        std::vector<size_t> bones;
    };

    static void MarkMoved(Bone& bone, const ClipChannel& channel);

    std::vector<Bone> bones_;
    std::vector<Binding> bindings_;
};

}  // namespace vuror::platform
