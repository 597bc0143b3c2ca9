#pragma once
// A component that runs a controller's state machine and moves the transforms below its object by the states' clips.
//
// The machine takes one step a frame, also at speed 0 and in a pause, and at most one transition a step. A transition
// makes its target the current state at once; only the pose fades over. Deactivating the object resets states and
// parameters. Poses are worked out when a transform is read, from the machine's state alone, so it makes no
// difference to play whether anything draws them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/SteppedList.h"

namespace vuror::platform {

class Poser;

/// All zero for an animator without a controller.
struct AnimatorStatus {
    int nameHash = 0;
    int fullNameHash = 0;
    int tagHash = 0;
    /// 1 at the end of the clip, and rising on beyond it.
    float normalizedTime = 0;
    /// Of the clip, in seconds.
    float length = 0;

    bool HasTag(std::string_view tag) const { return tagHash == NameHash(tag); }
    /// By the state's own name, or by "layer.state".
    bool HasName(std::string_view name) const { return nameHash == NameHash(name) || fullNameHash == NameHash(name); }
};

class Animator final : public Component {
public:
    using Clips = AnimatorController::Clips;
    /// As the state to play: the current one.
    static constexpr int kCurrentState = 0;

    Animator();
    ~Animator() override;

    const AssetRef<AnimatorController>& controller() const { return controller_; }
    void SetController(AssetRef<AnimatorController> controller);
    /// The clips that came with the model, among which the controller's are found by name.
    const Clips& modelClips() const { return modelClips_; }
    void SetModelClips(Clips clips);
    /// The clips in the controller's order; empty without a controller.
    const Clips& clips() const { return clips_; }

    float speed() const { return speed_; }
    /// A speed that is not a finite number above 0 holds the pose.
    void SetSpeed(float speed) { speed_ = speed; }
    /// Whether clips may move the animator's own object, or only what is below it.
    bool rootMotion() const { return rootMotion_; }
    void SetRootMotion(bool on);

    // Parameters go by `NameHash`. An unknown one is not written, and reads as false or 0.
    bool GetBool(int parameter) const { return GetInteger(parameter) != 0; }
    void SetBool(int parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    int GetInteger(int parameter) const;
    void SetInteger(int parameter, int value);

    /// Enters the state at once, without a fade; an unknown one is ignored. With no time given, the current state
    /// plays on and any other begins at 0.
    void Play(int state, std::optional<float> normalizedTime = std::nullopt);
    void Play(std::string_view state, std::optional<float> normalizedTime = std::nullopt) {
        Play(NameHash(state), normalizedTime);
    }

    AnimatorStatus status() const;
    bool isInTransition() const { return playing_.size() > 1; }
    /// Null when the current state has none.
    AssetRef<AnimationClip> currentClip() const;

protected:
    void OnCreation() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestruction() override;
    void OnPoseNeeded() override;

private:
    friend class SteppedList<Animator, Stage::Animation>;

    struct Playing {
        size_t state = 0;
        double normalizedTime = 0;
        /// How far it has faded in over the states before it.
        float weight = 1;
        float fadeSeconds = 0;
    };

    bool Step();
    void TakeTransition();
    void Advance(float seconds);
    /// Makes the machine anew after a change of its controller or clips.
    void Rebuild();
    void Reset();
    void BindPoser();
    void InvalidatePose();
    bool isRunnable() const { return controller_ && !playing_.empty(); }
    const AnimatorController::State& StateOf(const Playing& playing) const;
    float LengthOf(const AnimatorController::State& state) const;

    AssetRef<AnimatorController> controller_;
    Clips modelClips_;
    Clips clips_;
    std::vector<AnimatorController::Parameter> parameters_;
    /// The current state is the last; those before it are fading out.
    std::vector<Playing> playing_;
    /// Made by the creation hook.
    std::unique_ptr<Poser> poser_;
    float speed_ = 1;
    bool rootMotion_ = true;
    bool isPoseCurrent_ = true;
    bool isStepped_ = false;
};

}  // namespace vuror::platform
