/*
 * Runs the hero models on menu screens: an entrance with its effect, a tap that asks for a voice,
 * a drag that turns the model and a drag that carries it over drop targets. The three pointer
 * components share one course. PressesObject tests a new press, a flag then holds the gesture
 * across frames, and the release clears that flag and hands the result to a message or a script
 * callback. The cameras and models come from InitModel, and with an empty camera handle no press
 * is accepted.
 */
#include "camera/showcase/HeroShowcase.h"

#include "app/view/CViewHelper.h"
#include "core/message/MessageFacades.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "resource/ResourceManager.h"
#include "scripting/ScriptFacades.h"
#include "unit/Hero.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {
namespace {

constexpr float kAppearEnd = 0.95f;
// Both colours have alpha 0.3, so the current target differs only in its halved green and blue,
// which makes it look red.
constexpr Color kMaskIdle{1, 1, 1, 0.3f};
constexpr Color kMaskCurrent{1, 0.5f, 0.5f, 0.3f};

// Gives an empty handle when nothing is found at the path, so callers have one thing to test.
Handle<Camera> CameraOn(std::string_view path) {
    const Handle<SceneObject> object = Scene::Find(path);
    return object ? object->GetComponent<Camera>() : nullptr;
}

Vec3 Pointer() {
    return {Input::pointerPosition(), 0};
}

}  // namespace

// The UI is asked first: one collider under the UI camera's ray is enough to refuse the press. The
// model camera's ray then collects every hit instead of the nearest, so another collider in front
// of the object does not block it.
bool PressesObject(const SceneObject& object, Handle<Camera> uiCamera, Handle<Camera> modelCamera, float rayLength) {
    if (!uiCamera) return false;
    if (Physics::CastRay(uiCamera->ScreenRay(Input::pointerPosition()), rayLength)) return false;
    if (!modelCamera) return false;
    const std::vector<RayHit> hits = Physics::CastRayAll(modelCamera->ScreenRay(Input::pointerPosition()), rayLength);
    // Compares addresses, not names: two models with the same name stay distinct, and a collider
    // that sits on a child object does not count.
    return std::ranges::any_of(hits, [&object](const RayHit& hit) { return &hit.collider->object() == &object; });
}

void ShowModelEffect(Handle<SceneObject>& effect, std::string_view resId, Handle<SceneObject> model) {
    if (effect) {
        // The effect may still be active from the last time, and then SetActive(true) alone would
        // change nothing. Switching it off first restarts it.
        effect->SetActive(false);
        effect->SetActive(true);
        return;
    }
    const AssetRef<Template> source = ResourceManager::LoadObject(resId);
    // The handle stays empty here, so the next call tries to load and build the effect again.
    if (!source || !model) return;
    effect = Instantiate(source, model->transform());
    effect->transform().ResetLocalPose();
    effect->SetLayer(model->layer());
}

Handle<Hero> IdleHeroOn(Handle<SceneObject> model) {
    const Handle<Hero> hero = model ? model->GetComponent<Hero>() : nullptr;
    const Handle<AnimatorDriver> driver = hero ? hero->mAnimatorDriver : nullptr;
    if (!driver || driver->IsInVictory() || driver->IsInRest() || driver->IsInAppear()) return nullptr;
    return hero;
}

// ---- Entrance

void ModelAppear::PlayActionAndEffect(bool isMan) {
    mCoroutineManager.StartCoroutine(Appear(0, isMan));
}

// The idle test comes after the wait because the hero may change animation or disappear meanwhile.
// A hero that is already in its entrance fails it, so a repeated request starts neither a second
// entrance nor its effect.
Routine ModelAppear::Appear(float delay, bool isMan) {
    co_await Seconds{delay};
    const Handle<Hero> hero = IdleHeroOn(m_modelObj);
    if (!hero) co_return;
    hero->mAnimatorDriver->Appear(true);
    // Runs as a coroutine of its own, so the effect below does not wait for the entrance to end.
    mCoroutineManager.StartCoroutine(AppearStop(hero));
    if (isMan) {
        ShowNanAppearEffect();
    } else {
        ShowNvAppearEffect();
    }
}

