/*
 * Decides for each shape whether a marker's position lies inside, which InOutTester then turns
 * into events. ColliderTester does no such test: it raises events straight from physics contacts.
 */
#include "effect/area/ShapeTesters.h"

#include <algorithm>
#include <cmath>

#include "core/log/QmDebug.h"
#include "platform/base/ValueConversion.h"
#include "platform/physics/RigidBody.h"

namespace vuror {
namespace {

/// A whole turn, less some room for rounding.
constexpr float kAllAround = 358;

// The checks along x and z turn away far points before the length is needed. Height counts only in
// the length: with radius 1, an offset of (0.5, 2, 0) passes both checks but is about 2.06 long,
// so it is outside.
bool IsWithin(float radius, Vec3 offset) {
    return std::abs(offset.x) < radius && std::abs(offset.z) < radius && Length(offset) < radius;
}

}  // namespace

InOutTester::InOut RadiusTester::getCurrState(const HitObj& marker) const {
    return InIf(IsWithin(radius, marker.transform().position() - transform().position()));
}

InOutTester::InOut SphereTester::getCurrState(const HitObj& marker) const {
    return InIf(IsWithin(radius, marker.transform().position() - transform().position()));
}

InOutTester::InOut RectTester::getCurrState(const HitObj& marker) const {
    const Vec3 local = transform().PointToLocal(marker.transform().position());
    return InIf(std::abs(local.x) < halfWidth && std::abs(local.z) < halfHeight);
}

InOutTester::InOut PolyTester::getCurrState(const HitObj& marker) const {
    // One missing corner puts every marker outside.
    if (dots.size() < 2 || std::ranges::any_of(dots, std::logical_not())) return InOut::Out;
    const auto toCorner = [&](size_t i) {
        return dots[i % dots.size()]->transform().position() - marker.transform().position();
    };
    // Adds up the angles under which the marker sees each side; the modulo in toCorner closes the
    // outline. From the middle of a square that is 4 times 90, or 360. From outside a convex
    // outline it is twice the angle the whole shape spans, which is less than 360.
    float sum = 0;
    for (size_t i = 0; i < dots.size(); ++i) sum += getFlattenAngle(toCorner(i), toCorner(i + 1));
    return InIf(sum >= kAllAround);
}

void PolyTester::log(Vec3 v1, Vec3 v2, int index, float angle) {
    QmDebug::log(FormatText("index:{0} v1:{1} v2:{2} angle:{3}", {index, v1, v2, angle}));
}

void ColliderTester::OnCreation() {
    HitTester::OnCreation();
    const Handle<RigidBody> body = rb();
    // Forces do not move a kinematic body, so contacts cannot push the area away.
    body->continuous = body->kinematic = true;
    body->gravity = false;
}

void ColliderTester::OnContactBegan(Collider& other) {
    // Nothing is remembered here, so each contact with a marked object raises its own event, and
    // cross is not raised.
    if (!other.object().GetComponent<HitObj>()) return;
    triggerHitIn(other.object());
    QmDebug::log("hit other:" + other.name());
}

void ColliderTester::OnContactEnded(Collider& other) {
    if (other.object().GetComponent<HitObj>()) triggerHitOut(other.object());
}

}  // namespace vuror
