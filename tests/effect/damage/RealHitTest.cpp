/*
 * Lets hits run through the real damage arithmetic and checks the hp they leave, the units they
 * reach and the records they write. The fixture puts a wolf within the knight's reach, and Strike
 * returns what one basic attack costs it, about 100 of 1000 hp. Shares such as reflection or life
 * steal are compared with that returned value, so the spread of a hit does not matter. The sector
 * tests need AddSixtyDegreeFan before the damage starts, because the area is looked up as a
 * template.
 */
#include "DamageTest.h"
#include "effect/damage/DamageAction.h"
#include "platform/base/Json.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "resource/ResourceManager.h"
#include "skill/action/PerformAction.h"

namespace vuror {
namespace {

/// Hits that go through the arithmetic, between the knight and a wolf.
class RealHitTest : public DamageTest {
protected:
    /// The knight's basic attack; gives what the wolf has lost.
    float Strike() {
        // The hit lands some time into the swing, so the loss can only be read after the attack
        // has run.
        const float hp = wolf->hp();
        knight->ComboAttack(wolf);
        Advance(1.2f);
        return hp - wolf->hp();
    }
    /// A fan of 60 degrees, radius 1 and height 1, opening along +y as the content's sector templates do.
    void AddSixtyDegreeFan() {
        // The half angle is atan(0.5 / 0.87), about 30 degrees, which makes 60 in all. The two
        // triangles are the faces at z = -0.5 and z = 0.5.
        Geometry fan;
        for (const float z : {-0.5f, 0.5f}) {
            for (const Vec2& corner : {Vec2(0, 0), Vec2(-0.5f, 0.87f), Vec2(0.5f, 0.87f)})
                fan.vertices.push_back({.position = Vec3(corner, z)});
        }
        fan.indices = {0, 1, 2, 3, 4, 5};
        AddTemplate("Sector60", R"({"components": [{"class": "MeshFilter"}]})");
        ResourceManager::LoadObject("Sector60")
            ->root()
            ->GetComponent<MeshFilter>()
            ->SetMesh(MakeAsset<Mesh>("fan", fan));
    }

    UnitHandle wolf = WolfAt(0, 1.5f);
};

TEST_F(RealHitTest, ReflectionIsNotReflectedAgain) {
    AddHighEffect("thorns", "higheff_param = '0.5', higheff_time = 0");
    for (const UnitHandle unit : {knight, wolf}) ActionManager::FanShang("thorns", OnlyTarget(unit), unit);
    // A stale value on the attacker must not enter the sums: half of 400 would cost 200, far
    // outside the tolerances below.
    knight->SetCachedData(CachedDataType::HitDamage, -400);
    const float dealt = Strike();
    // If the returned 50 were reflected again, the wolf would lose about 125.
    EXPECT_NEAR(dealt, 100, 5);
    EXPECT_NEAR(knight->hp(), 1000 - dealt / 2, 0.01f);
}

TEST_F(RealHitTest, LifeStealHealsByItsShareOfTheDamage) {
    AddHighEffect("leech", "higheff_param = '0.5', higheff_time = 9");
    // Lowered from 1000 to leave room for the healing, which full hp would hide.
    knight->SetHp(500);
    ActionManager::XiXue("leech", OnlyTarget(knight), knight);
    const float dealt = Strike();
    EXPECT_NEAR(knight->hp(), 500 + dealt / 2, 0.01f);
}

TEST_F(RealHitTest, ShieldSoaksItsShareAndThenBreaks) {
    AddHighEffect("shield", "higheff_param = '0.15', higheff_time = 9");
    ActionManager::ShengMingHuDun("shield", OnlyTarget(wolf), wolf);
    // The shield holds 0.15 * 1000 = 150. The first hit of 100 leaves 50 in it, so the second gets
    // about 50 through and breaks it.
    EXPECT_EQ(Strike(), 0);
    EXPECT_NEAR(Strike(), 50, 10);
    EXPECT_FALSE(wolf->ShengMingHuDun().IsInState());
}

TEST_F(RealHitTest, GuidedSkillLeavesFourRecordsInTheDamageLog) {
    Describe("guide_time = '1|1|0.5', start_action_ids = 'p', skill_phase = '0.1,2,0.1'");
    AddHero("mage", "skill_id = 'none,s'");
    SpawnHero("mage", {1, 0, 1})->Conjure("s", wolf);
    Advance(3);
    // The log is read through script as JSON text. Only the mage's one cast deals damage here, so
    // the four records belong to it.
    EXPECT_EQ(ParseJson(Eval("SF.CGameManager.GetDamage()").text()).list().size(), 4u);
}

TEST_F(RealHitTest, SectorOpensAheadOfItsNode) {
    AddSixtyDegreeFan();
    Describe("hit_trigger_type = 2, target_range = '3|6|60', max_num = 0, hit_time = '0.2'");
    const UnitHandle ahead = WolfAt(1, 4.5f);
    // These stand behind the knight, about 72 degrees to the side, and at 8 beyond the radius of
    // 6. The wolf at (1, 4.5) is only 13 degrees off the axis and 4.6 away.
    for (const Vec2& outside : {Vec2(0, -2), Vec2(3, 1), Vec2(0, 8)}) WolfAt(outside.x, outside.y);
    Watch(ActionManager::AddDamage(key, "p", knight, {}));
    Advance(0.5f);
    EXPECT_THAT(EveryoneHit(), testing::ElementsAre(wolf, ahead));
}

TEST_F(RealHitTest, SectorTurnsWithItsCaster) {
    AddSixtyDegreeFan();
    Describe("hit_trigger_type = 2, target_range = '3|6|60', max_num = 0, hit_time = '0.2'", "effect_type = '1'");
    // A yaw of 90 turns the sector to +x. (4.5, 1) is then 13 degrees off its axis, while (1, 4.5)
    // and the fixture's wolf at (0, 1.5) are 77 and 90 degrees off.
    knight->transform().SetEulerAngles({0, 90, 0});
    const UnitHandle ahead = WolfAt(4.5f, 1);
    WolfAt(1, 4.5f);
    Watch(ActionManager::PlayPerform(key, "p", knight, {}, std::nullopt));
    Advance(0.5f);
    EXPECT_THAT(EveryoneHit(), testing::ElementsAre(ahead));
}

}  // namespace
}  // namespace vuror
