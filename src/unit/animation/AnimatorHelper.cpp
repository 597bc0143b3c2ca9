/*
 * Watches which clip the model's animator is playing and, on the first frame of each of two named
 * clips, switches that clip's effects off and on. `OnFrame` runs throughout a clip, so two flags
 * hold the restart to once: each clip uses up its own flag and raises the other's. The clips
 * therefore take turns, and a clip that loops does not restart its effects until the other one has
 * played.
 */
#include "unit/animation/AnimatorHelper.h"

#include "platform/animation/Animator.h"

namespace vuror {
namespace {

constexpr std::string_view kCircleClip = "rest02_show";
constexpr std::string_view kActionClip = "rest03";
// The two effect sets.
constexpr const char* kCircle = "Circle";
constexpr const char* kAction = "Action";

}  // namespace

void AnimatorHelper::SetActive(const Effects& effects, bool active) {
    for (Handle<Transform> effect : effects) {
        if (effect) effect->object().SetActive(active);
    }
}

// Effects that are already active would not begin again by being activated, so they are switched
// off first.
void AnimatorHelper::Restart(const Effects& effects) {
    SetActive(effects, false);
    SetActive(effects, true);
}

void AnimatorHelper::OnFirstFrame() {
    animator = object().GetComponent<Animator>();
    SetActive(Circle_Start, false);
    SetActive(Action_Start, false);
}

// `isCircle` starts true and `isAction` false, so the circle set is the first that can restart.
// Over the clips circle, circle, action, circle, the sets restart at the first, third and fourth.
void AnimatorHelper::OnFrame() {
    const AssetRef<AnimationClip> clip = animator ? animator->currentClip() : nullptr;
    if (!clip) return;
    if (clip->name() == kCircleClip) {
        Fx_Start(kCircle);
        Fx_End(kCircle);
        isAction = true;
    } else if (clip->name() == kActionClip) {
        Fx_Start(kAction);
        Fx_End(kAction);
        isCircle = true;
    }
}

void AnimatorHelper::Fx_Start(const std::string& name) {
    if (name == kCircle) {
        if (std::exchange(isCircle, false)) Restart(Circle_Start);
    } else if (name == kAction) {
        // Returning here also spares `Access_Stop`, which is switched off only when the action set
        // restarts, while `Fx_End` switches its set off on every frame of the clip.
        if (!std::exchange(isAction, false)) return;
        Restart(Action_Start);
        SetActive(Access_Stop, false);
    }
}

void AnimatorHelper::Fx_End(const std::string& name) {
    if (name == kCircle) SetActive(Circle_End, false);
    if (name == kAction) SetActive(Action_End, false);
}

}  // namespace vuror
