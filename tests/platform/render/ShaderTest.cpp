/*
 * Draws with the built-in shaders and checks the look of each effect at chosen points or by
 * counting pixels. Most tests keep hold of the shared material of one object, change its
 * properties or its shader, and draw again. A value set on a material therefore stays in force for
 * the later steps of the same test. The first test covers every built-in name at once and only
 * asks that everything compiles and draws.
 */
#include "platform/render/DrawingTest.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace vuror::platform {
namespace {

struct ShaderTest : DrawingTest {
    /// A ball of radius 2 in plain white light.
    AssetRef<Material> Ball(Color color, std::string_view shader) {
        SetAmbient(1);
        // Returns the material that the renderer itself uses, so a test can change it and see the
        // change in the next picture.
        return Put(Paint(color, shader), kZero, 4, Shape::Sphere)->sharedMaterial();
    }
};

// A variant that does not compile logs an error, which fails the test.
TEST_F(ShaderTest, EveryBuiltinShaderCompilesWithEveryFeature) {
    // Fog, lightmap, shadows, a point light and skinning are all switched on, so that each shader
    // is asked for its features together.
    RenderSettings::current().fog = true;
    RenderSettings::current().lightmaps = {{Stripes({Grey(0.2f)})}};
    Sun({1, -1, 1})->castsShadows = true;
    Sun()->kind = LightKind::Point;
    Geometry ball = Mesh::Stock(Shape::Sphere)->geometry();
    ball.skin.resize(ball.vertices.size());
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>("ball", ball, std::vector<Mat4>(1));

    int place = 0;
    for (const std::string& name : Shader::BuiltinNames()) {
        const auto renderer = SceneObject::Create(name)->AddComponent<SkinnedMeshRenderer>();
        // Rows of six keep the balls in view, since a culled one would not be drawn at all. Place
        // 7, for example, goes to (-1.8, -0.8).
        renderer->transform().SetPosition({1.2f * (place % 6) - 3, 1.2f * (place / 6) - 2, 0});
        ++place;
        renderer->SetMesh(mesh);
        renderer->SetLightmapIndex(0);
        renderer->SetMaterial(Paint(kWhite, name));
        renderer->material()->SetMainTexture(Stripes({kRed, kWhite, kGreen, kWhite}));
        renderer->material()->SetFloat("_OutlineWidth", 0.1f);
    }
    Draw();
    // More calls than balls means that some of them took extra passes, such as the outline.
    EXPECT_GT(Graphics::statistics().drawCalls, place);
    EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(ShaderTest, TheBattleShaderHasARimAnOutlineAndACutoff) {
    const AssetRef<Material> hero = Ball(kBlue, "Hero/Battle");
    // The ball's radius is 2, so one point lies just inside its rim and the other just outside.
    const Vec3 edge(1.85f, 0, 0), beyond(2.15f, 0, 0);
    hero->SetColor("_RimColor", kGreen);
    hero->SetColor("_OutlineColor", kRed);
    // Colours alone change nothing: without a width there is neither rim nor outline.
    EXPECT_THAT(At(Draw(), edge), LooksLike(kBlue));
    EXPECT_THAT(At(Draw(), beyond), LooksLike(kBlack));

    hero->SetFloat("_RimWidth", 0.8f);
    hero->SetFloat("_OutlineWidth", 0.6f);
    const Image picture = Draw();
    EXPECT_THAT(At(picture), LooksLike(kBlue));
    EXPECT_GT(At(picture, edge).g, 0.5f);
    EXPECT_THAT(At(picture, beyond), LooksLike(kRed));

    // An alpha of 0.4 is below the default cutoff of 0.5, so the ball vanishes. The result must be
    // black and not red, so the outline may not show through either. A cutoff of 0.3 brings the
    // ball back.
    hero->SetMainTexture(Stripes({kWhite.WithAlpha(0.4f)}));
    EXPECT_THAT(At(Draw()), LooksLike(kBlack));
    hero->SetFloat("_Cutoff", 0.3f);
    EXPECT_THAT(At(Draw()), LooksLike(kBlue));
}

TEST_F(ShaderTest, PetrifyingGreysAndRevertingKeepsTheProperties) {
    const AssetRef<Material> hero = Ball(kRed, "Hero/Battle");
    hero->SetFloat("_RimWidth", 0.25f);
    hero->SetShader(Shader::Find("Transparent/GrayMask"));
    EXPECT_THAT(At(Draw()), LooksLike(Grey(0.43f)));
    // This shader has no such property, but the material must keep the value for when the former
    // shader returns.
    EXPECT_FALSE(hero->HasProperty("_RimWidth"));

    hero->SetShader(Shader::Find("Hero/Battle"));
    EXPECT_THAT(At(Draw()), LooksLike(kRed));
    EXPECT_EQ(hero->GetFloat("_RimWidth"), 0.25f);
    // The cutoff was not set here, so this is the shader's default.
    EXPECT_EQ(hero->GetFloat("_Cutoff"), 0.5f);
}

TEST_F(ShaderTest, DissolvingEatsTheSurfaceAwayBehindAGlowingEdge) {
    const AssetRef<Material> body = Ball(kBlue, "Hero/Dissolve");
    const auto glowing = testing::Field(&Color::r, testing::Gt(0.5f));
    const auto shown = testing::Not(LooksLike(kBlack));
    const int whole = CountPixels(Draw(), shown);
    // A disc with a radius of 80 pixels covers about 20100 of them. The bound leaves room for the
    // rim.
    EXPECT_GT(whole, 19000);
    EXPECT_EQ(CountPixels(Draw(), glowing), 0);

    body->SetFloat("_Amount", 1);
    EXPECT_EQ(CountPixels(Draw(), shown), 0);
    body->SetFloat("_Amount", 0.55f);
    // The amount that is eaten away need not be exact: between a sixth and five sixths of the ball
    // may remain.
    EXPECT_NEAR(CountPixels(Draw(), shown), whole / 2, whole / 3);
    // The body is blue, so red pixels can only come from the glowing edge.
    EXPECT_GT(CountPixels(Draw(), glowing), whole / 20);
}

TEST_F(ShaderTest, EffectsBlendOverTheBackground) {
    camera->backgroundColor = kBlue;
    // Adding keeps the blue background whole, while the other two replace part of it: their red
    // and blue sum to 1.
    const std::pair<std::string_view, Color> cases[] = {{ShaderNames::kAdditive, {0.5f, 0, 1}},
                                                        {ShaderNames::kBlendedEffect, {0.5f, 0, 0.5f}},
                                                        {"MyShader/GhostShadow", {0.22f, 0, 0.78f}}};
    const auto quad = Put(nullptr);
    for (const auto& [shader, expected] : cases) {
        quad->SetMaterial(Paint(kRed.WithAlpha(0.5f), shader));
        quad->material()->SetColor("_TintColor", kRed.WithAlpha(0.5f));
        EXPECT_THAT(At(Draw()), LooksLike(expected)) << shader;
    }
}

TEST_F(ShaderTest, MistHidesWhatIsOutOfSight) {
    Put(Paint(kRed), {0, 0, 1}, 10);
    const AssetRef<Material> mist = Put(Paint(kWhite, "MyShader/PostEffects/MistPanelBg"), kZero, 8)->sharedMaterial();
    // Each texel covers a third of the panel, about 2.67 units: no mist on the left, mist in the
    // middle, mist and mask on the right.
    mist->SetTexture("_MistTex", Stripes({kClear, kWhite, kWhite}, PixelFormat::Alpha));
    mist->SetTexture("Mask", Stripes({kClear, kClear, kWhite}, PixelFormat::Alpha));
    mist->SetTexture("Bg", Stripes({kGreen}));

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {-3.9f, 0, 0}), LooksLike(kRed));
    // Where there is mist, the red behind is gone completely and the background texture shows,
    // darker still where the mask is set too.
    EXPECT_THAT(At(picture, {-1, 0, 0}), LooksLike(kGreen * 0.55f));
    EXPECT_THAT(At(picture, {3.9f, 0, 0}), LooksLike(kGreen * 0.2f));

