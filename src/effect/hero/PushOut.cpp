/*
 * Collects the units that touch a piece and, after a delay, moves each of them sideways off it. A
 * reporter passes its contacts to the counter on its parent while its window is open. The counter
 * keeps one entry for each unit, and its frame step waits out the delay and pushes the whole
 * batch.
 */
#include "effect/hero/PushOut.h"

#include <algorithm>
#include <cmath>

#include "effect/hero/Combination.h"
#include "platform/base/Time.h"
#include "platform/physics/CharacterController.h"
#include "unit/Entity.h"

namespace vuror {

void PushOutCounter::AddCollider(SceneObject& caught, SceneObject& piece) {
    const UnitHandle unit = caught.GetComponent<Entity>();
    if (!unit || unit->isHome() || std::ranges::count(mMoveEntityMap, unit, &Catch::unit) > 0) return;
    // A refused contact is not remembered, so another piece may still catch the unit.
    if (Accepts(*unit, piece)) mMoveEntityMap.push_back({unit, piece});
}

void PushOutCounter::OnFrame() {
    if (mMoveEntityMap.empty()) return;
    // Time runs only while something is caught, and the batch shares it: a unit caught 0.4 seconds
    // into a delay of 0.5 waits just 0.1.
    mTimeElapsed += Time::delta();
    if (mTimeElapsed <= DelayTime) return;
    mTimeElapsed = 0;
    // The list is emptied before the pushes, so a catch made during them belongs to the next
    // batch.
    for (const auto& [unit, piece] : std::exchange(mMoveEntityMap, {})) {
        if (unit && piece) Push(*unit, *piece);
    }
}

void PushOutCounter::Push(Entity& unit, SceneObject& piece) {
    const Handle<BoxCollider> box = piece.GetComponent<BoxCollider>();
    if (!box) return;
    const Vec3 forward = piece.transform().forward();
    const Vec3 right(forward.z, forward.y, -forward.x);
    const Vec3 left(-forward.z, forward.y, forward.x);
    const float lean = glm::dot(right, Normalized(unit.position() - piece.transform().position()));
    // The nearer the unit is to the middle, the farther it goes: for a box 4 wide, a lean of 0
    // gives 2 and a lean of 0.5 gives 1.
    float distance = box->size().x * 0.5f * (1 - std::abs(lean));
    if (unit.mCharacterController) distance += unit.mCharacterController->radius() * 0.5f;
    unit.transform().SetPosition(unit.position() + (lean >= 0 ? right : left) * distance);
}

void PushOutReporter::OnFrame() {
    mLiveTime += Time::delta();
}

void PushOutReporter::OnTriggerEntered(Collider& other) {
    const Handle<SceneObject> root = object().parent();
    if (mLiveTime >= window_ || !root) return;
    if (const auto counter = CounterOn(*root)) counter->AddCollider(other.object(), object());
}

bool ShenNiuSkill01MoveCount::Accepts(const Entity& unit, SceneObject& piece) const {
    constexpr float kNearShare = 0.45f;
    constexpr float kStraightBehind = -0.9f;
    const Handle<CombinationUnit> place = piece.GetComponent<CombinationUnit>();
    const Handle<BoxCollider> box = piece.GetComponent<BoxCollider>();
    if (!place || place->index() != 0 || !box) return true;
    const Vec3 toUnit = unit.position() - piece.transform().position();
    // The second test compares a cosine, so a unit beyond the near limit is refused only within
    // about 26 degrees of straight behind.
    return SqrLength(toUnit) <= kNearShare * box->size().z ||
           glm::dot(Normalized(toUnit), piece.transform().forward()) >= kStraightBehind;
}

}  // namespace vuror
