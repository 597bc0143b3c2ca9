/*
 * Implements several independent components; they share no state, only the small helpers and
 * constants above them. Some act when called, others on a drag, a drop or each frame.
 */
#include "ui/widget/SmallWidgets.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/events/EventListener.h"
#include "presentation/audio/AudioManager.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr Vec2 kBackgroundMargin{100, 40};
constexpr std::string_view kItemTag = "Item";
constexpr int kUiCamera = 3;
constexpr int kChapterCamera = 5;

// The scripts own the cameras' lookup, so the answer may be missing; callers test for null.
Handle<Camera> CameraOfKind(int kind) {
    return Cast<Camera>(FirstResult(Util::CallMethod("CameraRoot", "GetCamera", {kind})).object());
}

// Keeping the local pose preserves rotation and scale relative to the slot; the position is then
// zeroed so that the item sits at the slot's origin.
void PutInSlot(Transform& item, Handle<Transform> slot) {
    item.SetParent(slot, Keep::LocalPose);
    item.SetLocalPosition(kZero);
}

}  // namespace

void UIPlaySoundExtend::Play() {
    AudioManager::Play(soundName, volume, eAudioSourceType::UI);
}

void WidgetsColorFollow::ChangeColor(Color color) {
    for (const Handle<Widget>& widget : widgetsFollows) {
        if (widget) widget->SetColor(color);
    }
}

void TextureRotatable::SetData(Handle<SceneObject> model, int width, int height) {
    target = model;
    const Handle<EventListener> listener = EventListener::Of(object());
    // Without this, a second SetData would add the handler again and turn the model twice for each
    // drag. It also removes other drag listeners from this object.
    listener->dragged.Clear();
    listener->dragged.Add({this, &TextureRotatable::HandleOnDrag});
    // A collider that exists already keeps its size, whatever width and height are passed.
    if (!object().GetComponent<BoxCollider>()) object().AddComponent<BoxCollider>()->SetSize({width, height, 1});
}

void TextureRotatable::HandleOnDrag(Handle<SceneObject> /*dragged*/, Vec2 delta) {
    if (!target) return;
    Transform& model = target->transform();
    model.SetLocalEulerAngles(model.localEulerAngles() - kUp * delta.x);
}

void AdjustBgSize::SetSize(Vec2 contentSize) {
    // Fractions are cut off before the margin is added: content of 200.7 by 50.2 gives 200 by 50,
    // and so a background of 300 by 90.
    if (BgWidget) BgWidget->SetSize(glm::trunc(contentSize) + kBackgroundMargin);
    // Stores the size as given, not cut or widened, because OnFrame compares it with the measured
    // one.
    mLastSize = contentSize;
}

void AdjustBgSize::OnFirstFrame() {
    if (!targetWidget) return;
    mSize = targetWidget->size();
    SetSize(mSize);
}

void AdjustBgSize::OnFrame() {
    if (mSize != mLastSize) SetSize(mSize);
}

void DragItem::OnDropped(Handle<SceneObject> surface) {
    if (!surface || surface->tag() != kItemTag) return transform().SetLocalPosition(kZero);
    Log::Info(surface->Describe());
    // Has to be read before the swap, as the next line gives the surface a new parent.
    const Handle<Transform> otherSlot = surface->transform().parent();
    PutInSlot(surface->transform(), transform().parent());
    PutInSlot(transform(), otherSlot);
}

void FollowChapterItem::SetItem(Handle<SceneObject> item, Vec3 screenOffset) {
    chapterItem = item;
    offset = screenOffset;
}

void FollowChapterItem::Update() {
    if (!chapterItem) return;
    const Handle<Camera> chapterCamera = CameraOfKind(kChapterCamera);
    const Handle<Camera> uiCamera = CameraOfKind(kUiCamera);
    // The item is tested again because the camera lookups run scripts, which may have destroyed or
    // changed it meanwhile.
    if (!chapterCamera || !uiCamera || !chapterItem) return;
    // Goes from the chapter's world to pixels, then from pixels to the UI's world. A point at
    // (300, 200) with an offset of (0, 50, 10) is placed at pixel (300, 250), 10 in front of the
    // UI camera.
    const Vec2 onScreen = chapterCamera->WorldToScreen(chapterItem->transform().position());
    transform().SetPosition(uiCamera->ScreenToWorld(Vec3{onScreen, 0} + offset));
}

}  // namespace vuror
