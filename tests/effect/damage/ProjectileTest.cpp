/*
 * Checks how skill projectiles fly, whom they hit and when they end, by making them through
 * ActionManager and stepping simulated time. Describe sets up the rows under the shared key, its
 * second argument being the row of perform "p"; AddPerform adds rows under ids of their own, and
 * both must run before the action that reads them is made. RunFrames moves on by single frames and
 * Advance by seconds. Watch gathers an action's hits in the fixture's list, which EveryoneHit
 * reads back. The LineRenderer stands for the visible effect, so finding one tells whether the
 * effect still shows and where.
 */
#include "DamageTest.h"
#include "effect/projectile/Charges.h"
#include "effect/projectile/TouringMissiles.h"
#include "platform/scene/Scene.h"
#include "skill/action/LiveActions.h"
#include "skill/action/PerformAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;

// With max_num = 0 one action may hit more than one unit: the penetrating bomb below hits two with
// these cells.
constexpr std::string_view kOnContact = "hit_trigger_type = 2, hit_time = '-4', target_range = '2|0.3', max_num = 0";

using ProjectileTest = DamageTest;

// The missile flies on to the place its target had when it died. The body is sent to x = 20
// afterwards, and the missile must still come to rest near z = 5.
TEST_F(ProjectileTest, MissileStepsToWhereItsTargetDiedAndLingers) {
    Describe(kOnContact, "effect_type = '2', effect_speed = 10");
    const UnitHandle wolf = WolfAt(0, 5);
    const auto missile = ActionManager::Missile(key, "p", knight, wolf);
    RunFrames(5);
    const float z = missile->transform()->position().z;
    RunFrames();
    // One frame is one step: 10 units a second over 0.033 seconds give 0.33.
    EXPECT_NEAR(missile->transform()->position().z - z, 0.33f, 0.001f);

    Kill(wolf);
    RunFrames();
    wolf->transform().SetPosition({20, 0, 0});
    Advance(0.9f);
    // Fifteen steps make 4.95 and a sixteenth would make 5.28, so the missile stops on the last
    // whole step before 5 and does not snap to the target.
    EXPECT_NEAR(missile->transform()->position().z, 15 * 0.33f, 0.001f);
    // The effect goes on arrival while the missile lives on for a while, so the two ends are
    // checked apart.
    EXPECT_FALSE(Scene::FindFirst<LineRenderer>());
    Advance(0.6f);
    EXPECT_TRUE(missile->IsDestroyed());
}

TEST_F(ProjectileTest, AbsorbRisesFromTheFallenAndFinishesWhereItsCasterDied) {
    Describe(kOnContact, "effect_type = '7', effect_speed = 10");
    const UnitHandle wolf = WolfAt(0, 5);
    Kill(wolf);
    const auto absorb = ActionManager::AbsorbMissile(key, "p", knight, wolf);
    ASSERT_TRUE(absorb);
    RunFrames(2);
    const Vec3 start = absorb->transform()->position();
    // Flat leaves the height out, so the two steps of 0.33 are measured along the ground.
    EXPECT_NEAR(Distance(Flat(start), Flat(wolf->position())), 0.66f, 0.01f) << "two steps from the fallen unit";
    RunFrames();
    // The flight runs from the wolf at z = 5 back to the knight at the origin, which is why z
    // falls.
    EXPECT_NEAR(start.z - absorb->transform()->position().z, 0.33f, 0.001f) << "homing on the caster";

    // Taken before the kill and the move, because the body no longer marks this place once it is
    // sent to x = 20.
    const Vec3 diedAt = knight->GetCenter();
    Kill(knight);
    RunFrames();
    knight->transform().SetPosition({20, 0, 0});
    Advance(0.9f);
    // Moving in steps of 0.33, a projectile that stops at the step nearest its goal is at most
    // half a step, 0.165, away from it.
    EXPECT_LE(Distance(absorb->transform()->position(), diedAt), 0.165f);
    EXPECT_FALSE(absorb->IsDestroyed()) << "it lingers a second";
    Advance(1.1f);
    EXPECT_TRUE(absorb->IsDestroyed());
}

