/*
 * Moves, replays, tints, hides or removes the object that each component sits on. The components
 * are independent of each other, apart from `DestroySpellTimed`, which takes its delay from
 * `SpellBehaviour`. Most look up what they need at creation or on the first frame and then act on
 * each frame, checking their handles because the targets may be gone by then.
 */
#include "presentation/components/SmallEffects.h"

#include <algorithm>
#include <cmath>

#include "core/util/CommonUtils.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kLoopingLife = 10;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

// Runs at creation and on both pool events, so a reused effect does not follow the target of its
// earlier use. `centerObject` keeps its value, but the cleared flag makes `OnFrame` ignore it.
void EffectFollowBehavior::Reset() {
    isActive = false;
    offset = kZero;
}

void EffectFollowBehavior::SetFollowObj(Handle<Transform> target, float offsetX, float offsetY, float offsetZ) {
    centerObject = target;
    offset = {offsetX, offsetY, offsetZ};
    if (!target) return;
    transform().SetPosition(target->position() + offset);
    isActive = true;
}

void EffectFollowBehavior::OnFrame() {
    if (isActive && centerObject) transform().SetPosition(centerObject->position() + offset);
}

void EffectRotationHelper::OnFrame() {
    // The search for the unit repeats each frame until one is found above, and the bone is looked
    // up only in that same frame. A unit assigned beforehand therefore needs its bone assigned as
    // well.
    if (!unit) {
        unit = object().GetComponentInParent<Entity>();
        if (!unit) return;
        if (const Handle<Transform> model = unit->mModel()) {
            for (Handle<SceneObject> each : model->object().Tree(Search::IncludeInactive)) {
                if (each->name() != boneName) continue;
                bone = each->transform();
                break;
            }
        }
    }
    // A model without the bone leaves the effect where it is.
    if (!bone) return;
    transform().SetPosition(bone->position());
    const Vec3 turned = bone->eulerAngles();
    // With a start of {0, 90, 0}, axis X and a bone turned to {30, 50, 10}, the result is {30, 90,
    // 0}.
    Vec3 euler = start;
    const auto axis = static_cast<int>(rotationAxis);
    euler[axis] += turned[axis];
    transform().SetEulerAngles(euler);
    transform().SetLocalScale(kOne);
}

void ReplayEffect::OnCreation() {
    particles = object().GetComponentsInChildren<ParticleSystem>();
}

void ReplayEffect::OnEnabled() {
    // Counting restarts on enabling, so the first replay comes more than `replayTime` after it.
    lastTime = static_cast<float>(Time::now());
}

void ReplayEffect::OnFrame() {
    const auto now = static_cast<float>(Time::now());
    if (now - lastTime <= replayTime) return;
    lastTime = now;
    for (Handle<ParticleSystem> system : particles) {
        if (system) system->Play(WithChildren::No);
    }
}

void SetParticleColors::OnCreation() {
    Renderers = object().GetComponentsInChildren<Renderer>();
    RendererColors.clear();
    for (Handle<Renderer> renderer : Renderers) {
        const AssetRef<Material> material = renderer->material();
        // White stands in for a missing material, so that both lists keep the same indexes for
        // `SetRenderType`.
        RendererColors.push_back(material ? material->GetColor(kTintColor) : kWhite);
    }
}

void SetParticleColors::SetRenderType(ColorType type) {
    if (type == currentColorType) return;
    currentColorType = type;
    for (size_t i = 0; i < Renderers.size(); ++i) {
        const AssetRef<Material> material = Renderers[i] ? Renderers[i]->material() : nullptr;
        if (!material) continue;
        const Color saved = i < RendererColors.size() ? RendererColors[i] : kWhite;
        material->SetColor(kTintColor, type == ColorType::red ? kRed : saved);
    }
}

void SimulateParticle::OnFrame() {
    if (p) p->Advance(Time::realDelta(), WithChildren::Yes);
}

void Snap2Feet::OnFrame() {
    if (host) transform().SetLocalPosition({0, host->GetFeetHeight(), 0});
}

float SpellBehaviour::getMaxParticleLife() const {
    float longest = 0;
    for (Handle<ParticleSystem> system : object().GetComponentsInChildren<ParticleSystem>()) {
        // One looping system decides the result, even if another has a duration above 10. With no
        // systems at all the result is 0.
        if (system->loop) return kLoopingLife;
        longest = std::max(longest, system->duration);
    }
    return longest;
}

void DestroySpellTimed::OnCreation() {
    CommonUtils::DestroyObject(&object(), getMaxParticleLife());
}

void Delay::OnFirstFrame() {
    object().SetActive(false);
    CallAfter(delayTime, Callback(this, &Delay::DelayFunc));
}

void Floatate::OnCreation() {
    if (bobSpeed < 0) {
        Log::Warning("Negative object bobSpeed value! May result in undesired behavior. Continuing anyway.");
    }
    if (bobHeight < 0) {
        Log::Warning("Negative object bobHeight value! May result in undesired behavior. Continuing anyway.");
    }
    // The height at creation is the base of the bobbing, so `OnFrame` overrides any later change
    // of the object's world y.
    bottom = transform().position().y;
}

void Floatate::OnFrame() {
    const float dt = Time::delta();
    // The first turn is about the world's vertical, the other two about the object's own axes as
    // already turned, so the order affects the pose.
    transform().Rotate({0, PrimaryRot * dt, 0}, Space::World);
    transform().Rotate({SecondaryRot * dt, 0, 0}, Space::Local);
    transform().Rotate({0, 0, TertiaryRot * dt}, Space::Local);
    const auto t = static_cast<float>(Time::now());
    Vec3 position = transform().position();
    // The cosine plus 1 runs from 0 to 2 and is halved to 0 to 1. A `bobHeight` of 0.5 thus moves
    // the object between `bottom` and `bottom` + 0.5.
    position.y = bottom + bobHeight * (std::cos((t + bobOffset) * bobSpeed) + 1) * 0.5f;
    transform().SetPosition(position);
}

void AddEffect::OnFirstFrame() {
    if (!mEffect) return;
    const Handle<SceneObject> copy = Instantiate(mEffect, transform());
    if (!copy) return;
    // The template root's local pose is written again, so that the copy stands to this object as
    // the root stands in its template.
    const Transform& pose = mEffect->root()->transform();
    copy->transform().SetLocalPose(pose.localPosition(), pose.localRotation(), pose.localScale());
}

}  // namespace vuror