Routine ModelAppear::AppearStop(Handle<Hero> hero) {
    // Tested again after each wait, since the hero or its driver may be gone by then.
    while (hero && hero->mAnimatorDriver) {
        const Handle<AnimatorDriver> driver = hero->mAnimatorDriver;
        // Both conditions are needed: a high playtime counts only while the driver is in the
        // entrance. A playtime of 0.96 ends it, while exactly 0.95 waits for another round.
        if (driver->Playtime() > kAppearEnd && driver->IsInAppear()) {
            driver->Appear(false);
            co_return;
        }
        co_await Seconds{0};
    }
}

void ModelAppear::ShowNanAppearEffect() {
    ShowModelEffect(effect_nanzhujue_appear, "nanzhujue_appear", m_modelObj);
}

void ModelAppear::ShowNvAppearEffect() {
    ShowModelEffect(effect_nvzhujue_appear, "nvzhujue_appear", m_modelObj);
}

// ---- A tap for a voice

void ModelClick::InitModel(Handle<SceneObject> model) {
    m_modelObj = model;
    // An object of that name without a camera leaves none.
    if (const Handle<SceneObject> root = Scene::Find("HomeCameraRoot")) m_modelCamera = root->GetComponent<Camera>();
    if (const Handle<SceneObject> ui = Scene::Find("Camera")) m_uiCamera = ui->GetComponent<Camera>();
}

// Only the press is tested against the model, so the release may happen elsewhere. As the press is
// handled first, a press and release within one frame still ask for a voice.
void ModelClick::OnFrame() {
    if (Input::pointerPressed() && PressesObject(object(), m_uiCamera, m_modelCamera, kRayLength)) m_press = true;
    if (Input::pointerReleased() && m_press) {
        m_press = false;
        RequestVoice();
    }
}

void ModelClick::RequestVoice() const {
    const ScriptTableRef hero = LuaModelTools::Get_heroData_ByTeamIndex(HeroIndex);
    if (!hero) return;
    const Value configId = hero->Get("configid");
    // A missing id opens a notice naming the team position, but the message still goes out, with
    // an empty value.
    if (configId.isNull()) {
        CViewHelper::OpenInfoView(fmt::format("队伍中第{}位的configid没取到，请检查配置表", HeroIndex), "确定");
    }
    GameMessageManager::SendMsg(GameMessageType::PlayHomeVoice, configId.isNull() ? Value() : Value(configId.ToText()));
}

// ---- A turn by dragging

void ModelRotate::InitModel(Handle<SceneObject> model, Handle<Camera> modelCamera, ScriptFunctionRef callback) {
    const Handle<Transform> part = model ? model->transform().Find("Model") : nullptr;
    m_modelObj = part ? Handle<SceneObject>(part->object()) : nullptr;
    m_uiCamera = CameraOn("ViewRoot/Camera");
    m_callback = std::move(callback);
    m_modelCamera = modelCamera;
}

// Example: a press at x = 100 only stores the point. Moving to 90 gives diff 10 and turns the part
// by 4 degrees; going back to 95 gives -5 and turns it by -2. The part ends 2 degrees further, but
// the travel is 15, because it adds up absolute distances.
void ModelRotate::OnFrame() {
    if (Input::pointerPressed() && PressesObject(object(), m_uiCamera, m_modelCamera, kRayLength)) {
        m_bCanRotate = true;
    }
    if (!m_bCanRotate) return;
    // Leaves before the movement of this frame is added, so the release itself neither turns the
    // part nor counts as travel.
    if (Input::pointerReleased()) return EndDrag();

    m_curFramePoint = Pointer();
    if (m_priorFramePoint != kZero) {
        const float diff = m_priorFramePoint.x - m_curFramePoint.x;
        m_fDizzinessValue += std::abs(diff);
        if (m_modelObj) {
            Transform& part = m_modelObj->transform();
            part.SetLocalEulerAngles(part.localEulerAngles() + Vec3(0, diff * kDegreesPerPixel, 0));
        }
    }
    m_priorFramePoint = m_curFramePoint;
}

void ModelRotate::EndDrag() {
    // Callback and travel are copied and the state is cleared before the call, so a callback that
    // runs InitModel finds the drag already over.
    const ScriptFunctionRef callback = m_callback;
    const float travel = m_fDizzinessValue;
    m_fDizzinessValue = 0;
    m_priorFramePoint = kZero;
    m_bCanRotate = false;
    if (callback) (*callback)({travel});
}

