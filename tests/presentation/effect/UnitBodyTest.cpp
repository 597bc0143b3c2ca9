/*
 * Spawns units through the LooksTest fixture and checks how their bodies are sized, turned,
 * labelled, dissolved and cleaned up. Each test changes a unit or a behaviour, lets frames or game
 * time pass where the effect needs it, and reads back transforms, materials, layers or names.
 * Handles and asset references also serve as lifetime probes, since they test false once their
 * object is destroyed. The wait between act and check is therefore part of a test.
 */
#include "LooksTest.h"
#include "battle/GameManager.h"
#include "platform/base/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "scripting/Util.h"
#include "unit/body/RenderManager.h"
#include "unit/body/RotationBehavior.h"
#include "unit/body/UnitCollider.h"

namespace vuror {
namespace {

using UnitBodyTest = LooksTest;

TEST_F(UnitBodyTest, ScaleSizesTheSelectCapsuleAndTheAnchors) {
    AddMonster("giant", "model_name = 'ogre', scale = 1.5");
    const UnitHandle giant = SpawnMonster("giant", {4, 0, 1});
    // At scale 1.5 the capsule is 3 high with its centre at half that, in the unit's own space.
    // The anchors below are in world space, so the same heights come back shifted by the spawn
    // point (4, 0, 1).
    EXPECT_FLOAT_EQ(giant->mSelectCollider->height(), 3);
    EXPECT_THAT(giant->mSelectCollider->center(), IsAt(0, 1.5f, 0));
    EXPECT_EQ(giant->mSelectCollider->object().tag(), "Monster");

    EXPECT_THAT(giant->GetTop(), IsAt(4, 3, 1));
    EXPECT_THAT(giant->GetCenter(), IsAt(4, 1.5f, 1));
    EXPECT_EQ(giant->GetBoneTran(BoneAnchorType::Head)->name(), "Head");
    for (auto missing : {BoneAnchorType::Chest, BoneAnchorType::Weapon, BoneAnchorType::LeftCalf}) {
        EXPECT_THAT(giant->GetBonePos(missing), IsAt(4, 0, 1));
    }
}

TEST_F(UnitBodyTest, TurnsOnlyToWhatItDoesNotFaceYet) {
    const UnitHandle hero = SpawnHero();
    // Each row is start yaw, target yaw and expected yaw: a gap of 20 degrees is left alone, while
    // gaps of 30 and 90 are turned in full.
    for (const auto& [from, target, expected] : {std::array{0.f, 20.f, 0.f}, {0, 30, 30}, {90, 0, 0}}) {
        hero->transform().SetEulerAngles({0, from, 0});
        hero->unitCollider()->TurnToTarget(FromEuler({0, target, 0}) * kForward);
        EXPECT_NEAR(hero->transform().eulerAngles().y, expected, 0.01f);
    }
    hero->transform().SetEulerAngles({0, 90, 0});
    // Straight up has no horizontal heading, so the unit keeps its yaw of 90, which points forward
    // along +x.
    hero->unitCollider()->TurnToTarget(kUp);
    EXPECT_THAT(hero->transform().forward(), IsAt(1, 0, 0));
}

TEST_F(UnitBodyTest, TeamAndLayerGoBackToWhatTheyWere) {
    const UnitHandle wolf = SpawnMonster();
    wolf->ChangeLayer("ChongZhuang");
    // The repeated change must not overwrite the remembered layer, or the revert would end on
    // ChongZhuang instead of Monster.
    wolf->ChangeLayer("ChongZhuang");
    wolf->RevertLayer();
    EXPECT_EQ(wolf->object().layer(), Layers::Find("Monster"));

    wolf->ChangeTeam(TeamType::LM);
    EXPECT_THAT(wolf->name(), testing::EndsWith("+LM_TEAM"));
    wolf->OnStop();
    EXPECT_THAT(wolf->name(), testing::EndsWith("+BL_TEAM"));
    EXPECT_TRUE(wolf->isBL());
}

struct HeadBar : Behaviour {};

TEST_F(UnitBodyTest, StartingAgainLeavesOneHeadBarUntilTheDeath) {
    types().Class<HeadBar, Behaviour>("UIBloodBar");
    const UnitHandle hero = SpawnHero();
    battleInfo().showBloodBar = true;
    const auto startWith = [&](const Value& answer) {
        Do("CharacterViewCtrl = {CreateHudBar = function() return CharacterViewCtrl.answer end}");
        // The script function reads the answer when it is called, and Do has just built a new
        // table, so the answer is set between Do and OnStart.
        Util::SetVariable("CharacterViewCtrl", "answer", answer);
        hero->OnStart();
        RunFrames();
    };
    const auto first = Make<HeadBar>();
    const auto second = Make<HeadBar>();
    startWith(first);
    startWith(second);
    startWith(second);
    // The hero is no head bar, so this answer must leave the second bar in place.
    startWith(hero);
    EXPECT_FALSE(first);
    EXPECT_EQ(hero->mHpBar().get(), second.get());

    const int playing = GameManager::GetGameState();
    GameManager::SetGameState(GameState::Game_Preparing);
    hero->surface()->ClearSurface();
    EXPECT_TRUE(second && hero->mHpBar()) << "kept while the battle prepares";
    GameManager::SetGameState(playing);
    Kill(hero);
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(UnitBodyTest, DissolvingRemovesOnlyTheDead) {
    const UnitHandle living = SpawnMonster("ogre");
    const UnitHandle dead = SpawnMonster("ogre", {5, 0, 0});
    dead->SetLive(false);
    for (UnitHandle unit : {living, dead}) unit->Dissolve(3);
    Advance(0.8f);
    EXPECT_NEAR(dead->mRender->material()->GetFloat("_Amount"), 0.5f, 0.03f);
    Advance(4);
    EXPECT_EQ(dead->mRender->material()->GetFloat("_Amount"), 1);
    EXPECT_TRUE(dead->object().activeSelf());
    Advance(0.4f);
    EXPECT_FALSE(dead->object().activeSelf());
    EXPECT_TRUE(living->mRender->object().activeInHierarchy());
}

TEST_F(UnitBodyTest, PooledLivesLookFreshAndLeaveNoMaterialsBehind) {
    AddPerform("fall", "effect_time = 1, body_dissolve = 1");
    AddMonster("ghoul", "model_name = 'ogre', effect_id = '2|fall'");
    size_t assets = 0;
    for (int life = 0; life < 5; ++life) {
        const UnitHandle ghoul = SpawnMonster("ghoul");
        EXPECT_EQ(ghoul->mRender->material()->shader()->name(), "Hero/Battle");
        EXPECT_TRUE(ghoul->mRender->isActiveAndEnabled());
        Kill(ghoul);
        Advance(4);
        // Counting starts after the second life, so assets made once and kept are not taken for a
        // leak; the last three lives must add nothing.
        if (life == 1) assets = Global<AssetStore>().size();
    }
    EXPECT_EQ(Global<AssetStore>().size(), assets);
}

TEST_F(UnitBodyTest, LeavingDestroysTheMaterialCopyButNotTheSharedOne) {
    const UnitHandle ogre = SpawnMonster("ogre");
    const AssetRef<Material> shared = ogre->mRender->sharedMaterial();
    const AssetRef<Material> copy = ogre->mRender->material();
    ogre->UnitDestroy();
    RunFrames();
    EXPECT_TRUE(shared);
    EXPECT_FALSE(copy);
}

TEST_F(UnitBodyTest, AnOrbiterCirclesItsTargetAndTravelsWithIt) {
    const auto target = SceneObject::Create("Target");
    const auto orbiter = Make<RotationBehavior>();
    orbiter->SetFollowObj(target->transform(), {0, 0, 2}, 90);
    // One second at 90 degrees turns the offset (0, 0, 2) into (2, 0, 0), and the target's new x
    // of 10 makes that 12.
    target->transform().SetPosition({10, 0, 0});
    Advance(1);
    EXPECT_THAT(orbiter->transform().position(), IsAt(12, 0, 0, 0.01f));
}

}  // namespace
}  // namespace vuror
