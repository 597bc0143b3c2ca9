#include "unit/animation/AnimatorHelper.h"

#include "platform/animation/Animator.h"

namespace vuror {
namespace {

constexpr std::string_view kCircleClip = "rest02_show";
constexpr std::string_view kActionClip = "rest03";

}  // namespace

void AnimatorHelper::SetActive(const Effects& effects, bool active) {
    for (Handle<Transform> effect : effects) {
        if (effect) effect->object().SetActive(active);
    }
}

void AnimatorHelper::Restart(const Effects& effects) {
    SetActive(effects, false);
    SetActive(effects, true);
}

void AnimatorHelper::OnFirstFrame() {
    animator = object().GetComponent<Animator>();
    SetActive(Circle_Start, false);
    SetActive(Action_Start, false);
}

void AnimatorHelper::OnFrame() {
    const AssetRef<AnimationClip> clip = animator ? animator->currentClip() : nullptr;
    if (!clip) return;
    if (clip->name() == kCircleClip) FollowCircleClip();
    if (clip->name() == kActionClip) FollowActionClip();
}

void AnimatorHelper::FollowCircleClip() {
    if (std::exchange(isCircle, false)) Restart(Circle_Start);
    SetActive(Circle_End, false);
    isAction = true;
}

void AnimatorHelper::FollowActionClip() {
    if (std::exchange(isAction, false)) {
        Restart(Action_Start);
        SetActive(Access_Stop, false);
    }
    SetActive(Action_End, false);
    isCircle = true;
}

}  // namespace vuror