// ---- A drag onto drop targets

void ModelDrag::InitModel(Handle<SceneObject> model, Handle<Camera> modelCamera, ScriptFunctionRef callback) {
    m_dragObj = model;
    m_uiCamera = CameraOn("ViewRoot/Camera");
    m_callback = std::move(callback);
    m_modelCamera = modelCamera;
}

void ModelDrag::SetMaskList(std::vector<Handle<SceneObject>> targets) {
    m_maskList = std::move(targets);
    m_maskMaterials.clear();
    for (const Handle<SceneObject>& target : m_maskList) {
        const Handle<Renderer> renderer = target ? target->GetComponent<Renderer>() : nullptr;
        // Pushes an empty entry for a target without a renderer, because Tint pairs both lists by
        // index.
        m_maskMaterials.push_back(renderer ? renderer->material() : nullptr);
    }
}

void ModelDrag::OnFrame() {
    if (Input::pointerPressed() && m_modelCamera && PressesObject(object(), m_uiCamera, m_modelCamera, kRayLength)) {
        BeginDrag();
    }
    if (!m_bCanDrag) return;
    // The frame of the release still moves the model and finds the target under the pointer.
    Drag();
    if (Input::pointerReleased()) Release();
}

void ModelDrag::BeginDrag() {
    if (!m_dragObj) return;
    m_bCanDrag = true;
    // The depth and the grabbed point come from the model camera, which also moves the model: so it never jumps.
    const Vec3 position = m_dragObj->transform().position();
    m_targetScreenPoint = m_modelCamera->WorldToScreen(position);
    m_curScreenPoint = {Input::pointerPosition(), m_targetScreenPoint.z};
    // Example on one axis: with the model at 5 and the grabbed point at 3 the offset is 2, so
    // moving the pointer's point to 4 puts the model at 6.
    m_offset = position - m_modelCamera->ScreenToWorld(m_curScreenPoint);
}

void ModelDrag::Drag() {
    if (!m_dragObj || !m_modelCamera) return;
    const Ray ray = m_modelCamera->ScreenRay(Input::pointerPosition());
    // Only colliders on the "Mask" layer can become the target. A frame that hits none leaves the
    // last target and its colour as they are.
    if (const std::optional<RayHit> hit = Physics::CastRay(ray, kRayLength, Layers::Mask("Mask"))) {
        m_maskObj = hit->collider->object();
        Tint(m_maskObj);
    }
    m_priorScreenPoint = m_curScreenPoint;
    m_curScreenPoint = {Input::pointerPosition(), m_targetScreenPoint.z};
    const Vec3 world = m_modelCamera->ScreenToWorld(m_curScreenPoint) + m_offset;
    // With the default ground height of 200, a computed height of 150 becomes 200; x and z follow
    // the pointer freely.
    m_dragObj->transform().SetPosition({world.x, std::max(world.y, m_groundPoint.y), world.z});
}

void ModelDrag::Tint(const Handle<SceneObject>& current) {
    for (size_t i = 0; i < m_maskList.size() && i < m_maskMaterials.size(); ++i) {
        if (!m_maskMaterials[i]) continue;
        // Matches by name, so targets that share a name are coloured together. An empty current
        // object turns them all back to idle.
        const bool isCurrent = current && m_maskList[i] && m_maskList[i]->name() == current->name();
        m_maskMaterials[i]->SetColor(isCurrent ? kMaskCurrent : kMaskIdle);
    }
}

void ModelDrag::Release() {
    const ScriptFunctionRef callback = m_callback;
    const Handle<SceneObject> model = m_dragObj;
    const Handle<SceneObject> target = m_maskObj;
    m_bCanDrag = false;
    m_curScreenPoint = m_priorScreenPoint = m_targetScreenPoint = kZero;
    // The callback may destroy the model or set the component up anew.
    if (callback) (*callback)({model, target});
    Tint(nullptr);
}

void ModelDrag::OnDestruction() {
    m_bCanDrag = false;
    m_callback = nullptr;
    m_dragObj = m_maskObj = nullptr;
    m_maskList.clear();
    m_maskMaterials.clear();
}

}  // namespace vuror
