/*
 * Sets up the screen, UI root and camera that the UI cases share, and turns points in UI units
 * into injected input and sampled pixels. Descriptions go through Read, Add and Show, which parse,
 * place under the root and run a frame. The pointer helpers share `pointer_`, the last position,
 * so a move starts where the previous action ended and a release happens there.
 */
#include "platform/ui/support/UiTest.h"

#include "platform/audio/AudioTypes.h"
#include "platform/base/Json.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ObjectReader.h"
#include "platform/ui/UiTypes.h"

namespace vuror::platform {

void UiTest::SetUp() {
    PixelTest::SetUp();
    // Types and layer names have to be known before the description below is read, as it names
    // both.
    RegisterPhysicsTypes(types());
    RegisterAudioTypes(types());
    RegisterUiTypes(types());
    Layers::SetNames({"Default", "UI"});
    Screen::SetResolution(800, 600, false);

    const Handle<SceneObject> object = Instantiate(Read(R"({"name": "UIRoot", "layer": "UI",
        "components": [{"class": "UiRoot", "scaling": "Pixels"}],
        "children": [{"name": "Camera", "components": [{"class": "Camera"}, {"class": "InputCamera"}]}]})"));
    root = object->GetComponent<UiRoot>();
    uiCamera = object->GetComponentInChildren<Camera>();
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 1;
    uiCamera->nearClip = -10;
    uiCamera->farClip = 10;
    uiCamera->cullingMask = Layers::Mask("UI");
    // Black is what the cases expect wherever nothing is drawn.
    uiCamera->backgroundColor = kBlack;
    RunFrames();
}

AssetRef<Template> UiTest::Read(std::string_view json) const {
    // Asset names are looked up while reading, so an entry must be in `assets` before the
    // description that uses it.
    return ReadTemplate("Test", ParseJson(json), [this](const std::string& name) { return assets.ValueOr(name); });
}

Handle<SceneObject> UiTest::Add(std::string_view json) {
    const AssetRef<Template> source = Read(json);
    // The UI camera draws only the "UI" layer, so the whole tree is moved to the root's layer
    // before it is copied.
    source->root()->SetLayerOfTree(root->object().layer());
    const Handle<SceneObject> object = Instantiate(source, root->transform());
    // Paths given to Get and PositionOf use the name in the description, so the copy gets exactly
    // that name.
    object->SetName(source->root()->name());
    return object;
}

Handle<SceneObject> UiTest::Show(std::string_view json) {
    const Handle<SceneObject> object = Add(json);
    RunFrames();
    return object;
}

Vec3 UiTest::PositionOf(std::string_view path) const {
    return root->transform().PointToLocal(root->transform().Find(path)->position());
}

Vec2 UiTest::ToScreen(Vec2 point) const {
    // At 800 × 600 and one pixel per unit, {100, -50} becomes (500, 250).
    return Vec2{Screen::width(), Screen::height()} * 0.5f + point * root->pixelsPerUnit();
}

Color UiTest::ColorAt(const Image& picture, Vec2 point) const {
    return picture.Pixel(FloorToInt(ToScreen(point).x), FloorToInt(ToScreen(point).y));
}

void UiTest::Hover(Vec2 point) {
    // Setting the position first makes start and end equal, so the pointer jumps there without a
    // path.
    pointer_ = point;
    MoveTo(point);
}

void UiTest::Press(Vec2 point) {
    pointer_ = point;
    Input::InjectPointerDown(ToScreen(point));
    RunFrames();
}

void UiTest::MoveTo(Vec2 point, int frames) {
    const Vec2 start = std::exchange(pointer_, point);
    for (int i = 1; i <= frames; ++i) {
        // The last step has a factor of exactly 1 and lands on the point. Five frames from y =
        // -100 to 40 move 28 a frame. With no frames, the stored position would change without any
        // input.
        Input::InjectPointerMove(ToScreen(Lerp(start, point, static_cast<float>(i) / static_cast<float>(frames))));
        RunFrames();
    }
}

void UiTest::Release() {
    Input::InjectPointerUp(ToScreen(pointer_));
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiTest::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 5);
    // The pause with the pointer down is what separates a drag from a flick.
    RunFrames(8);
    Release();
}

void UiTest::Flick(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 4);
    Release();
}

}  // namespace vuror::platform
