/*
 * Sends units through a running battle and checks what moving does: routes over the baked mesh,
 * the messages at start and end, the slots that chasers take on rings around a target, turning,
 * and the steering vehicle. A test gives an order such as MoveToPoint or MoveToTarget, lets time
 * pass with Walk, RunFrames or Advance, and then reads positions, messages or slot counts. Slots
 * belong to the target and are looked up by its transform, so a test can see them taken and
 * released whoever holds them.
 */
#include "ai/AITest.h"
#include "ai/movement/DestinationManager.h"
#include "ai/movement/MobaVehicle.h"
#include "ai/movement/NavgationAgent.h"
#include "ai/movement/QueueManager.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Collider.h"

namespace vuror {
namespace {

using testing::ElementsAre;

TEST(DestinationTest, ADistanceGetsItsRingInSinglePrecision) {
    const Destination rings(nullptr, ArroundPointType::Circle);
    // With 1 as second argument, the ring grows by one for each 0.1 beyond a distance of 1: 1.5
    // lies five steps beyond, which gives ring 6, and 5 lies forty beyond, which gives 41.
    // Distances up to 1 stay in ring 1, and so does NaN.
    const std::pair<float, int> cases[] = {{0, 1},  {1, 1},     {1.1f, 2}, {1.5f, 6},
                                           {2, 11}, {3.5f, 26}, {5, 41},   {NAN, 1}};
    for (const auto& [distance, ring] : cases) EXPECT_EQ(rings.GetCircleIndex(distance, 1), ring) << distance;
    // An infinite distance must still count as far away, not come out of the conversion to int as
    // a small or negative ring.
    EXPECT_GT(rings.GetCircleIndex(INFINITY, 1), 41);
}

class MoveTest : public AITest {
protected:
    /// Runs until it has stopped, and tells how far it strayed from the x axis.
    float Walk(UnitHandle unit) {
        float detour = 0;
        // When the limit of 20 runs out first, this expectation fails, but Walk goes on and still
        // returns the detour measured so far.
        EXPECT_TRUE(RunUntil(
            [&] {
                // The stop condition doubles as the probe: each time it is checked, it first notes
                // the largest distance from the axis up to then. Only z is measured, so walks must
                // run along x for the result to mean a detour.
                detour = std::max(detour, std::abs(unit->position().z));
                return !unit->isMoving();
            },
            20));
        RunFrames(1);
        return detour;
    }

    // The rings are used without a check, so the target must still have some. After the battle is
    // torn down the lookup comes back empty, as a later test shows.
    static int TakenSlots(UnitHandle target) {
        const std::shared_ptr<Destination> rings = DestinationManager::GetDestination(target->transform());
        return rings->CountTakenPoints();
    }

