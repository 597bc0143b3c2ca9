/*
 * Builds a clip of seven curves, three for position and four for rotation, from the object's
 * present local pose to the one asked for, and plays it on the object's clip player.
 */
#include "unit/animation/qmAnim.h"

#include "platform/animation/ClipPlayer.h"

namespace vuror {

void qmAnim::easyInOutTo(Vec3 position, Quat rotation, float seconds) {
    const auto clip = MakeAsset<AnimationClip>("qm_move");
    // The empty path is the same for every curve. Each runs from time 0 to `seconds`: moving x
    // from 2 to 6 in 3 seconds gives 2 at time 0 and 6 at time 3.
    const auto ease = [&](std::string_view property, float from, float to) {
        clip->SetCurve("", property, Curve::EaseInOut(0, from, seconds, to));
    };
    const Vec3 place = transform().localPosition();
    const Quat turn = transform().localRotation();
    ease("localPosition.x", place.x, position.x);
    ease("localPosition.y", place.y, position.y);
    ease("localPosition.z", place.z, position.z);
    ease("localRotation.x", turn.x, rotation.x);
    ease("localRotation.y", turn.y, rotation.y);
    ease("localRotation.z", turn.z, rotation.z);
    ease("localRotation.w", turn.w, rotation.w);

    anim()->AddClip(clip);
    anim()->Play(clip->name());
}

// The starting pose must be set first, because `easyInOutTo` reads the object's current pose as
// the start of its curves.
void qmAnim::easyInOutFromTo(Vec3 fromPosition, Vec3 toPosition, Quat fromRotation, Quat toRotation, float seconds) {
    transform().SetLocalPosition(fromPosition);
    transform().SetLocalRotation(fromRotation);
    easyInOutTo(toPosition, toRotation, seconds);
}

}  // namespace vuror
