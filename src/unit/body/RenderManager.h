#pragma once
// The unit component for how the unit looks: its materials, the death dissolve, its head bar and its marks. The shader
// work is left to the unit's `CharacterEffect`; without one those operations do nothing.

#include <vector>

#include "platform/base/Asset.h"
#include "unit/UnitComponent.h"
#include "unit/UnitEnums.h"

namespace vuror::platform {
class Component;
class Material;
}  // namespace vuror::platform

namespace vuror {

class CharacterEffect;

class RenderManager : public UnitComponent {
public:
    /// A new copy of the death material at every call.
    static AssetRef<Material> DeathMat();

    void OnInit() override;
    void OnStart() override;
    void OnWound(UnitHandle attacker, float damage) override;
    void OnStop() override;
    void OnDeath(UnitHandle attacker) override;
    void OnExit() override;

    /// Of the main renderer only.
    void SetMaterial(MaterialType type);
    void RevertModel();
    void HideModel();
    void ShowRimLight();
    void ShowPetrifaction();
    void RevertShader();
    void ClearOutline();
    void ClearEffects();
    void EnableAllRenders(bool enabled);
    void SetParticlesVisible(bool isShow);
    /// Burns the body away. After `time` seconds a dead unit, unless it is a building, is hidden and removed.
    void Dissolve(float time);
    /// Hands over a material copy, to be destroyed at exit.
    void Add2Mats(AssetRef<Material> material);

    Handle<Transform> MarkAsTarget();
    void ClearTarget();
    Handle<Transform> MarkAsMainPlayer() const { return mainPlayerIcon; }
    void ClearMainPlayer();
    void ClearTargetAndMainPool();
    void HideShadow();
    void DestroyHUDBar();
    /// Marks, outline, effects, shadow and head bar. They stay while the battle prepares.
    void ClearSurface();

    // The scripts and the HUD see to these.
    void MarkAsPlayer(bool /*isPlayer*/) {}
    void MarkAsAttacker(UnitHandle /*attacker*/) {}
    void UpdateHUDBar() {}
    void ShowShadow() {}
    void DestroyHUDText() {}
    void DestroyHUDBarCallBack() {}

    /// Made by the scripts; its class belongs to the HUD.
    Handle<Component> mHpBar;
    // Whoever sets one of these leaves it to this component to release.
    Handle<Transform> mainPlayerIcon;
    Handle<Transform> mTargetIcon;
    Handle<Transform> ShadowTexture;
    /// Restarts whenever the unit is marked as the target.
    float animTime = 0;

private:
    Handle<CharacterEffect> effect() const;
    void SetEffectActive(bool active);
    void CreateHUDBar();
    Routine RaiseDissolveAmount(AssetRef<Material> material);
    Routine EndDissolve(float seconds);

    AssetRef<Material> deathMat;
    std::vector<AssetRef<Material>> mats;
    Task DissolveEffect_Task;
};

}  // namespace vuror
