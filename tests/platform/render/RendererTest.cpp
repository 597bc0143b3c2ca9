/*
 * Checks how renderers choose materials, order, culling, clipping, batching and skinning, and how
 * sprites and lines are built. Tests compare pixels and, where it matters how something was drawn,
 * the number of draw calls in the last frame. The picture has 40 pixels to a unit, which is where
 * the expected areas come from. Most tests draw several times and alter the same objects in
 * between, so their steps cannot be reordered freely.
 */
#include "platform/render/DrawingTest.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace vuror::platform {
namespace {

using RendererTest = DrawingTest;

TEST_F(RendererTest, AnOwnMaterialIsCopiedOnFirstReadAndDroppedWithTheSharedOne) {
    const AssetRef<Material> shared = Paint(kRed);
    const Handle<MeshRenderer> left = Put(shared, {-2, 0, 0});
    Put(shared, {2, 0, 0});
    // The first read gives the left quad a copy of its own, so the right one, which shares the
    // original, stays red.
    left->material()->SetColor(kGreen);
    EXPECT_EQ(left->material(), left->material());
    EXPECT_EQ(left->sharedMaterial(), shared);

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {-2, 0, 0}), LooksLike(kGreen));
    EXPECT_THAT(At(picture, {2, 0, 0}), LooksLike(kRed));

    // This destroys the copy and not the shared material, to which the quad then falls back.
    DestroyImmediate(left->material());
    EXPECT_THAT(At(Draw(), {-2, 0, 0}), LooksLike(kRed));
    // Makes a fresh copy, which setting another shared material must discard. If it survived, the
    // quad would stay green.
    left->material()->SetColor(kGreen);
    left->SetSharedMaterial(Paint(kBlue));
    EXPECT_THAT(At(Draw(), {-2, 0, 0}), LooksLike(kBlue));
}

TEST_F(RendererTest, TransparentThingsGoByQueueThenSortingOrderThenFarToNear) {
    // Both quads are opaque in colour and cover the same pixels, so the one drawn last shows. By
    // distance alone that is the near one.
    const auto near = Put(Paint(kRed, ShaderNames::kUnlitTransparent), {0, 0, -1});
    const auto far = Put(Paint(kGreen, ShaderNames::kUnlitTransparent), {0, 0, 1});
    EXPECT_THAT(At(Draw()), LooksLike(kRed));
    far->SetSortingOrder(1);
    EXPECT_THAT(At(Draw()), LooksLike(kGreen));
    // The far quad still has the higher sorting order, so red can only win if the queue is
    // compared first.
    near->material()->SetRenderQueue(3001);
    EXPECT_THAT(At(Draw()), LooksLike(kRed));
    // A solid quad nearer to the camera hides both, although transparent things are drawn after
    // it.
    Put(Paint(kBlue), {0, 0, -2});
    EXPECT_THAT(At(Draw()), LooksLike(kBlue));
}

