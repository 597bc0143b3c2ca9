/*
 * Looks after how a unit is seen through its life: its material, character effect, head bar,
 * marks, shadow and the dissolve after death. The unit's events drive it, and most requests are
 * passed to the unit's `CharacterEffect`, doing nothing when there is none. `ClearSurface` is the
 * common clean-up for death and exit. Materials that become the unit's own are gathered in `mats`
 * and destroyed on exit. Timed work runs on one coroutine manager, so stopping all of its
 * coroutines also ends a dissolve in progress.
 */
#include "unit/body/RenderManager.h"

#include "battle/BattleManager.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "presentation/effect/CharacterEffect.h"
#include "scripting/Util.h"
#include "unit/Entity.h"
#include "unit/body/UnitMaterials.h"

namespace vuror {
namespace {

constexpr std::string_view kAmount = "_Amount";
// The amount goes from 0 to 1 in 1 / 0.625 = 1.6 seconds.
constexpr float kDissolvePerSecond = 0.625f;
constexpr float kRemovalDelay = 2;
constexpr float kPlayerMarkDelay = 0.2f;

AssetRef<Material> LoadDeathMaterial() {
    return BuiltinResources::Load<Material>("Material/Death");
}

// Copies the look into the unit's own material and only reads `death`, which `OnInit` loads
// without copying it. The shader is replaced first, so that the properties are set on the shader
// that uses them.
void TakeDeathLook(Material& material, const Material& death) {
    material.SetShader(death.shader());
    material.SetTexture("_DissolveSrc", death.GetTexture("_DissolveSrc"));
    for (std::string_view property : {"_Color", "_SpecColor", "_DissColor", "_Illuminate", "_ColorAnimate"}) {
        material.SetVector(property, death.GetVector(property));
    }
}

/// The HUD is above the battle, so its class is known only by name.
Handle<Component> AsHeadBar(const Value& value) {
    const TypeInfo* barType = TypeRegistry::Instance().Find("UIBloodBar");
    const auto* component = dynamic_cast<const Component*>(value.object());
    return barType && component && component->type().IsA(*barType) ? component : nullptr;
}

}  // namespace

// Hands out a copy, so that a caller's changes do not reach the loaded material.
AssetRef<Material> RenderManager::DeathMat() {
    const AssetRef<Material> shared = LoadDeathMaterial();
    return shared ? shared->Copy() : nullptr;
}

void RenderManager::OnInit() {
    mCoroutineManager.StopAllCoroutine();
    if (!deathMat) deathMat = LoadDeathMaterial();
    SetMaterial(MaterialType::Battle);
    RevertModel();
}

void RenderManager::OnStart() {
    if (effect()) effect()->InitRenderer(self);
    SetEffectActive(true);
    if (BattleManager::Instance().battleInfo.showBloodBar) CreateHUDBar();
}

void RenderManager::CreateHUDBar() {
    const Handle<Component> bar = AsHeadBar(FirstResult(Util::CallMethod("CharacterViewCtrl", "CreateHudBar", {self})));
    // If the script returns the bar already held, it must stay: going on would despawn the very
    // bar that was just returned.
    if (!bar || bar == mHpBar) return;
    // A unit starts again after every stop.
    DestroyHUDBar();
    mHpBar = bar;
}

void RenderManager::OnWound(UnitHandle /*attacker*/, float damage) {
    if (self && self->isLive() && damage > 0) ShowRimLight();
}

void RenderManager::OnStop() {
    mCoroutineManager.StopAllCoroutine();
    SetEffectActive(false);
}

void RenderManager::OnDeath(UnitHandle /*attacker*/) {
    RevertShader();
    SetEffectActive(false);
    ClearSurface();
}

// `OnStop` ends the coroutines first, so no dissolve writes to a material that is about to be
// destroyed. This holds even when `ClearSurface` returns early.
void RenderManager::OnExit() {
    OnStop();
    // Before the copies go, since writing to the renderer would make another.
    ClearSurface();
    HideModel();
    if (self && self->mRender) {
        const AssetRef<Material> current = self->mRender->material();
        // When the two differ, the renderer has a material of its own, which is destroyed with the
        // rest. The shared one must not be, since others may use it.
        if (current != self->mRender->sharedMaterial()) Add2Mats(current);
    }
    for (const AssetRef<Material>& material : std::exchange(mats, {})) Destroy(material);
}

Handle<CharacterEffect> RenderManager::effect() const {
    return self ? self->mCharacterEffect : nullptr;
}

void RenderManager::SetEffectActive(bool active) {
    if (effect()) effect()->isActive = active;
}

void RenderManager::SetMaterial(MaterialType type) {
    if (self && self->mRender) WearUnitMaterial(*self->mRender, *self, type);
}

void RenderManager::RevertModel() {
    if (effect()) effect()->RevertModel();
}

void RenderManager::HideModel() {
    if (effect()) effect()->HideModel();
}

void RenderManager::ShowRimLight() {
    if (effect()) effect()->UseRimlight();
}

void RenderManager::ShowPetrifaction() {
    if (effect()) effect()->UsePetrifaction();
}

void RenderManager::RevertShader() {
    if (effect()) effect()->RevertShader();
}

void RenderManager::ClearOutline() {
    if (effect()) effect()->SetOutlineWidth(0);
}

void RenderManager::ClearEffects() {
    mCoroutineManager.StopAllCoroutine();
    RevertShader();
}

void RenderManager::EnableAllRenders(bool enabled) {
    if (!gameObject()) return;
    if (effect()) effect()->EnableAllRenders(enabled);
    for (Handle<ParticleSystem> system : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        enabled ? system->Play() : system->Stop();
    }
}

void RenderManager::SetParticlesVisible(bool isShow) {
    if (effect()) effect()->SetParticlesVisible(isShow);
}

// Call it after `OnDeath`, whose clean-up stops all coroutines and would cancel it. With a `time`
// of 1 the unit is hidden when the amount is about 0.625; from 1.6 up it dissolves fully. Without
// a material the unit still goes through `EndDissolve` and is removed.
void RenderManager::Dissolve(float time) {
    const AssetRef<Material> material = self && self->mRender ? self->mRender->material() : nullptr;
    if (material) {
        Add2Mats(material);
        // A material that already has the death shader keeps its present properties; just its
        // amount is set back to 0.
        if (deathMat && material->shader() != deathMat->shader()) TakeDeathLook(*material, *deathMat);
        material->SetFloat(kAmount, 0);
        mCoroutineManager.StopCoroutine(DissolveEffect_Task);
        DissolveEffect_Task = mCoroutineManager.StartCoroutine(RaiseDissolveAmount(material));
    }
    mCoroutineManager.StartCoroutine(EndDissolve(time));
}

// Stays at 1 once it gets there and goes on writing each frame, so it is `EndDissolve` or a
// general stop that ends it.
Routine RenderManager::RaiseDissolveAmount(AssetRef<Material> material) {
    float amount = 0;
    while (material) {
        amount = Clamp01(amount + kDissolvePerSecond * Time::delta());
        material->SetFloat(kAmount, amount);
        co_await NextFrame{};
    }
}

Routine RenderManager::EndDissolve(float seconds) {
    co_await Seconds{seconds};
    mCoroutineManager.StopCoroutine(DissolveEffect_Task);
    // The unit may have come back to life during the wait, and must then be neither hidden nor
    // removed. Buildings are left standing as well.
    if (!self || self->isBuilding() || self->isLive()) co_return;
    self->HideSelf();
    self->RemoveSelf(kRemovalDelay);
}

// Drops empty entries and refuses duplicates, so that `OnExit` destroys each material once, even
// if it was added by `Dissolve` and is still on the renderer.
void RenderManager::Add2Mats(AssetRef<Material> material) {
    std::erase(mats, nullptr);
    if (material && std::ranges::find(mats, material) == mats.end()) mats.push_back(std::move(material));
}

Handle<Transform> RenderManager::MarkAsTarget() {
    animTime = 0;
    self->isSelected = true;
    return mTargetIcon;
}

void RenderManager::ClearTarget() {
    self->isSelected = false;
}

// The handle is emptied as the icon is given back, so a second call does nothing. The icon goes
// after 0.2 seconds here, whereas `ClearTargetAndMainPool` passes no delay.
void RenderManager::ClearMainPlayer() {
    if (mainPlayerIcon) MapManager::Instance().DespawnEffect(std::exchange(mainPlayerIcon, nullptr), kPlayerMarkDelay);
}

void RenderManager::ClearTargetAndMainPool() {
    if (mainPlayerIcon) MapManager::Instance().DespawnEffect(std::exchange(mainPlayerIcon, nullptr));
}

void RenderManager::HideShadow() {
    if (ShadowTexture) MapManager::Instance().DespawnEffect(ShadowTexture);
}

// `mHpBar` is emptied before the bar is hidden and given back, so calls from `CreateHUDBar` and
// `ClearSurface` cannot return the same bar twice.
void RenderManager::DestroyHUDBar() {
    const Handle<Component> bar = std::exchange(mHpBar, nullptr);
    if (!bar) return;
    const Handle<Transform> place = bar->transform();
    bar->object().SetActive(false);
    MapManager::Instance().DespawnUI(place);
}

void RenderManager::ClearSurface() {
    // While the game is being prepared nothing is cleared, so marks, shadow and head bar stay as
    // they are.
    if (GameManager::GetGameState() == GameState::Game_Preparing) return;
    ClearTargetAndMainPool();
    ClearOutline();
    ClearEffects();
    HideShadow();
    DestroyHUDBar();
}

}  // namespace vuror