// Sends the rows through PlayPerform, which picks the kind of action by effect_type, so this
// covers the way from the table to the hit. The other tests mostly call the maker of one kind
// directly.
TEST_F(ProjectileTest, EveryKindHitsFromATableRowAndEnds) {
    const std::pair<std::string, std::string> kinds[] = {
        {"missile", "effect_type = '2'"},  {"link", "effect_type = '3|2', use_collider = '1|1|6|1'"},
        {"bullet", "effect_type = '4|2'"}, {"parabola", "effect_type = '8'"},
        {"lobbed", "effect_type = '9|2'"}, {"follow", "effect_type = '10|1'"},
        {"fixed", "effect_type = '10|2'"}, {"split", "effect_type = '12'"},
        {"dart", "effect_type = '14|1'"},  {"charge", "effect_type = '13', effect_pos_type = 2"}};
    Describe(kOnContact);
    for (const auto& [id, cells] : kinds) {
        AddPerform(id,
                   "effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_time = 2, effect_speed = 10, "
                   "use_collider = '1|2|1.2|0', " +
                       cells);
    }
    const UnitHandle wolf = WolfAt(0, 5);
    for (const auto& [id, cells] : kinds) {
        // Without this a hit by the kind before would satisfy the check for this one.
        hits.clear();
        const size_t actions = LiveActions::count();
        const auto perform = Watch(ActionManager::PlayPerform(key, id, knight, OnlyTarget(wolf), wolf->position()));
        // Longer than effect_time = 2, so the kinds that last as long as their effect are over as
        // well.
        Advance(2.2f);
        // Both matchers are needed: Each alone also holds for an empty list, and Contains alone
        // would let the knight be hit too.
        EXPECT_THAT(EveryoneHit(), testing::AllOf(testing::Contains(wolf), testing::Each(wolf))) << id;
        // A blast's node has no end of its own: it ends with the perform, when its skill ends that.
        if (id == "follow" || id == "fixed") {
            // The blast has to be alive still, or the Destroy below would prove nothing about who
            // ends it.
            EXPECT_GT(LiveActions::count(), actions) << id;
            perform->Destroy();
        }
        EXPECT_EQ(LiveActions::count(), actions) << id;
    }
}