    // The mist texture set before must still count under this shader, so the left stays open,
    // while the mist now takes the material's colour.
    mist->SetShader(Shader::Find("MyShader/PostEffects/MistPanel"));
    mist->SetColor(kBlue);
    EXPECT_THAT(At(Draw(), {-3.9f, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(At(Draw(), {3.9f, 0, 0}), LooksLike(kBlue));
}

TEST_F(ShaderTest, TexturesTileAndShowWritesOnlyAfterAnUpload) {
    const AssetRef<Material> material = Put(Paint(kWhite))->sharedMaterial();
    const AssetRef<Texture> texture = Stripes({kRed, kGreen, kBlue, kWhite});
    material->SetMainTexture(texture);
    material->SetTextureScale(Material::kMainTexture, {0.25f, 1});
    // The quad shows u from 1.25 to 1.5, which wraps to 0.25 to 0.5, the second texel alone.
    material->SetTextureOffset(Material::kMainTexture, {1.25f, 0});

    texture->SetPixel(1, 0, kBlue);
    EXPECT_EQ(texture->Pixel(1, 0), kBlue);
    // The write can be read back at once, but the picture keeps the old green over the whole quad
    // until the upload.
    EXPECT_EQ(CountPixels(Draw(), LooksLike(kGreen)), 80 * 80);
    texture->Upload();
    EXPECT_THAT(At(Draw()), LooksLike(kBlue));
}

}  // namespace
}  // namespace vuror::platform
