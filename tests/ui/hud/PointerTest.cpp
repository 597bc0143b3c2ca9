/*
 * Checks the sector, line and circle pointers for aiming a skill, a ring that fades with distance,
 * and the arrow that leads a hero to an enemy. CreateSkillPointer sets a pointer's sizes and comes
 * before Show, isInRange and the dimming calls, which work on what it chose. isInRange is more
 * than a question: it also moves the effective part and changes the sprites or the flag for them.
 * The arrow learns its target and its end from battle messages and settles over the following
 * frames.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/tween/Tweens.h"
#include "skill/action/ActionManager.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/Indicator2Boss.h"
#include "ui/hud/SkillPointer.h"

namespace vuror {
namespace {

// Every sprite is cut from the same white texture, so the tests tell them apart by the asset and
// not by the picture.
AssetRef<SpriteImage> SpriteNamed(std::string name) {
    return MakeAsset<SpriteImage>(std::move(name), Texture::Stock("white"), Rect{0, 0, 1, 1});
}

// Each call makes its own material, so a colour set for one renderer does not turn up on another.
AssetRef<Material> Paint() {
    return MakeAsset<Material>("paint", Shader::Find(ShaderNames::kUnlit));
}

/// A pointer on the ground with its two parts; the attack range grows in through a scale tween.
class PointerTest : public HudTest {
protected:
    template <typename T>
    Handle<T> MakePointer() {
        const Handle<T> pointer = Make<T>("Pointer");
        pointer->mAttackRange = SceneObject::Create("Attack", pointer->transform())->transform();
        // The pointer's type depends on T, so the word template is needed for the compiler to read
        // AddComponent with its angle brackets as a call. The tween sits on the attack range
        // itself, whose scale it drives.
        pointer->mAttackTweenScale = pointer->mAttackRange->object().template AddComponent<ScaleTween>();
        // Left enabled, the tween could change the scale before Show starts it, and the sizes
        // checked after CreateSkillPointer would be off.
        pointer->mAttackTweenScale->SetEnabled(false);
        pointer->mEffectiveRange = SceneObject::Create("Effect", pointer->transform())->transform();
        // The reach is measured from the caster, who stands at zero, so in these tests the length
        // of a point's vector is its distance.
        pointer->theurgist = caster;
        return pointer;
    }

    void SetUp() override {
        HudTest::SetUp();
        caster = SpawnHero("knight", kZero, {.tag = "Player"});
    }

    UnitHandle caster;
};

class SectorPointerTest : public PointerTest {
protected:
    void SetUp() override {
        // The base creates the caster, and MakePointer copies that handle, so this has to come
        // first.
        PointerTest::SetUp();
        sector = MakePointer<SectorPointer>();
        // Pointers to the members let one loop fill all four sectors, and the angle names the
        // objects and sprites. The order 20, 30, 45, 60 is the order of the kinds 1 to 4.
        for (auto [object, renderer, green, yellow, angle] :
             {std::tuple{&sector->mobjSector20, &sector->mrendererSector20, &sector->mspriteSector20_Green,
                         &sector->mspriteSector20_Yellow, "20"},
              {&sector->mobjSector30, &sector->mrendererSector30, &sector->mspriteSector30_Green,
               &sector->mspriteSector30_Yellow, "30"},
              {&sector->mobjSector45, &sector->mrendererSector45, &sector->mspriteSector45_Green,
               &sector->mspriteSector45_Yellow, "45"},
              {&sector->mobjSector60, &sector->mrendererSector60, &sector->mspriteSector60_Green,
               &sector->mspriteSector60_Yellow, "60"}}) {
            *renderer = Make<SpriteRenderer>(std::string("Sector") + angle, sector->mEffectiveRange);
            (*renderer)->SetMaterial(Paint());
            *object = &(*renderer)->object();
            *green = SpriteNamed(std::string("green") + angle);
            *yellow = SpriteNamed(std::string("yellow") + angle);
        }
    }

    std::vector<bool> SectorsShown() const {
        return {sector->mobjSector20->activeSelf(), sector->mobjSector30->activeSelf(),
                sector->mobjSector45->activeSelf(), sector->mobjSector60->activeSelf()};
    }

    Handle<SectorPointer> sector;
};

TEST_F(SectorPointerTest, ItChoosesItsSectorScalesItsPartsAndGrowsIn) {
    // Range 6, radius 4 and kind 3, which picks the third sector, 45. The range scales the attack
    // part on the ground plane only, the radius scales the effective part on all axes.
    sector->CreateSkillPointer("smash", 6, 4, 3);
    EXPECT_FALSE(sector->object().activeSelf());
    EXPECT_EQ(sector->object().name(), "SectorPointer");
    EXPECT_THAT(SectorsShown(), testing::ElementsAre(false, false, true, false));
    EXPECT_THAT(sector->mAttackRange->localScale(), IsAt(6, 1, 6));
    EXPECT_THAT(sector->mEffectiveRange->localScale(), IsAt(4, 4, 4));

    sector->Show();
    EXPECT_TRUE(sector->isShow);
    EXPECT_TRUE(sector->mAttackRange->object().activeSelf());
    EXPECT_THAT(sector->mAttackRange->localScale(), IsAt(0, 0, 0)) << "it starts from nothing";
    // Long enough for the tween to finish, which brings the scale back to the 6, 1, 6 set at
    // creation.
    Advance(1.5f);
    EXPECT_THAT(sector->mAttackRange->localScale(), IsAt(6, 1, 6));

    sector->CreateSkillPointer("smash", 6, 4, 7);
    EXPECT_THAT(SectorsShown(), testing::ElementsAre(false, false, true, false)) << "an unknown kind keeps the sector";
    // Kinds 1 to 4 name the four sectors in order; just past either end keeps the one shown.
    struct Case {
        float kind;
        std::vector<bool> shown;
    };
    // The order matters, as 5 and 0 each follow the kind at their own end and have to leave its
    // sector standing. 1.9 is cut down to 1 and not rounded to 2, so it picks the first sector.
    for (const Case& c : {Case{4, {false, false, false, true}}, Case{5, {false, false, false, true}},
                          Case{1.9f, {true, false, false, false}}, Case{0, {true, false, false, false}}}) {
        sector->CreateSkillPointer("smash", 6, 4, c.kind);
        EXPECT_EQ(SectorsShown(), c.shown) << "kind " << c.kind;
    }
    sector->Hide();
    EXPECT_FALSE(sector->object().activeSelf());
    EXPECT_FALSE(sector->mAttackRange->object().activeSelf());
}

TEST_F(SectorPointerTest, BeyondItsRadiusTheSectorMovesOutAndTurnsYellowOnce) {
    sector->CreateSkillPointer("smash", 6, 4, 3);
    const Handle<SpriteRenderer> shown = sector->mrendererSector45;
    EXPECT_TRUE(sector->isInRange({0, 0, 4})) << "the radius itself is in range";

    EXPECT_FALSE(sector->isInRange({0, 0, 5}));
    // The point is 5 away and the radius is 4, so the sector moves out by the excess of 1.
    EXPECT_THAT(sector->mobjSector45->transform().localPosition(), IsAt(0, 0, 1));
    EXPECT_EQ(shown->sprite(), sector->mspriteSector45_Yellow);
    // Clearing the sprite shows whether the next call out of range assigns yellow again; it would
    // no longer be null if it did.
    shown->SetSprite(nullptr);
    EXPECT_FALSE(sector->isInRange({7, 0, 0}));
    // The excess is 7 - 4 = 3. It lies on the sector's local z although the point is off to the
    // side on x.
    EXPECT_THAT(sector->mobjSector45->transform().localPosition(), IsAt(0, 0, 3));
    EXPECT_EQ(shown->sprite(), nullptr) << "the yellow sprite is given only the first time";

    // About 1.41 away, well inside 4, so the offset goes back to 0 and the green sprite returns.
    EXPECT_TRUE(sector->isInRange({1, 0, 1}));
    EXPECT_THAT(sector->mobjSector45->transform().localPosition(), IsAt(0, 0, 0));
    EXPECT_EQ(shown->sprite(), sector->mspriteSector45_Green);
}

TEST_F(SectorPointerTest, DimmingTintsTheSpriteAndLeavesTheMaterialClear) {
    sector->CreateSkillPointer("smash", 6, 4, 2);
    sector->AlphaChangeTrue();
    // Dimming works through the renderer's own colour, at an alpha of about 0.235. The material's
    // colour is a separate value that stays at alpha 0 both when dimmed and when restored.
    EXPECT_NEAR(sector->mrendererSector30->color().a, 60.0f / 255.0f, 1e-6f);
    EXPECT_EQ(sector->mrendererSector30->material()->GetColor("_Color"), (Color{1, 1, 1, 0}));
    sector->AlphaChangeFalse();
    EXPECT_EQ(sector->mrendererSector30->color(), kWhite);
    EXPECT_EQ(sector->mrendererSector30->material()->GetColor("_Color"), (Color{1, 1, 1, 0}));
}

TEST_F(PointerTest, ALineReachesItsLengthAndItsArrowsTurnYellowBeyondIt) {
    const Handle<LinePointer> line = MakePointer<LinePointer>();
    line->marrowRenderer_top = Make<SpriteRenderer>("Top", line->mEffectiveRange);
    line->marrowRenderer_bottom = Make<SpriteRenderer>("Bottom", line->mEffectiveRange);
    line->mspriteRectangleTopYellow = SpriteNamed("top yellow");
    line->mspriteRectangelBottomYellow = SpriteNamed("bottom yellow");
    line->mspriteRectangleTopGreen = SpriteNamed("top green");
    line->mspriteRectangleBottomGreen = SpriteNamed("bottom green");

    // The range of 8 sizes the attack part only. The length of 10 is what isInRange compares with,
    // so a point 10 away is still in range.
    line->CreateSkillPointer("dash", 8, 10, 0);
    EXPECT_THAT(line->mEffectiveRange->localScale(), IsAt(1, 1, 5.5f));
    EXPECT_EQ(line->mEffectiveRange->object().name(), "LinePointer");
    EXPECT_THAT(line->mAttackRange->localScale(), IsAt(8, 1, 8));

    EXPECT_FALSE(line->isInRange({0, 0, 12}));
    // 12 is 2 beyond the length, so the whole effective part slides out by 2.
    EXPECT_THAT(line->mEffectiveRange->localPosition(), IsAt(0, 0, 2));
    EXPECT_EQ(line->marrowRenderer_top->sprite(), line->mspriteRectangleTopYellow);
    EXPECT_EQ(line->marrowRenderer_bottom->sprite(), line->mspriteRectangelBottomYellow);
    EXPECT_TRUE(line->isInRange({0, 0, 10}));
    EXPECT_THAT(line->mEffectiveRange->localPosition(), IsAt(0, 0, 0));
    EXPECT_EQ(line->marrowRenderer_top->sprite(), line->mspriteRectangleTopGreen);
}

TEST_F(PointerTest, ACircleReachesAsFarAsTheSkillAndStandsOffByItsDistance) {
    const Handle<CirclePointer> circle = MakePointer<CirclePointer>();
    circle->CreateSkillPointer("storm", 5, 1, 3);
    EXPECT_EQ(circle->object().name(), "CirclePointer");
    // The last argument is the distance at which the circle stands off, here 3 along z.
    EXPECT_THAT(circle->mEffectiveRange->localPosition(), IsAt(0, 0, 3));
    EXPECT_THAT(circle->mEffectiveRange->localScale(), IsAt(5, 5, 5));
    // The reach is the first size, 5, and not the 1 after it: 6 is out and 5 is just in. No
    // sprites are set up here, so the flag shows which state the circle is in.
    EXPECT_FALSE(circle->isInRange({0, 0, 6}));
    EXPECT_TRUE(circle->mbIsChangeSprite);
    EXPECT_TRUE(circle->isInRange({0, 0, 5}));
    EXPECT_FALSE(circle->mbIsChangeSprite);
}

TEST_F(PointerTest, APointerWithoutACasterMeasuresNothing) {
    const Handle<LinePointer> line = MakePointer<LinePointer>();
    line->CreateSkillPointer("dash", 8, 10, 0);
    // Taken away after creation, so the missing caster is the only reason for the refusal: a point
    // 1 away is well within the length of 10.
    line->theurgist = nullptr;
    EXPECT_FALSE(line->isInRange({0, 0, 1}));
    EXPECT_THAT(line->mEffectiveRange->localPosition(), IsAt(0, 0, 0));
}

TEST_F(PointerTest, ARingFadesOverTenUnitsBeyondItsRadius) {
    const Handle<SceneObject> ring = SceneObject::Create("Ring");
    const Handle<MeshRenderer> shape = Make<MeshRenderer>("Shape", ring->transform());
    shape->SetMaterial(Paint());
    shape->material()->SetColor("_TintColor", kRed);
    const Handle<Circle> circle = ring->AddComponent<Circle>();
    // Places the ring at that distance from the caster at zero, lets two physics steps pass so the
    // ring can react, and reads the alpha of its tint.
    const auto alphaAt = [&](float distance) {
        ring->transform().SetPosition({distance, 0, 0});
        Advance(Time::kPhysicsStep * 2);
        return shape->material()->GetColor("_TintColor").a;
    };
    EXPECT_FLOAT_EQ(alphaAt(3), 1);
    // The radius is 3 to begin with, so 8 is 5 beyond it and alpha is 1 - 5/10 = 0.5. At 13 the
    // ten units are used up and nothing is left.
    EXPECT_FLOAT_EQ(alphaAt(8), 0.5f);
    EXPECT_FLOAT_EQ(alphaAt(13), 0);
    // The fade changes alpha alone; with alpha put back to 1 the tint is still the red it was
    // given.
    EXPECT_EQ(shape->material()->GetColor("_TintColor").WithAlpha(1), kRed);

    circle->SetRaduio(5);
    EXPECT_THAT(ring->transform().localScale(), IsAt(5, 5, 5));
    // With the radius at 5 the same half alpha now falls at 10, again five units beyond the edge.
    EXPECT_FLOAT_EQ(alphaAt(10), 0.5f);
}

/// The arrow at the feet of a hero of attack range 2 that does not fight.
class Indicator2BossTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hero = SpawnHero("knight", kZero, {.tag = "Player"});
        MakeIndicator();
    }
    // Separate from SetUp because an arrow that was stopped does not start again, so the last test
    // needs a new one for each ending.
    void MakeIndicator() {
        indicator = Make<Indicator2Boss>("Arrow");
        // The test never assigns the arrow's particle, so the component has to find this child by
        // itself before shown can read it.
        Make<ParticleSystem>("Particle", indicator->transform());
        indicator->player = hero;
        // The arrow stands one unit from the hero in the direction of its target.
        indicator->zOffset = 1;
        RunFrames();
    }
    bool shown() const { return indicator->particle->object().activeSelf(); }
    // The message carries a raw pointer to the unit, and the frame after it gives the arrow time
    // to take the target and place itself.
    void Spawned(UnitHandle unit) {
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_FirstBLUnit, unit.get());
        RunFrames();
    }
    void Kill(UnitHandle unit) {
        ActionManager::Wound(unit, nullptr, -1e6f, {}, "");
        RunFrames(2);
    }

    UnitHandle hero;
    Handle<Indicator2Boss> indicator;
};

TEST_F(Indicator2BossTest, TheArrowShowsOnlyWhileTheFirstEnemyIsOutOfReach) {
    // The distances below are chosen around this range, so the test stops if it is not 2.
    ASSERT_FLOAT_EQ(hero->GetAttackRange(nullptr), 2);
    const UnitHandle wolf = SpawnMonster("wolf", {0, 0, 1.9f});
    EXPECT_FALSE(shown()) << "no target yet";
    Spawned(wolf);
    EXPECT_EQ(indicator->target, Handle(wolf->transform()));
    EXPECT_TRUE(shown()) << "1.9 and the slack of 0.2 reach 2";
    EXPECT_THAT(indicator->transform().position(), IsAt(0, 0.1f, 1));

    // 1.7 and the slack of 0.2 make 1.9, which is below the range of 2, so the arrow hides.
    wolf->transform().SetPosition({0, 0, 1.7f});
    RunFrames();
    EXPECT_FALSE(shown());

    const UnitHandle other = SpawnMonster("wolf", {5, 0, 0});
    Spawned(other);
    EXPECT_EQ(indicator->target, Handle(wolf->transform())) << "a later spawn does not take the place";
}

TEST_F(Indicator2BossTest, AfterItsTargetDiesItTurnsToTheClosestLivingEnemy) {
    const UnitHandle first = SpawnMonster("wolf", {0, 0, 6});
    const UnitHandle near = SpawnMonster("wolf", {-4, 0, 0});
    // A third wolf farther out than both others, so the choice after the kill has to go by
    // distance: 4 wins over 12.
    SpawnMonster("wolf", {12, 0, 0});
    Spawned(first);
    Kill(first);
    EXPECT_EQ(indicator->target, Handle(near->transform()));
    // The new target lies towards negative x, so the offset of 1 puts the arrow at -1, with 0.1 of
    // height above the ground.
    EXPECT_THAT(indicator->transform().position(), IsAt(-1, 0.1f, 0));
}

TEST_F(Indicator2BossTest, WithNoEnemyLeftItHidesAndStaysWhereItWas) {
    const UnitHandle wolf = SpawnMonster("wolf", {0, 0, 6});
    Spawned(wolf);
    const Vec3 place = indicator->transform().position();
    Kill(wolf);
    EXPECT_FALSE(indicator->target);
    EXPECT_FALSE(shown());
    // The hero walks away after the last enemy has died; an arrow that still followed him would
    // leave the recorded place.
    hero->transform().SetPosition({3, 0, 3});
    RunFrames();
    EXPECT_THAT(indicator->transform().position(), IsAt(place.x, place.y, place.z));
}

TEST_F(Indicator2BossTest, ATargetStraightAboveKeepsTheArrowAtTheFeet) {
    const Handle<SceneObject> mark = SceneObject::Create("Mark");
    // Set directly, without a spawn message, since the mark is a plain object and not a unit.
    indicator->target = mark->transform();
    hero->transform().SetPosition({3, 0, 4});
    // Directly over the hero there is no direction on the ground. Normalising that zero vector
    // could give values that are not finite, so the offset is left out and the forward vector is
    // checked as well.
    mark->transform().SetPosition({3, 5, 4});
    RunFrames();
    EXPECT_THAT(indicator->transform().position(), IsAt(3, 0.1f, 4));
    EXPECT_TRUE(IsFinite(indicator->transform().forward()));
}

TEST_F(Indicator2BossTest, TheEndOfARoundOrOfTheGameStopsIt) {
    const UnitHandle wolf = SpawnMonster("wolf", {0, 0, 6});
    for (const int end : {BattleMessageType::Battle_Action_RoundEnd, BattleMessageType::Battle_Action_GameEnd}) {
        SCOPED_TRACE(end);
        // The previous round left the hero at 3, 0, 3, so he goes back before a new arrow is
        // placed.
        hero->transform().SetPosition(kZero);
        DestroyImmediate(&indicator->object());
        MakeIndicator();
        Spawned(wolf);
        EXPECT_TRUE(shown());
        BattleMessageManager::SendMsg(end);
        RunFrames(2);
        EXPECT_FALSE(shown());
        const Vec3 place = indicator->transform().position();
        // The wolf is still alive and the hero moves, so only the end message can explain that the
        // arrow stays where it was.
        hero->transform().SetPosition({3, 0, 3});
        RunFrames();
        EXPECT_THAT(indicator->transform().position(), IsAt(place.x, place.y, place.z));
        EXPECT_FALSE(shown());
    }
}

}  // namespace
}  // namespace vuror