// Moving the wolf after the blast has started tells the two kinds apart: '10|1' must go along to
// (-4, 0, 6), while '10|2' must stay at the point passed to Bomb.
TEST_F(ProjectileTest, ABlastRidesOnItsUnitOrStaysAtItsPoint) {
    Describe(kOnContact);
    const Vec3 point(3, 0, 3);
    const struct {
        const char* id;
        const char* cells;
        bool isRiding;
    } cases[] = {{"riding", "effect_type = '10|1'", true}, {"fixed", "effect_type = '10|2'", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        AddPerform(c.id, fmt::format("effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_time = 9, {}",
                                     c.cells));
        const UnitHandle wolf = WolfAt(0, 5);
        const auto blast = ActionManager::Bomb(key, c.id, knight, wolf, point);
        RunFrames(2);
        wolf->transform().SetPosition({-4, 0, 6});
        RunFrames(2);
        const Vec3 expected = c.isRiding ? wolf->position() : point;
        EXPECT_LT(Distance(blast->transform()->position(), expected), 1e-3f);
        EXPECT_LT(Distance(Flat(Scene::FindFirst<LineRenderer>()->transform().position()), Flat(expected)), 1e-3f)
            << "the effect shows at the blast";
        blast->Destroy();
        wolf->RemoveSelf();
        // Lets the first blast's effect and wolf leave the scene, since FindFirst in the next
        // round could otherwise return the old LineRenderer.
        RunFrames(2);
    }
}

// The third number of effect_type is the launch angle. 0 gives a straight path, while leaving it
// out or giving -30 gives an arc.
TEST_F(ProjectileTest, ALobbedBombArcsByItsAngleLosesItsEffectOnArrivalAndLingersHalfASecond) {
    Describe("", "effect_speed = 10");
    const UnitHandle wolf = WolfAt(0, 5);
    const struct {
        const char* id;
        const char* cells;
        bool isStraight;
    } cases[] = {{"flat", "effect_type = '9|1|0'", true},
                 {"lobbed", "effect_type = '9|1'", false},
                 {"negative", "effect_type = '9|1|-30'", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        // Its animation outlasts the flight, so the bomb does not end with its effect as a composite would.
        AddPerform(c.id, fmt::format("effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_time = 9, "
                                     "effect_speed = 10, action_id = 'skill_1', action_time = 3, {}",
                                     c.cells));
        const Vec3 aim = wolf->GetCenter();
        const auto bomb = ActionManager::MissileBomb(key, c.id, knight, Distance(knight->position(), aim), wolf);
        RunFrames(2);
        const Vec3 start = bomb->transform()->position();
        // How far the path rises above both of its ends, at most.
        float rise = 0;
        // The effect's disappearance marks the arrival, as effect_time = 9 is far longer than the
        // flight of about half a second. The limit of 300 frames, some ten seconds, keeps a bomb
        // that misses its end from hanging the test.
        for (int frame = 0; Scene::FindFirst<LineRenderer>(); ++frame) {
            ASSERT_LT(frame, 300) << "it never arrived";
            rise = std::max(rise, bomb->transform()->position().y - std::max(start.y, aim.y));
            RunFrames();
        }
        ASSERT_FALSE(bomb->IsDestroyed()) << "its effect lasted as long as the bomb";
        // Half a step is the tolerance, so an effect that vanished even one step early would fail
        // here.
        EXPECT_LE(Distance(bomb->transform()->position(), aim), 0.33f * 0.5f) << "its effect went before it arrived";
        // A straight path stays between the heights of its two ends, so its rise is 0 up to
        // rounding, and an arc must climb above both.
        EXPECT_EQ(rise < 1e-3f, c.isStraight) << rise;
        // Gone at once, without a fade: the bomb goes half a second after it arrived.
        Advance(0.45f);
        // 0.45 and then 0.55 seconds after the arrival bracket the half second that the bomb
        // lingers.
        EXPECT_FALSE(bomb->IsDestroyed());
        Advance(0.1f);
        EXPECT_TRUE(bomb->IsDestroyed());
    }
}

// A speed of 0 makes steps of length 0. The bomb has to stay where it started with its effect
// showing, instead of counting as arrived or getting a broken position from the division of
// distance by speed.
TEST_F(ProjectileTest, ALobbedBombWithoutSpeedNeverArrives) {
    Describe("", "effect_type = '9|1', effect_speed = 0");
    const UnitHandle wolf = WolfAt(0, 3);
    const auto bomb = ActionManager::MissileBomb(key, "p", knight, 3, wolf);
    RunFrames(2);
    const Vec3 start = bomb->transform()->position();
    Advance(3);
    EXPECT_FALSE(bomb->IsDestroyed());
    EXPECT_TRUE(Scene::FindFirst<LineRenderer>());
    EXPECT_LT(Distance(bomb->transform()->position(), start), 1e-3f);
}

// Both bombs aim at the wolf at 5 and meet the one at 1 on the way. '9|2' ends there, and '9|1'
// goes on to its target.
TEST_F(ProjectileTest, AColliderBombEndsAtItsFirstHitAndAPenetratingOneFliesOn) {
    Describe(kOnContact, "effect_speed = 10, use_collider = '1|2|1.2|0'");
    const UnitHandle inTheWay = WolfAt(0, 1), target = WolfAt(0, 5);
    const struct {
        const char* id;
        const char* cells;
        std::vector<UnitHandle> hit;
    } cases[] = {{"collider", "effect_type = '9|2'", {inTheWay}},
                 {"penetrating", "effect_type = '9|1'", {inTheWay, target}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        hits.clear();
        AddPerform(c.id, fmt::format("effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_time = 9, "
                                     "effect_speed = 10, use_collider = '1|2|1.2|0', {}",
                                     c.cells));
        const auto bomb = Watch(ActionManager::MissileBomb(key, c.id, knight, 5, target));
        RunFrames(3);
        // A row that expects a single unit is the one that stops, so the size of its list doubles
        // as the flag. Three frames cover 0.99, which brings the bomb to the wolf at 1.
        EXPECT_EQ(bomb->IsDestroyed(), c.hit.size() == 1) << "at the first step's report";
        Advance(1.5f);
        std::vector<UnitHandle> hit;
        // A bomb flying through a unit may report it more than once. Keeping the first report of
        // each unit leaves the order in which they were reached.
        for (UnitHandle unit : EveryoneHit()) {
            if (std::ranges::find(hit, unit) == hit.end()) hit.push_back(unit);
        }
        EXPECT_EQ(hit, c.hit);
    }
}

// Both bullets are aimed at the second wolf, so the first one is hit only because it stands in the
// way. One second at speed 10 reaches 10 units, well past the wolf at 6.
TEST_F(ProjectileTest, ColliderBulletStopsAtTheFirstEnemyAndAPenetratingOneGoesOn) {
    Describe(kOnContact, "effect_type = '4|2', effect_speed = 10, effect_time = 1");
    AddPerform("pierce",
               "effect_type = '4|1', effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_speed = 10, "
               "effect_time = 1");
    const UnitHandle first = WolfAt(0, 3), second = WolfAt(0, 6);
    for (const char* id : {"p", "pierce"}) {
        Watch(ActionManager::Bullet(key, id, knight, second));
        Advance(1.2f);
    }
    // The list runs over both shots: "p" adds the first wolf and stops, then "pierce" adds the
    // first and the second.
    EXPECT_THAT(EveryoneHit(), ElementsAre(first, first, second));
}

// The point lies along +x, which is a yaw of 90 degrees, and the angle of 30 turns the bullet
// further to 120. The point's height of 7 must not tilt it, as the expected direction is level.
TEST_F(ProjectileTest, BulletTurnsRightOfItsTargetByItsAngle) {
    Describe(kOnContact, "effect_type = '4|1|0|30', effect_speed = 10");
    const auto bullet = ActionManager::Bullet(key, "p", knight, nullptr, Vec3(10, 7, 0));
    RunFrames(10);
    EXPECT_NEAR(Angle(bullet->transform()->forward(), FromEuler({0, 120, 0}) * kForward), 0, 0.1f);
}

TEST_F(ProjectileTest, ParabolaRisesAndFromNoDistanceStaysFinite) {
    Describe("", "effect_type = '8|-45', effect_speed = 10");
    const auto arc = ActionManager::ParabolaMissile(key, "p", knight, 10, WolfAt(0, 10));
    // A flight over no distance is where a division by the distance or the flight time could give
    // NaN or infinity. NaN compares false with every number, so such a missile might not notice
    // its arrival.
    const auto onTheSpot = ActionManager::ParabolaMissile(key, "p", knight, 0, knight);
    RunFrames(12);
    EXPECT_GT(arc->transform()->position().y, knight->GetCenter().y + 1);
    Advance(2.5f);
    EXPECT_TRUE(arc->IsDestroyed() && onTheSpot->IsDestroyed());
}

// At speed 97 a step is about 3.2 units, so the steps fall near 3.2, 6.4 and 9.6 and miss the
// point at 9 by 0.6 or more. The dart must still recognise that it got there.
TEST_F(ProjectileTest, FastDartIsCaught) {
    Describe(kOnContact, "effect_type = '14|0.2', effect_speed = 97");
    const auto dart = ActionManager::Darts(key, "p", knight, Vec3(0, 0, 9));
    Advance(0.7f);
    EXPECT_TRUE(dart->IsDestroyed());
}

TEST_F(ProjectileTest, AbsorbAndDragonEndAtTheirCaster) {
    Describe("hit_trigger_type = 0", "effect_speed = 10");
    // The dead wolf comes first in the dragon's list. Had the dragon started from it at x = 30, it
    // would need some three seconds to reach the knight.
    const UnitHandle wolf = WolfAt(0, 5), dead = WolfAt(30, 0);
    Kill(dead);
    const auto soul = ActionManager::AbsorbMissile(key, "p", knight, wolf);
    const auto dragon = ActionManager::DragonMissile(key, "p", knight, std::vector{dead, wolf});
    RunFrames(6);
    // Six steps from z = 5 towards the knight give about 5 - 1.98 = 3.02, which the tolerance
    // allows for.
    EXPECT_NEAR(soul->transform()->position().z, 3.2f, 0.4f);
    EXPECT_NEAR(dragon->transform()->position().z, 4, 1.1f);
    Advance(0.5f);
    EXPECT_TRUE(soul->IsDestroyed() && dragon->IsDestroyed());
    // With no units to visit there is no path, and the action must be over as soon as it is made.
    EXPECT_TRUE(ActionManager::DragonMissile(key, "p", knight, {})->IsDestroyed());
}

TEST_F(ProjectileTest, LinkFollowsItsUnitsUntilItsTimeIsUp) {
    Describe("hit_trigger_type = 0", "effect_type = '3|2', effect_time = 1");
    const UnitHandle wolf = WolfAt(0, 5);
    const auto link = ActionManager::Link(key, "p", knight, OnlyTarget(wolf));
    Advance(0.3f);
    wolf->transform().SetPosition({4, 0, 0});
    RunFrames(2);
    // Exact equality is meant: the ends are set to the units' centres anew, so the line has to
    // follow the wolf's jump to x = 4.
    EXPECT_THAT(Scene::FindFirst<LineRenderer>()->points(), ElementsAre(knight->GetCenter(), wolf->GetCenter()));
    Advance(0.8f);
    EXPECT_TRUE(link->IsDestroyed());
}

TEST_F(ProjectileTest, ChargeUndoesOnlyWhatItHasDone) {
    Describe("hit_trigger_type = 0", "effect_type = '13', effect_speed = 10, effect_delay = 0.2");
    // The count of 1 set here belongs to the test. A charge that lifted more than it had added
    // would bring it to 0.
    knight->WuDi().Add();
    // Destroyed during its delay of 0.2 seconds, before it has added anything that it could take
    // back. The next call has neither a target nor a point and must not move the knight either.
    ActionManager::ChongZhuangAction(key, "p", knight, nullptr, Vec3(5, 0, 0))->Destroy();
    ActionManager::ChongZhuangAction(key, "p", knight, nullptr);
    Advance(0.5f);
    EXPECT_EQ(knight->WuDi().count(), 1);
    EXPECT_EQ(Flat(knight->position()), kZero);

    ActionManager::ChongZhuangAction(key, "p", knight, nullptr, Vec3(5, 0, 0));
    Advance(0.4f);
    // At 0.4 seconds the delay of 0.2 is over and the charge, 5 units at speed 10, has 0.3 seconds
    // left, so its own WuDi comes on top of the one from before.
    EXPECT_TRUE(knight->WuDi().count() == 2 && !knight->CanMove());
    Advance(0.6f);
    EXPECT_TRUE(knight->WuDi().count() == 1 && knight->CanMove());
    EXPECT_NEAR(knight->position().x, 5, 0.5f);
}

// The wounds come from damage row '10', which the high effect names. Its param of -10 makes exact
// comparisons possible, with no attack value involved.
TEST_F(ProjectileTest, SplashCarriesItsHighEffectsDamageFromUnitToUnit) {
    Describe("skill_index = 0, hit_trigger_type = 0", "effect_type = '5|1', effect_speed = 10");
    AddPerform("beam", "effect_type = '5|2', effect_id = 'fx', effect_time = 9");
    AddDamage("10", "type = 4, property_type = 1, param = -10");
    AddHighEffect("fly", "perform_id = 'p', damage_id = '10'");
    AddHighEffect("hop", "perform_id = 'beam', damage_id = '10'");
    AddHero("mage", "skill_id = 'none,s'");
    const UnitHandle mage = SpawnHero("mage", {-5, 0, 0}), first = WolfAt(0, 5), second = WolfAt(4, 5);
    for (const std::string id : {"fly", "hop"}) {
        // One reading serves both wolves: they start with the same hp, and each round costs both
        // of them 10.
        const float hp = first->hp();
        const auto splash = ActionManager::Sputtering(id, std::vector{first, second}, mage);
        Advance(0.3f);
        if (id == "hop") EXPECT_TRUE(first->hp() == hp - 10 && second->hp() == hp) << "it hops every half second";
        Advance(1);
        EXPECT_TRUE(first->hp() == hp - 10 && second->hp() == hp - 10 && splash->IsDestroyed()) << id;
    }
}

TEST_F(ProjectileTest, KindsThatNoRowReachesWorkWhenMadeDirectly) {
    Describe(kOnContact, "effect_speed = 10");
    const UnitHandle wolf = WolfAt(0, 3);
    // Hits are counted exactly, so a missile that struck the wolf again while its link lasted
    // would fail.
    Watch(ActionManager::LinkMissile(key, "p", knight, wolf));
    Advance(1.5f);
    EXPECT_THAT(EveryoneHit(), ElementsAre(wolf));

    AddHighEffect("eye", "perform_id = 'swing,swing,p'");
    ActionManager::FengBaoZhiYan("eye", OnlyTarget(wolf), knight);
    RunFrames(3);
    EXPECT_LT(Distance(Scene::FindFirst<LineRenderer>()->transform().position(), wolf->GetCenter()), 0.1f);
}

// The knight stands by as a second possible attacker, so that damage worked out from the wrong
// unit shows.
TEST_F(ProjectileTest, FlyingKickAndConjureActThroughTheirCaster) {
    Describe("");
    AddHero("mage", "skill_id = 'none,s', attack = 300");
    AddHighEffect("kick");
    AddHighEffect("echo", "higheff_param = 's'");
    const UnitHandle mage = SpawnHero("mage", {-9, 0, 0}), wolf = WolfAt(-9, 1.5f);
    const auto kick = ActionManager::Flyingkick("kick", knight, {6, 0, 0});
    ActionManager::ConjureSkill("echo", OnlyTarget(wolf), mage);
    Advance(1);
    EXPECT_TRUE(kick->IsDestroyed());
    EXPECT_NEAR(knight->position().x, 6, 0.165f);
    // 1000 - 300 leaves 700, whereas the knight's attack of about 100 would leave 900.
    EXPECT_NEAR(wolf->hp(), 700, 16) << "the mage's attack, not the knight's";
}

}  // namespace
}  // namespace vuror
