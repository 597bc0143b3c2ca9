/*
 * Draws one unit in front of a camera and judges its shader effects by counting pixels, with a
 * look at the material's _RimWidth where a count would not tell enough. Show() has to come first,
 * since it makes both the unit and the camera that the counting helpers draw with.
 */
#include "LooksTest.h"
#include "platform/render/support/PixelTest.h"
#include "presentation/effect/CharacterEffect.h"
#include "unit/body/RenderManager.h"

namespace vuror {
namespace {

// Takes the spread between the strongest and weakest channel: (0.6, 0.4, 0.3) gives 0.3 and
// matches, while any grey gives 0.
MATCHER(IsColourful, "") {
    return std::max({arg.r, arg.g, arg.b}) - std::min({arg.r, arg.g, arg.b}) > 0.15f;
}

class ShaderEffectsTest : public LooksTest, public PixelTest {
protected:
    UnitHandle Show(std::string tag) {
        const UnitHandle unit = SpawnMonster("ogre", kZero, {.tag = std::move(tag), .yaw = 180});
        // A moving body would change the pixel counts between two draws, and some tests compare
        // them for equality.
        unit->SetFrozenAnimation(true);
        MakeCamera({0, 2, -7});
        return unit;
    }
    int BodyPixels() { return CountPixels(Draw(), testing::Not(LooksLike(kBlack))); }
    int RedPixels() { return CountPixels(Draw(), LooksLike({1, 0, 0, 1})); }
    int BrightPixels() { return CountPixels(Draw(), testing::Field(&Color::r, testing::Gt(0.85f))); }
};

TEST_F(ShaderEffectsTest, OnlyABossHasARedOutline) {
    const UnitHandle unit = Show("Monster");
    EXPECT_EQ(RedPixels(), 0);
    // The plain monster is removed so that the boss stands alone in the same spot, before the same
    // camera.
    map().DespawnUnit(unit);
    SpawnMonster("ogre", kZero, {.tag = "Boss", .yaw = 180});
    EXPECT_GT(RedPixels(), 200);
}

TEST_F(ShaderEffectsTest, AHitFlashesOneUnitForAQuarterOfASecond) {
    const UnitHandle unit = Show("Monster");
    const UnitHandle other = SpawnMonster("ogre", {30, 0, 0});
    const int calm = BrightPixels();
    unit->Wound(other, -10);
    EXPECT_GT(BrightPixels(), calm + 200);
    // The unit that dealt the wound has the same figure, so a change here would mean that the two
    // share one material.
    EXPECT_EQ(other->mRender->material()->GetFloat("_RimWidth"), 0);
    RunFrames(3);
    EXPECT_NEAR(unit->mRender->material()->GetFloat("_RimWidth"), 0.6f, 0.01f);
    RunFrames(4);
    EXPECT_EQ(BrightPixels(), calm);
}

TEST_F(ShaderEffectsTest, APetrifiedUnitIsGreyAndDoesNotFlash) {
    const UnitHandle unit = Show("Monster");
    const int colourful = CountPixels(Draw(), IsColourful());
    ASSERT_GT(colourful, 500);
    unit->ShowPetrifaction();
    // The rim light is asked for while the unit is petrified and must be ignored, so the width
    // stays 0.
    unit->surface()->ShowRimLight();
    EXPECT_EQ(CountPixels(Draw(), IsColourful()), 0);
    // No colourful pixels could also mean no body; this rules that out.
    EXPECT_GT(BodyPixels(), 500);
    EXPECT_EQ(unit->mRender->material()->GetFloat("_RimWidth"), 0);
    unit->RevertShader();
    EXPECT_EQ(CountPixels(Draw(), IsColourful()), colourful);
}

TEST_F(ShaderEffectsTest, AUnitWithoutAMainRendererLeavesTheEffectWithNoRenderers) {
    const UnitHandle unit = Show("Monster");
    const UnitHandle bare = SpawnMonster("ogre", {30, 0, 0});
    bare->mRender = nullptr;
    const Handle<CharacterEffect> effect = unit->object().GetComponent<CharacterEffect>();
    // Binds the first unit's effect to an entity without a main renderer. The old list must be
    // dropped even though nothing replaces it, or HideModel would hide the first unit.
    effect->InitRenderer(Handle<Entity>(bare.get()));
    effect->HideModel();
    EXPECT_TRUE(unit->mRender->object().activeSelf()) << "the earlier unit's renderers are no longer its own";
}

TEST_F(ShaderEffectsTest, TheBodyBurnsAway) {
    const UnitHandle unit = Show("Monster");
    const int whole = BodyPixels();
    unit->Dissolve(3);
    Advance(0.8f);
    // Partly gone means between a tenth and nine tenths of the whole body, which rules out both a
    // burn that has not begun and one that is over.
    EXPECT_THAT(BodyPixels(), testing::AllOf(testing::Gt(whole / 10), testing::Lt(whole * 9 / 10)));
    Advance(0.9f);
    EXPECT_EQ(BodyPixels(), 0);
}

}  // namespace
}  // namespace vuror
