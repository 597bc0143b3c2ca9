#include "platform/packages/KeepApart.h"
#include "platform/packages/Radar.h"
#include "platform/physics/CharacterController.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using KeepApartTest = PlatformTest;

/// A body as a unit carries it: a character controller on the object, and on a child the vehicle with its trigger,
/// its radar and its steering.
struct Body {
    Handle<CharacterController> controller;
    Handle<Vehicle> vehicle;
    Handle<KeepApart> steering;
};

Body PlaceBody(float x, float z = 0, float radius = 0.5f, float scale = 1) {
    const auto object = SceneObject::Create("Body");
    object->transform().SetPosition({x, 0, z});
    object->transform().SetLocalScale({scale, scale, scale});
    const auto controller = object->AddComponent<CharacterController>();
    controller->SetRadius(radius);
    controller->SetCenter({0, 1, 0});
    const auto child = SceneObject::Create("Vehicle", object->transform());
    child->AddComponent<SphereCollider>()->SetTrigger(true);
    const auto vehicle = child->AddComponent<Vehicle>();
    child->AddComponent<Radar>()->SetTickLength(0);
    return {controller, vehicle, child->AddComponent<KeepApart>()};
}

void ExpectForce(const Body& body, Vec3 expected) {
    const Vec3 force = body.steering->Force();
    EXPECT_NEAR(force.x, expected.x, 1e-4f);
    EXPECT_NEAR(force.y, expected.y, 1e-4f);
    EXPECT_NEAR(force.z, expected.z, 1e-4f);
}

TEST_F(KeepApartTest, ABodyIsPushedOutOfEachBodyThatItsOwnOverlapsByAsMuchAsTheyOverlap) {
    struct Case {
        const char* what;
        float otherX, otherZ, otherRadius, otherScale;
        Vec3 force;
    };
    // The steering body stands at the origin with a radius of 0.5; its strength is 5.
    for (const Case& c : {
             Case{"clear of it", 1.01f, 0, 0.5f, 1, kZero},
             Case{"just touching", 1, 0, 0.5f, 1, kZero},
             Case{"overlapping by 0.4 on its right", 0.6f, 0, 0.5f, 1, {-2, 0, 0}},
             Case{"overlapping by 0.2 behind it", 0, -0.8f, 0.5f, 1, {0, 0, 1}},
             Case{"of a wider radius", 0.6f, 0, 0.7f, 1, {-3, 0, 0}},
             // The body's size is its controller's in the world: a radius of 0.5 scaled by 2.
             Case{"scaled up", 1.2f, 0, 0.5f, 2, {-1.5f, 0, 0}},
         }) {
        const Body body = PlaceBody(0);
        const Body other = PlaceBody(c.otherX, c.otherZ, c.otherRadius, c.otherScale);
        RunFrames(1);
        ExpectForce(body, c.force);
        ExpectForce(other, -c.force);
        DestroyImmediate(body.controller->object());
        DestroyImmediate(other.controller->object());
        RunFrames(1);
    }
}

TEST_F(KeepApartTest, PushesAddUpAndHeightDoesNotCount) {
    const Body body = PlaceBody(0);
    PlaceBody(0.6f);
    const Body above = PlaceBody(0, 0.8f);
    above.controller->transform().SetPosition({0, 0.5f, 0.8f});
    RunFrames(1);
    ExpectForce(body, {-2, 0, -1});

    // Stronger, and weighed by the vehicle as any steering is.
    body.steering->strength = 10;
    ExpectForce(body, {-4, 0, -2});
}

TEST_F(KeepApartTest, BodiesOnOneSpotPartAlongTheXAxis) {
    const Body older = PlaceBody(2, 3);
    const Body newer = PlaceBody(2, 3);
    RunFrames(1);
    ExpectForce(older, {-5, 0, 0});
    ExpectForce(newer, {5, 0, 0});
}

TEST_F(KeepApartTest, OnlyBodiesThatMayMoveAndAreThereCount) {
    const Body body = PlaceBody(0);
    const Body other = PlaceBody(0.6f);
    RunFrames(1);
    ExpectForce(body, {-2, 0, 0});

    other.vehicle->canMove = false;
    ExpectForce(body, kZero);
    other.vehicle->canMove = true;
    body.vehicle->canMove = false;
    ExpectForce(body, kZero);
    body.vehicle->canMove = true;

    other.controller->SetEnabled(false);
    ExpectForce(body, kZero);
    other.controller->SetEnabled(true);
    body.controller->SetEnabled(false);
    ExpectForce(body, kZero);
    body.controller->SetEnabled(true);
    ExpectForce(body, {-2, 0, 0});

    // Its radar has to have found the other: one out of its reach is not pushed against.
    body.steering->object().GetComponent<Radar>()->detectionRadius = 0.1f;
    RunFrames(1);
    ExpectForce(body, kZero);
}

}  // namespace
}  // namespace vuror::platform
