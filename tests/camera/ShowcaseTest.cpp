#include "battle/support/BattleTest.h"
#include "camera/CameraTypes.h"
#include "camera/showcase/CamTools.h"
#include "camera/showcase/HeroShowcase.h"
#include "camera/showcase/MotionHelpers.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace vuror {
namespace {

class ShowcaseTest : public BattleTest {
protected:
    ShowcaseTest() {
        RegisterCameraTypes(types());
        RegisterShowcaseTypes(types());
        // The UI camera looks at nothing, so no press lands on the UI.
        const Handle<SceneObject> viewRoot = SceneObject::Create("ViewRoot");
        uiCamera = Make<Camera>("Camera", viewRoot->transform());
        uiCamera->transform().SetPosition({0, 500, 0});
        uiCamera->transform().SetEulerAngles({-90, 0, 0});
        modelCamera = Make<Camera>("ModelCamera");
        modelCamera->transform().SetPosition({0, 201, -10});
        model = Make<BoxCollider>("Hero")->object();
        model->transform().SetPosition({0, 201, 0});
        SceneObject::Create("Model", model->transform());
    }
    Vec2 Over(Vec3 world) const { return modelCamera->WorldToScreen(world); }
    void Drag(Vec2 from, std::initializer_list<Vec2> through) {
        Input::InjectPointerDown(from);
        RunFrames();
        for (Vec2 point : through) {
            Input::InjectPointerMove(point);
            RunFrames();
        }
        Input::InjectPointerUp(std::data(through)[through.size() - 1]);
        RunFrames();
    }