TEST_F(RendererTest, ASolidMaterialFadesWithItsColoursAlpha) {
    // Put first and nearer, it must still be drawn after the solid blue. Otherwise it would blend
    // with the black background and hide the blue.
    Put(Paint(kRed.WithAlpha(0.5f)), {0, 0, -1});
    Put(Paint(kBlue), {0, 0, 1});
    EXPECT_THAT(At(Draw()), LooksLike({0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, OnlyWhatIsInViewIsPreparedAndAHookMayDestroyAnything) {
    const auto first = Put(Paint(kRed), {-2, 0, 0});
    // The quads are 2 wide and the view ends at x = 4: this one begins at 4.1 and is culled, while
    // the one at 4.9 begins at 3.9 and is drawn.
    const auto outside = Put(Paint(kRed), {5.1f, 0, 0});
    const auto victim = Put(Paint(kRed));
    const auto last = Put(Paint(kRed), {4.9f, 0, 0});
    outside->beforeDraw.Add([](Camera&) { ADD_FAILURE(); });
    // The change is made while the frame is being prepared and must already show in that frame.
    first->beforeDraw.Add([=](Camera&) { first->material()->SetColor(kGreen); });
    last->beforeDraw.Add([=](Camera&) {
        // The victim is in view and may have been prepared already, yet must not be drawn. The
        // check keeps a later run of the hook from destroying it twice.
        if (victim) DestroyImmediate(victim->object());
    });

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {-2, 0, 0}), LooksLike(kGreen));
    EXPECT_THAT(At(picture), LooksLike(kBlack));
    // Only the first and the last quad are left to draw.
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(outside->isVisible());
}

TEST_F(RendererTest, ARendererOutlivesItsAssets) {
    const AssetRef<Material> material = Paint(kRed);
    material->SetMainTexture(Stripes({kBlack}));
    Put(material);
    EXPECT_THAT(At(Draw()), LooksLike(kBlack));
    // Without its texture, the material must show its plain colour again.
    DestroyImmediate(material->mainTexture());
    EXPECT_THAT(At(Draw()), LooksLike(kRed));

    // With the mesh and the shader gone, neither the old renderer nor a new one may draw, and the
    // frame must still complete.
    DestroyImmediate(Mesh::Stock(Shape::Quad));
    DestroyImmediate(material->shader());
    Put(material);
    Draw();
    EXPECT_EQ(Graphics::statistics().drawCalls, 0);
}

/// Builds its own triangles and clips them, as a panel does.
struct ClippedRenderer : Renderer {
    Bounds bounds() const override { return buffer.bounds(); }
    void Submit(const Camera&, std::vector<DrawCall>& calls) override {
        // The call only points at the buffer, so the renderer must outlive the drawing of the
        // frame.
        calls.push_back({.geometry = &buffer, .material = Material::Stock(ShaderNames::kUi).get(), .clips = clips});
    }

    GeometryBuffer buffer;
    std::vector<ClipRegion> clips;
};

TEST_F(RendererTest, OwnGeometryFollowsEditsAndIsClippedSoftlyByNestedRegions) {
    const auto renderer = SceneObject::Create("panel")->AddComponent<ClippedRenderer>();
    renderer->buffer.Edit().AddRect({-4, -3, 4, 6}, {}, kWhite);
    EXPECT_EQ(CountPixels(Draw(), LooksLike(kWhite)), kWidth * kHeight / 2);

    // Edit keeps what was there: the clipped area below reaches from x = -1 to 3, so it needs the
    // left rectangle as well as this one.
    renderer->buffer.Edit().AddRect({0, -3, 4, 6}, {}, kWhite);
    renderer->clips.emplace_back(Mat4(1), Rect{-1, -2, 4, 4}, Vec2(0));
    // The region is 4 by 4 units, which makes 160 by 160 pixels.
    EXPECT_EQ(CountPixels(Draw(), LooksLike(kWhite)), 160 * 160);

    // The matrix takes world points into the region's space, so x + 2 must be below 4 and the
    // right edge lies at x = 2. The softness fades the last unit: at 1.5 half is left, at 0.5
    // everything.
    renderer->clips.emplace_back(ComposeMatrix({2, 0, 0}, kNoRotation, kOne), Rect{-4, -4, 8, 8}, Vec2(1, 0));
    const Image picture = Draw();
    EXPECT_THAT(At(picture, {0.5f, 0, 0}), LooksLike(kWhite));
    EXPECT_THAT(At(picture, {1.5f, 0, 0}), LooksLike(Grey(0.5f)));
    EXPECT_THAT(At(picture, {2.5f, 0, 0}), LooksLike(kBlack));
    // Here the second region lets the point through and the first, which begins at x = -1, cuts it
    // off. A point must pass both.
    EXPECT_THAT(At(picture, {-1.5f, 0, 0}), LooksLike(kBlack));
}

TEST_F(RendererTest, AStaticBatchDrawsOnceForEachMaterialAndItsPiecesStayTheirOwn) {
    SetAmbient(0.2f);
    Sun({1, -1, 2});
    const Handle<SceneObject> root = SceneObject::Create("scenery");
    const AssetRef<Material> materials[] = {Paint(kRed, ShaderNames::kLit), Paint(kGreen, ShaderNames::kLit)};
    std::vector<Handle<MeshRenderer>> pieces;
    for (int i = 0; i < 6; ++i) {
        // Materials alternate, so pieces that share one are not neighbours, and batching has to
        // gather them.
        pieces.push_back(Put(materials[i % 2], {1.2f * i - 3, 0, 0}, 0.6f, Shape::Cube));
        pieces.back()->transform().SetEulerAngles({20, 15.0f * i, 0});
        pieces.back()->transform().SetParent(root->transform());
    }
    const Image apart = Draw();
    EXPECT_EQ(Graphics::statistics().drawCalls, 6);

    MeshRenderer::CombineIntoStaticBatch(*root);
    const Image batched = Draw();
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
    for (const auto piece : pieces) {
        // Each cube is turned differently under a slanted sun, so equal colours mean that normals
        // as well as positions survived the merge.
        EXPECT_THAT(At(batched, piece->transform().position()), LooksLike(At(apart, piece->transform().position())));
    }

    pieces[0]->SetEnabled(false);
    // Leaves three calls: the remaining reds, the remaining greens, and the moved cube by itself.
    pieces[1]->transform().SetPosition({0, 2, 0});
    const Image changed = Draw();
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
    EXPECT_THAT(At(changed, {-3, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(At(changed, {-1.8f, 0, 0}), LooksLike(kBlack));
    EXPECT_GT(At(changed, {0, 2, 0}).g, 0.1f);
}

/// The parameter is the number of bones: within the device's limit, and beyond it.
struct SkinningTest : DrawingTest, testing::WithParamInterface<uint16_t> {};
INSTANTIATE_TEST_SUITE_P(Bones, SkinningTest, testing::Values(2, 100));

TEST_P(SkinningTest, VerticesFollowTheirBonesAndABakedPoseStays) {
    // A post whose upper half hangs on the last bone, which sits at its middle.
    const uint16_t elbowIndex = GetParam() - 1;
    Geometry post;
    post.AddRect({-0.25f, 0, 0.5f, 1}, {}, kRed);
    post.AddRect({-0.25f, 1, 0.5f, 1}, {}, kGreen);
    post.skin.resize(4);
    // The last four vertices put their whole weight in the fourth slot, so a shader that ignored
    // that slot would lose the upper half.
    post.skin.resize(8, {.bones = {0, 0, 0, elbowIndex}, .weights = {0, 0, 0, 1}});
    std::vector<Mat4> bindPoses(GetParam(), Mat4(1));
    // Takes a mesh point into the elbow's space: the elbow sits at a height of 1, so the bind pose
    // moves down by 1.
    bindPoses.back() = ComposeMatrix(-kUp, kNoRotation, kOne);

    const Handle<SceneObject> model = SceneObject::Create("model");
    // All bones but the last are the model's own transform, so the lower half simply rides with
    // the model.
    std::vector<Handle<Transform>> bones(GetParam(), model->transform());
    bones.back() = SceneObject::Create("elbow", model->transform())->transform();
    bones.back()->SetLocalPosition(kUp);
    const auto skin = model->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(MakeAsset<Mesh>("post", post, bindPoses));
    skin->SetBones(bones);
    skin->SetSharedMaterial(Paint(kWhite));
    model->transform().SetPosition({-2, -1, 0});
    EXPECT_THAT(At(Draw(), {-2, 0.8f, 0}), LooksLike(kGreen));

    // Turns the upper half to the right for the bake. The bone is then turned to the left, and the
    // baked copy must not follow.
    bones.back()->SetLocalEulerAngles({0, 0, -90});
    const AssetRef<Mesh> baked = MakeAsset<Mesh>("baked");
    skin->BakePose(*baked);
    // The baked vertices are relative to the model, so this object at x = 2 mirrors the one at x =
    // -2: the elbows are at (2, 0) and (-2, 0), and the green ends reach 2.8 and -2.8.
    Put(Paint(kWhite), {2, -1, 0}, 1)->object().GetComponent<MeshFilter>()->SetMesh(baked);
    bones.back()->SetLocalEulerAngles({0, 0, 90});

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {-2, -0.6f, 0}), LooksLike(kRed));
    EXPECT_THAT(At(picture, {-2, 0.8f, 0}), LooksLike(kBlack));
    EXPECT_THAT(At(picture, {-2.8f, 0, 0}), LooksLike(kGreen));
    EXPECT_THAT(At(picture, {2.8f, 0, 0}), LooksLike(kGreen));
}

TEST_F(RendererTest, AMeshRefusesWhatIsOutOfRange) {
    // A quad has four vertices, so 4 is the first index that is out of range.
    const std::function<void(Geometry&)> faults[] = {[](Geometry& geometry) { geometry.indices[2] = 4; },
                                                     [](Geometry& geometry) {
                                                         // Start and count add up to 2 in 32 bits, so a check
                                                         // that lets the sum wrap would accept this.
                                                         geometry.subMeshes.push_back({UINT32_MAX, 3});
                                                     },
                                                     [](Geometry& geometry) { geometry.skin.resize(3); },
                                                     [](Geometry& geometry) {
                                                         // There is a single bind pose, so bone 1 does not
                                                         // exist.
                                                         geometry.skin.resize(4, {.bones = {0, 0, 1, 0}});
                                                     }};
    for (const auto& spoil : faults) {
        // A fresh copy for each fault keeps them from piling up and leaves the stock mesh
        // untouched.
        Geometry geometry = Mesh::Stock(Shape::Quad)->geometry();
        spoil(geometry);
        EXPECT_THROW(MakeAsset<Mesh>("bad", geometry, std::vector<Mat4>(1)), std::invalid_argument);
    }
}

TEST_F(RendererTest, ASpriteShowsItsAreaTintedAboutItsPivot) {
    const auto renderer = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // The area skips the blue texel and, at one pixel to a unit with the pivot in the corner,
    // covers x from 0 to 2 and y from 0 to 1.
    renderer->SetSprite(MakeAsset<SpriteImage>("s", Stripes({kBlue, kRed, kWhite}), Rect{1, 0, 2, 1}, Vec2(0), 1.0f));
    // The tint removes blue, so the white texel turns yellow, and the alpha halves both over the
    // black background.
    renderer->SetColor({1, 1, 0, 0.5f});

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {0.5f, 0.5f, 0}), LooksLike({0.5f, 0, 0}));
    EXPECT_THAT(At(picture, {1.5f, 0.5f, 0}), LooksLike({0.5f, 0.5f, 0}));
    EXPECT_EQ(CountPixels(picture, testing::Not(LooksLike(kBlack))), 80 * 40);
}

TEST_F(RendererTest, ALineTapersAndBlendsThroughItsPoints) {
    const auto line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    // Points are in world space: if the transform moved them, the line would be far out of view.
    line->transform().SetPosition({50, 0, 0});
    line->SetSharedMaterial(Paint(kWhite));
    line->SetPoint(0, {-3, 0, 0});
    // The middle point is not set and stays at the origin, on the straight line between the ends.
    line->SetPointCount(3);
    line->SetPoint(2, {3, 0, 0});
    // With three points, index 3 does not exist and must be ignored.
    line->SetPoint(3, kUp);
    // The width falls from 2 to 0, so at x = 0 it is 1: y = 0.4 is inside and y = 0.6 is outside.
    line->SetWidths(2, 0);
    line->SetColors(kRed, kBlue);

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {-2.95f, 0.9f, 0}), LooksLike(kRed));
    EXPECT_THAT(At(picture, {0, 0.4f, 0}), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(At(picture, {0, 0.6f, 0}), LooksLike(kBlack));
}

}  // namespace
}  // namespace vuror::platform
