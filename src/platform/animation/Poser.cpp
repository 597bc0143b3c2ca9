/*
 * Keeps one bone for each distinct path that the clips name, so clips that move the same transform
 * share it, and works out poses in the bones' own fields. Mix samples a clip and fades it into the
 * pose that Begin reset to rest; Finish alone writes the result to the transforms. The constructor
 * gives the transforms their driver, and Release ends that and empties both lists.
 */
#include "platform/animation/Poser.h"

#include <unordered_map>

#include "platform/scene/SceneObject.h"

namespace vuror::platform {
namespace {

constexpr PoseProperty kProperties[] = {PoseProperty::Position, PoseProperty::Rotation, PoseProperty::Scale};

}  // namespace

Poser::Poser(Component& driver, std::span<const AssetRef<AnimationClip>> clips) {
    Transform& root = driver.transform();
    std::unordered_map<std::string_view, size_t> byPath;
    for (const AssetRef<AnimationClip>& clip : clips) {
        // A null clip gets a binding too, so that Mix can use an index into the given list.
        Binding& binding = bindings_.emplace_back(Binding{clip});
        if (!clip) continue;
        for (const ClipChannel& channel : clip->channels()) {
            const auto [entry, isNew] = byPath.try_emplace(channel.path, bones_.size());
            const bool isRoot = channel.path.empty();
            if (isNew) bones_.push_back({isRoot ? Handle<Transform>(root) : root.Find(channel.path), isRoot});
            binding.bones.push_back(entry->second);
            MarkMoved(bones_[entry->second], channel);
        }
    }
    for (Bone& bone : bones_) {
        if (!bone.transform) continue;
        bone.rest = Pose::Of(*bone.transform);
        bone.transform->SetDriver(driver);
    }
}

void Poser::MarkMoved(Bone& bone, const ClipChannel& channel) {
    // A channel without shared times may move single components: with only curves[1] filled, a
    // position marks y alone.
    const bool movesAll = !channel.times.empty() || channel.property == PoseProperty::Rotation;
    for (int i = 0; i < Vec4::length(); ++i) {
        if (movesAll || !channel.curves[i].empty()) bone.moved[channel.property][i] = 1;
    }
}

void Poser::Invalidate(bool withRoot) {
    for (const Bone& bone : bones_) {
        if (bone.transform && (withRoot || !bone.isRoot)) bone.transform->InvalidatePose();
    }
}

void Poser::Release() {
    for (const Bone& bone : bones_) {
        if (bone.transform) bone.transform->SetDriver(nullptr);
    }
    bones_.clear();
    bindings_.clear();
}

void Poser::Begin() {
    for (Bone& bone : bones_) bone.mixed = bone.rest;
}

void Poser::Mix(std::optional<size_t> clip, float time, float weight) {
    // Bones the clip does not move thus fade towards rest, not towards the sample of an earlier
    // Mix.
    for (Bone& bone : bones_) bone.sampled = bone.rest;
    if (clip && bindings_[*clip].clip) {
        const Binding& binding = bindings_[*clip];
        const std::vector<ClipChannel>& channels = binding.clip->channels();
        for (size_t i = 0; i < binding.bones.size(); ++i) {
            Vec4& value = bones_[binding.bones[i]].sampled[channels[i].property];
            value = channels[i].Sample(time, value);
        }
    }
    for (Bone& bone : bones_) {
        for (PoseProperty property : kProperties) {
            Vec4& mixed = bone.mixed[property];
            mixed = weight < 1 ? Blend(property, mixed, bone.sampled[property], weight) : bone.sampled[property];
        }
    }
}

void Poser::Finish(bool withRoot) {
    for (const Bone& bone : bones_) {
        if (!bone.transform || (bone.isRoot && !withRoot)) continue;
        Pose pose = Pose::Of(*bone.transform);
        for (PoseProperty property : kProperties) {
            // Picks by component: with moved at (0, 1, 0), only y is taken from the mix, and x and
            // z stay as they are now.
            pose[property] = glm::mix(pose[property], bone.mixed[property], glm::bvec4(bone.moved[property]));
        }
        // Normalising a rotation that nothing moves would change it a little each time.
        const bool turns = bone.moved[PoseProperty::Rotation].w != 0;
        // Looking at w is enough, since MarkMoved marks all four components of a rotation or none.
        bone.transform->SetDrivenPose(pose.position(), turns ? pose.rotation() : bone.transform->localRotation(),
                                      pose.scale());
    }
}

}  // namespace vuror::platform