    Handle<Camera> uiCamera;
    Handle<Camera> modelCamera;
    Handle<SceneObject> model;
};

TEST_F(ShowcaseTest, DraggingAcrossAModelTurnsItAndReportsTheTravel) {
    const Handle<ModelRotate> rotate = model->AddComponent<ModelRotate>();
    rotate->InitModel(model, modelCamera, Eval("function(travel) Travel = travel end").function());
    const Vec2 start = Over(model->transform().position());
    Drag(start, {start, start - Vec2(50, 0), start - Vec2(100, 0)});
    EXPECT_NEAR(model->transform().Find("Model")->localEulerAngles().y, 40, 0.01f);
    EXPECT_EQ(Eval("Travel"), Value(100));

    Drag(start, {start, start - Vec2(50, 0), start});
    EXPECT_EQ(Eval("Travel"), Value(100)) << "fifty there and fifty back";
    EXPECT_NEAR(model->transform().Find("Model")->localEulerAngles().y, 40, 0.01f);
}

TEST_F(ShowcaseTest, ADraggedModelStaysUnderThePointerOfTheModelCamera) {
    // The main camera sees the scene from elsewhere; the drag must not care.
    const Handle<Camera> main = Make<Camera>("Main");
    main->object().SetTag(std::string(Camera::kMainTag));
    main->transform().SetPosition({30, 260, -40});
    main->transform().LookAt({0, 200, 0});

    const auto material = MakeAsset<Material>("mask", Shader::Find(ShaderNames::kUnlit));
    std::vector<Handle<SceneObject>> masks;
    for (const char* name : {"Left", "Right"}) {
        const Handle<MeshRenderer> mask = MeshRenderer::Create(name, Shape::Cube, material);
        mask->object().SetLayer(Layers::Find("Mask"));
        mask->object().AddComponent<BoxCollider>();
        masks.push_back(mask->object());
    }
    masks[0]->transform().SetPosition({-3, 203, 5});
    masks[1]->transform().SetPosition({3, 203, 5});
    const Handle<ModelDrag> drag = model->AddComponent<ModelDrag>();
    drag->InitModel(model, modelCamera, Eval("function(model, target) Dropped = target end").function());
    drag->SetMaskList(masks);

    const Vec2 start = Over({0, 201, 0});
    Input::InjectPointerDown(start);
    RunFrames();
    Input::InjectPointerMove(start + Vec2(1, 0));
    RunFrames();
    EXPECT_THAT(model->transform().position(), IsAt(0, 201, 0, 0.05f)) << "the model does not jump";

    Input::InjectPointerMove(Over({-3, 203, 5}));
    RunFrames();
    EXPECT_EQ(masks[0]->GetComponent<Renderer>()->material()->color(), Color(1, 0.5f, 0.5f, 0.3f));
    EXPECT_EQ(masks[1]->GetComponent<Renderer>()->material()->color(), Color(1, 1, 1, 0.3f));
    Input::InjectPointerMove(Over({0, 190, 0}));
    RunFrames();
    EXPECT_EQ(model->transform().position().y, 200) << "never below the ground point";
    Input::InjectPointerUp(Over({0, 190, 0}));
    RunFrames();
    EXPECT_EQ(Eval("Dropped.name"), Value("Left"));
    EXPECT_EQ(masks[0]->GetComponent<Renderer>()->material()->color(), Color(1, 1, 1, 0.3f));

    Do("Dropped = nil");
    Drag(Over(model->transform().position()), {Over({0, 201, 0})});
    EXPECT_EQ(Eval("Dropped.name"), Value("Left")) << "the last target crossed, from the earlier drag";
}

TEST_F(ShowcaseTest, AQuickTapAfterAFlickDoesNotSlideAgain) {
    const Handle<Transform> rig = SceneObject::Create("Rig")->transform();
    const Handle<Camera> camera = Make<Camera>("TapCamera", rig);
    rig->SetPosition({0, 10, -10});
    rig->SetEulerAngles({45, 0, 0});
    Scene::Find("Ground")->transform().SetPosition({0, -0.5f, 0});
    CamTap& tap = CamTap::Instance();
    const auto frame = [&] {
        RunFrames();
        tap.MoveTo(rig, camera);
    };
    const Vec2 centre = 2.0f * Vec2(camera->WorldToScreen(kZero));
    Input::InjectPointerDown(centre);
    frame();
    for (int i = 1; i <= 3; ++i) {
        Input::InjectPointerMove(centre + Vec2(20.0f * i, 0));
        frame();
    }
    const float height = rig->position().y;
    Input::InjectPointerUp(centre + Vec2(60, 0));
    frame();
    EXPECT_TRUE(tap.sliding);
    const Vec3 released = rig->position();
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_LT(rig->position().x, released.x) << "it slides on the way the ground was dragged";
    EXPECT_FALSE(tap.sliding);
    EXPECT_EQ(rig->position().y, height);

    Input::InjectPointerDown(centre);
    frame();
    Input::InjectPointerUp(centre);
    frame();
    EXPECT_FALSE(tap.sliding) << "the previous flick is forgotten at the press";
}

TEST_F(ShowcaseTest, TheMotionHelpersSpinAndShrinkTheirObjects) {
    const Handle<AutoRotate> slow = Make<AutoRotate>("Slow");
    const Handle<AutoRotate> fast = Make<AutoRotate>("Fast");
    slow->rotateSpeed = 1;
    fast->rotateSpeed = 3;
    AutoRotate::StartRotate();
    RunFrames(10);
    AutoRotate::EndRotate();
    RunFrames(10);
    EXPECT_NEAR(slow->transform().localEulerAngles().y, 10, 0.01f);
    EXPECT_NEAR(fast->transform().localEulerAngles().y, 30, 0.01f);

    const Handle<AutoScale> scale = Make<AutoScale>("Shrinking");
    Advance(4);
    EXPECT_EQ(scale->transform().localScale(), kOne);
    Advance(0.2f);
    EXPECT_EQ(scale->transform().localScale(), Vec3(AutoScale::kShrunk));
    scale->SetEnabled(false);
    scale->SetEnabled(true);
    EXPECT_EQ(scale->transform().localScale(), kOne);

    const Handle<CProtate> turning = Make<CProtate>("Turning");
    Advance(1);
    EXPECT_NEAR(turning->transform().localEulerAngles().y, 90, 0.5f);
}

}  // namespace
}  // namespace vuror