    // These are references to the listeners' lists, so they fill up while the test runs. As
    // members they are registered before the test body gives its first order.
    const std::vector<MobaMessage>& starts = Listen(EntityMessageType::Entity_Move_Start);
    const std::vector<MobaMessage>& ends = Listen(EntityMessageType::Entity_Move_End);
};

TEST_F(MoveTest, AUnitWalksRoundAWallAndAnnouncesItsStartAndArrivalOnce) {
    StartEmptyBattle();
    const auto wall = Make<BoxCollider>("Wall");
    wall->SetSize({1, 6, 10});
    // The mesh only knows colliders that exist when it is baked, so this has to come after the
    // wall got its size.
    Scene::FindFirst<NavSurface>()->Bake();
    const UnitHandle hero = SpawnHero("knight", {-5, 0, 0});

    hero->MoveToPoint(Vec3(5, 0, 0));
    // The wall is 10 long in z and stands across the straight line to the goal, so it reaches 5 to
    // either side and the way round it must stray further than that.
    EXPECT_GT(Walk(hero), 5);
    EXPECT_THAT(Flat(hero->position()), IsAt(5, 0, 0, 0.11f));
    ASSERT_EQ(starts.size(), 1);
    EXPECT_THAT(starts[0].Param().vector3(), IsAt(5, 0, 0));
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(MoveTest, ACarvingObstacleChangesTheRoute) {
    const UnitHandle hero = SpawnHero("knight", {-5, 0, 0});
    hero->MoveToPoint(Vec3(5, 0, 0));
    // The straight walk out shows that nothing is in the way yet, so the detour on the way back
    // can only come from the obstacle.
    EXPECT_LT(Walk(hero), 0.1f);
    const auto obstacle = Make<NavObstacle>();
    obstacle->SetRadius(2);
    // Carving cuts the obstacle out of the existing mesh; unlike the wall above it needs no new
    // bake.
    obstacle->SetCarving(true);
    hero->MoveToPoint(Vec3(-5, 0, 0));
    EXPECT_GT(Walk(hero), 2);
    EXPECT_THAT(Flat(hero->position()), IsAt(-5, 0, 0, 0.11f));
}

TEST_F(MoveTest, AGoalTooNearOrTooFarOffTheMeshIsDroppedInSilence) {
    const UnitHandle hero = SpawnHero("knight", {35, 0, 0});
    // The first goal is only 0.15 from where the unit stands, the second lies too far outside the
    // mesh, and the third has no usable place at all.
    for (Vec3 goal : {Vec3(35.15f, 0, 0), Vec3(46, 0, 0), Vec3(NAN, 0, 0)}) {
        hero->MoveToPoint(goal);
        RunFrames(2);
    }
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    // Here 43 is accepted where 46 was not. The unit only has to get past 38, since it need not
    // reach the goal itself.
    hero->MoveToPoint(Vec3(43, 0, 0));
    Walk(hero);
    EXPECT_GT(hero->position().x, 38);
}

TEST_F(MoveTest, AUnitStopsWhenItCanNoLongerMove) {
    const UnitHandle hero = SpawnHero();
    hero->MoveToPoint(Vec3(30, 0, 0));
    Advance(0.5f);
    Rooted(hero);
    // The unit gets two frames to come to a halt before its place is noted; the order that follows
    // must not move it from there.
    RunFrames(2);
    const Vec3 stop = hero->position();
    hero->MoveToPoint(Vec3(30, 0, 0));
    Advance(0.5f);
    EXPECT_EQ(hero->position(), stop);
    // The one end message belongs to the walk that was broken off. The refused second order adds
    // none.
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(MoveTest, SixAttackersShareARingAndTheSeventhKeepsOneSlotInTheNext) {
    AddMonster("archer", "atk_range = 3");
    const UnitHandle hero = SpawnHero("knight", kZero, {.yaw = 90});
    // The slot distances below depend on this radius, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(hero->radius(), 0.5f);
    for (int i = 0; i < 6; ++i) {
        const Vec3 direction = AngleAxis(60.0f * i, kUp) * kRight;
        const UnitHandle archer = SpawnMonster("archer", direction * 10.0f);
        // Each archer stands 10 away in its own direction, 60 degrees from the next, and gets the
        // slot on its own side. With a range of 3 that slot is 2.6 from the hero.
        EXPECT_THAT(hero->GetNearestPointOffset(archer).value(), IsNear(direction * 2.6f, 1e-3f));
    }
    const UnitHandle seventh = SpawnMonster("archer", {10, 0, 0});
    // The ring at 2.6 is full, so the seventh gets the same direction one ring further out, 0.1
    // more. Asking again must return the slot it already holds; taking a new one each time would
    // push the count past 7.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(hero->GetNearestPointOffset(seventh).value(), IsAt(2.7f, 0, 0));
    EXPECT_EQ(TakenSlots(hero), 7);

    seventh->ChangeFinalProperty(AttrType::AttackRange, 5);
    // Two more in range move the slot from 2.6 to 4.6. That ring has room, so no extra 0.1 is
    // added, and the count stays at 7 because the old slot is given back.
    EXPECT_THAT(hero->GetNearestPointOffset(seventh).value(), IsAt(4.6f, 0, 0));
    EXPECT_EQ(TakenSlots(hero), 7);
    // The range changes again before the release, so the slot has to be found by who holds it and
    // not worked out anew from the current range.
    seventh->ChangeFinalProperty(AttrType::AttackRange, 1);
    hero->ReleaseArroundPoint(seventh);
    EXPECT_EQ(TakenSlots(hero), 6);
}

TEST_F(MoveTest, AChaseTakesASlotOnlyNearByAndGivesItUpWhenItEnds) {
    const UnitHandle hero = SpawnHero("knight", kZero, {.yaw = 90});
    const UnitHandle other = SpawnHero("knight", {0, 0, 3});
    const UnitHandle wolf = SpawnMonster("wolf", {12.5f, 0, 0});
    wolf->MoveToTarget(hero);
    // From 12.5 away the chase starts without a slot. After a few frames the wolf has come nearer,
    // and the repeated order takes one.
    EXPECT_EQ(TakenSlots(hero), 0);
    RunFrames(3);
    wolf->MoveToTarget(hero);
    EXPECT_EQ(TakenSlots(hero), 1);
    Walk(wolf);
    EXPECT_THAT(Flat(wolf->position()), IsAt(1.6f, 0, 0, 0.05f));
    // The second order continued a walk already under way, so it was not announced again.
    EXPECT_EQ(starts.size(), 1);

    wolf->MoveToTarget(other);
    // Changing the target frees the slot at the old one in the same call that takes one at the
    // new. Walking to a plain point and dying, checked below, free it as well.
    EXPECT_EQ(std::pair(TakenSlots(hero), TakenSlots(other)), std::pair(0, 1));
    wolf->MoveToPoint(Vec3(9, 0, 0));
    EXPECT_EQ(TakenSlots(other), 0);
    wolf->MoveToTarget(hero);
    Kill(wolf, hero);
    EXPECT_EQ(TakenSlots(hero), 0);
}

TEST_F(MoveTest, ARespawnedUnitHasOnePointAndFollowsNobody) {
    const UnitHandle hero = SpawnHero();
    UnitHandle wolf = SpawnMonster("wolf", {5, 0, 0});
    const Entity* const body = wolf.get();
    wolf->MoveToTarget(hero);
    wolf->RemoveSelf();
    RunFrames(2);
    wolf = SpawnMonster("wolf", {5, 0, 0});
    // The test means something only if the pool hands out the same body again, with whatever its
    // last life may have left in it.
    ASSERT_EQ(wolf.get(), body);
    RunFrames(3);
    // One point for the hero and one for the wolf. A third would be a leftover of the wolf's first
    // life.
    EXPECT_EQ(GameManager::GetNavTarget()->childCount(), 2);
    EXPECT_FALSE(wolf->AssignNavTarget(hero, DistanceToTargetType::NearByTarget));
    EXPECT_EQ(TakenSlots(hero), 0);
    EXPECT_FALSE(wolf->isMoving());
}

TEST_F(MoveTest, AChaserWalksOnAfterItsTargetIsDestroyedWithThePointOnIt) {
    const UnitHandle hero = SpawnHero();
    const UnitHandle wolf = SpawnMonster("wolf", {5, 0, 0});
    wolf->MoveToTarget(hero);
    // The target goes without RemoveSelf, so nothing tells the wolf in the ordinary way. The point
    // it was walking to goes with the target, and the next order has to work all the same.
    DestroyImmediate(hero->object());
    RunFrames(2);
    wolf->MoveToPoint(Vec3(9, 0, 0));
    Walk(wolf);
    EXPECT_THAT(Flat(wolf->position()), IsAt(9, 0, 0, 0.11f));
}

TEST_F(MoveTest, TearingTheBattleDownLeavesNoPointRingOrFormation) {
    const UnitHandle hero = SpawnHero();
    // This handle outlives the unit's time in the battle, so that its rings can still be asked for
    // after the end.
    const Handle<Transform> pooled = SpawnMonster()->transform();
    pooled->object().GetComponent<Entity>()->RemoveSelf();
    const int queueId = QueueManager::CreateQueue(hero->transform(), QueueType::Rect, 1)->QueueId();
    RunFrames(2);
    GameManager::EndGame();
    RunFrames(2);
    EXPECT_EQ(GameManager::GetNavTarget()->childCount(), 0);
    EXPECT_FALSE(DestinationManager::GetDestination(pooled));
    EXPECT_FALSE(QueueManager::GetQueue(queueId));
}

TEST_F(MoveTest, AFastTurnIsImmediateAndUprightAndASmoothOneTakesSteps) {
    const UnitHandle hero = SpawnHero();
    // A fast turn is done when the call returns, so there is no task to wait for. The goal lies 9
    // up, yet the unit keeps facing level.
    EXPECT_FALSE(hero->TurnToTarget(Vec3(5, 9, 0), true));
    EXPECT_THAT(hero->transform().forward(), IsAt(1, 0, 0));
    // This goal is only about 22 degrees off the current heading and starts no task either, unlike
    // the wide turn below.
    EXPECT_FALSE(hero->TurnToTarget(Vec3(5, 0, 2), false));

    const Task turn = hero->TurnToTarget(Vec3(0, 0, 5), false);
    RunFrames(2);
    EXPECT_TRUE(turn.Running());
    // After two frames some of the old heading is left, which shows that the turn was not made in
    // one step.
    EXPECT_GT(hero->transform().forward().x, 0.1f);
    RunFrames(12);
    EXPECT_FALSE(turn.Running());
    EXPECT_THAT(hero->transform().forward(), IsAt(0, 0, 1, 0.01f));
}

TEST_F(MoveTest, TheRadarListsTheLiveOfEverySideAndTheVehicleKeepsToItsLimit) {
    const UnitHandle hero = SpawnHero("giant", kZero, {.ai = true});
    hero->SetCanAIControl(false);
    const UnitHandle mate = SpawnHero("knight", {3, 0, 0});
    const UnitHandle wolf = SpawnMonster("wolf", {0, 0, 3});
    // This wolf is as near as the living ones, so only its death can keep it off the list below.
    Kill(SpawnMonster("wolf", {0, 0, -3}), hero);
    Advance(kTick);
    EXPECT_THAT(hero->GetNeighbors(), ElementsAre(mate, wolf));

    MobaVehicle& vehicle = *hero->mVehicle;
    // Mate and wolf are both 3 away, so it is not the distance that makes the two answers differ.
    EXPECT_TRUE(vehicle.IsInNeighborhood(*mate->mVehicle, 5, 9, 0));
    EXPECT_FALSE(vehicle.IsInNeighborhood(*wolf->mVehicle, 5, 9, 0));
    vehicle.SetVelocity({100, 0, 0});
    // The requested 100 is cut down to the unit's own speed, with the direction kept.
    EXPECT_THAT(vehicle.Velocity(), IsAt(hero->move_speed(), 0, 0));
    Advance(kTick);
    EXPECT_EQ(vehicle.OrientationVelocity, kZero);
    // The velocity is held but does not carry the unit away. The next test switches isUpdate on to
    // get a vehicle that moves.
    EXPECT_THAT(hero->position(), IsAt(0, 0, 0));
}

TEST_F(MoveTest, AnUpdatingVehicleMovesAndTurnsByItsVelocityUntilItStops) {
    const Handle<MobaVehicle> vehicle = Make<MobaVehicle>("Body");
    vehicle->isUpdate = true;
    vehicle->turnTime = 0;
    vehicle->maxSpeed = 2;
    // Without force the steering ticks leave the velocity alone.
    vehicle->maxForce = 0;
    vehicle->SetVelocity({3, 0, 0});
    Advance(1);
    // The speed of 3 is limited to 2, so one second covers 2. With a turnTime of 0 the body faces
    // its velocity at once.
    EXPECT_THAT(vehicle->transform().position(), IsAt(2, 0, 0, 0.01f));
    EXPECT_THAT(vehicle->transform().forward(), IsAt(1, 0, 0));

    // Only z is left open, so the velocity (1, 0, 1) moves the body by 1 in z and leaves x at 2.
    // The heading follows the motion that is left, not the velocity asked for.
    vehicle->SetAllowedMovementAreas(false, false, true);
    vehicle->SetVelocity({1, 0, 1});
    Advance(1);
    EXPECT_THAT(vehicle->transform().position(), IsAt(2, 0, 1, 0.01f));
    EXPECT_THAT(vehicle->transform().forward(), IsAt(0, 0, 1));

    vehicle->Stop();
    Advance(1);
    EXPECT_THAT(vehicle->transform().position(), IsAt(2, 0, 1, 0.01f));
}

}  // namespace
}  // namespace vuror
