/*
 * Moves a body along an arc by letting it follow a guide object. An `Init` fixes the end point and
 * the full distance, then `Repel` advances the guide with `Step` until it arrives or is gone. The
 * body is then landed, and the component destroys the guide and itself.
 */
#include "effect/high/JiTui.h"

#include "platform/base/Time.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kStepTime = 0.01f;
constexpr float kLowestLanding = 0.1f;
constexpr float kHighestLanding = 1;

}  // namespace

void JiTui::Land(Transform& body, Vec3 endPoint) {
    body.SetPosition(Flat(body.position()) + kUp * Clamp(endPoint.y, kLowestLanding, kHighestLanding));
}

void JiTui::Init(UnitHandle theurgist, float distance, float speed, bool usePosition, float angle) {
    const Vec3 facing = theurgist ? theurgist->transform().forward() : kZero;
    Init(theurgist, Flat(transform().position() + facing * distance), speed, usePosition, angle);
    // Set last, because the other `Init` stores its own measurement, height difference included.
    this->distance = distance;
}

void JiTui::Init(UnitHandle /*theurgist*/, Vec3 targetPos, float speed, bool usePosition, float angle) {
    this->targetPos = targetPos;
    this->speed = speed;
    this->usePosition = usePosition;
    this->angle = angle;
    distance = Distance(transform().position(), targetPos);
    target = object().GetComponent<Entity>();
}

Routine JiTui::Repel() {
    // A second start ends at once, so two routines never drive the same body.
    if (std::exchange(isRepel, true)) co_return;
    tempGo = SceneObject::Create("repelGo");
    tempGo->transform().SetPosition(transform().position());
    do {
        co_await Seconds{kStepTime};
    } while (tempGo && Step(tempGo->transform()));
    Land(transform(), targetPos);
    doDestroy();
}

bool JiTui::Step(Transform& guide) {
    const float currentDist = Distance(guide.position(), targetPos);
    if (currentDist < kArrivalDistance) return false;

    // The climb shrinks with the way left: for 70 degrees over 10 units it is 70 at the start and
    // 35 with 5 left. The cap holds it at `angle` if the guide is farther off than `distance`.
    const float shareLeft = distance > 0 ? std::min(1.0f, currentDist / distance) : 0;
    guide.LookAt(targetPos);
    guide.Rotate({-shareLeft * angle, 0, 0});
    guide.Translate(kForward * std::min(speed * Time::delta(), currentDist));
    if (usePosition) {
        transform().SetPosition(guide.position());
    } else if (target) {
        target->Move(guide.position() - transform().position());
    }
    return true;
}

void JiTui::doDestroy() {
    // Emptied before the call, so a later pass through here, as from `OnDestruction`, does not run
    // it again.
    std::exchange(OnDestroyCallback, nullptr)();
    Destroy(tempGo);
    Destroy(this);
}

}  // namespace vuror
