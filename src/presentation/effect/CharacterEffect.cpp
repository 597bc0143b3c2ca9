/*
 * Drives the look of a unit's body and weapons through their materials: hit flash, outline,
 * petrified shader and visibility. `InitRenderer` must run first, as it fills the renderer list
 * that the other methods walk. `UseRimlight` starts two timers, and `OnFrame` counts them down and
 * applies the matching rim. `mcurShaderType` keeps a new flash from starting while the unit is
 * petrified, until `RevertShader` restores the rim shader and the base values.
 */
#include "presentation/effect/CharacterEffect.h"

#include "platform/base/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "unit/Entity.h"
#include "unit/body/UnitMaterials.h"

namespace vuror {
namespace {

constexpr std::string_view kOutlineColor = "_OutlineColor";
constexpr std::string_view kOutlineWidth = "_OutlineWidth";
constexpr std::string_view kRimColor = "_RimColor";
constexpr std::string_view kRimWidth = "_RimWidth";

/// One phase of a hit's flash, whose timer runs down from `start`.
struct Flash {
    Color color;
    float start;
    float fallPerSecond;
};
// Falling from 1 by 4 a second, the white phase lasts about a quarter of a second.
constexpr Flash kWhiteFlash{{1, 218 / 255.0f, 179 / 255.0f, 1}, 1, 4};
/// It follows the white one, and is turned off by its start of 0.
constexpr Flash kRedFlash{{1, 100 / 255.0f, 100 / 255.0f, 1}, 0, 24};

}  // namespace

// Skips empty handles and renderers without a material, so actions can take a valid material for
// granted.
template <class Action>
void CharacterEffect::ForEachMaterial(Action action) {
    for (Handle<Renderer> renderer : mRenders) {
        const AssetRef<Material> material = renderer ? renderer->material() : nullptr;
        if (material) action(*material);
    }
}

void CharacterEffect::InitRenderer(Handle<Entity> unit) {
    self = unit;
    // A unit without a main renderer has no list, whatever an earlier unit had.
    mRenders.clear();
    if (unit && unit->mRender) {
        mRenders = {unit->mRender};
        for (Handle<SceneObject> weapon : unit->Weapons) {
            // A weapon without a mesh renderer may add an empty handle, which is why the loops
            // over the list test each entry.
            if (weapon) mRenders.emplace_back(weapon->GetComponent<MeshRenderer>());
        }
    }
    mcurShaderType = eShaderType::Rimlight;
    SetIsHero();
}

void CharacterEffect::SetIsHero() {
    if (!self) return;
    const int layer = Layers::Find(self->isHero() ? "Unit" : "Monster");
    for (Handle<Renderer> renderer : mRenders) {
        // Renderers whose name starts with "Shadow" keep their layer and material values.
        if (!renderer || renderer->name().starts_with("Shadow")) continue;
        renderer->object().SetLayer(layer);
        const AssetRef<Material> material = renderer->material();
        if (!material) continue;
        // Only a boss gets the stored outline; for others a width of 0 hides it.
        if (self->isBoss()) material->SetColor(kOutlineColor, moutlineColor);
        material->SetFloat(kOutlineWidth, self->isBoss() ? moutlineWidth : 0);
        material->SetFloat(kRimWidth, 0);
        material->SetColor(kWhite);
    }
}

// The lock counts only while the unit lives. Without a unit nothing is locked.
bool CharacterEffect::IsLockEffect() const {
    return self && self->isLive() && self->IsLockCharaEffect();
}

void CharacterEffect::UseRimlight() {
    if (IsLockEffect() || mcurShaderType != eShaderType::Rimlight) return;
    mtimeRimlight_white = kWhiteFlash.start;
    mtimeRimlight_red = kRedFlash.start;
    // Applied at once, so the flash shows without waiting for the next `OnFrame`.
    ApplyRim(RimType::White);
}

void CharacterEffect::OnFrame() {
    // Dead or locked units are left out entirely: their timers stand still and their materials
    // keep the last values written.
    if (!self || !self->isLive() || IsLockEffect()) return;
    if (mtimeRimlight_white > 0) {
        // The width is applied before the timer falls. With frames of 0.1 seconds it goes 1, 0.6,
        // 0.2; the timer is then -0.2, and the next frame leaves this branch.
        ApplyRim(RimType::White);
        mtimeRimlight_white -= kWhiteFlash.fallPerSecond * Time::delta();
    } else if (mtimeRimlight_red > 0) {
        ApplyRim(RimType::Red);
        mtimeRimlight_red -= kRedFlash.fallPerSecond * Time::delta();
    } else {
        // Runs on every idle frame, so a rim width set from elsewhere is soon written back to 0.
        ApplyRim(RimType::None);
    }
}

void CharacterEffect::ApplyRim(RimType type) {
    ForEachMaterial([&](Material& material) {
        if (type == RimType::Red) {
            material.SetColor(kRimColor, kBlack);
            material.SetColor(kRedFlash.color);
            material.SetFloat(kRimWidth, 1);
        } else {
            material.SetColor(kRimColor, kWhiteFlash.color);
            // The remaining timer doubles as the width, which makes the white rim shrink as it
            // fades.
            material.SetFloat(kRimWidth, type == RimType::White ? mtimeRimlight_white : 0);
        }
    });
}

void CharacterEffect::UsePetrifaction() {
    if (IsLockEffect() || mcurShaderType == eShaderType::Petrifaction) return;
    mcurShaderType = eShaderType::Petrifaction;
    SetShader(ShaderType::GRAY_SHADER);
}

// Unlike the change to stone, this ignores the lock, so a locked unit can still get its normal
// look back. `SetIsHero` follows the shader change to write the outline, rim width and tint again.
void CharacterEffect::RevertShader() {
    mcurShaderType = eShaderType::Rimlight;
    SetShader(ShaderType::RIM_SHADER);
    SetIsHero();
}

void CharacterEffect::SetShader(std::string_view shaderName) {
    const AssetRef<Shader> shader = Shader::Find(shaderName);
    ForEachMaterial([&](Material& material) { material.SetShader(shader); });
}

void CharacterEffect::SetOutlineWidth(float width) {
    ForEachMaterial([&](Material& material) { material.SetFloat(kOutlineWidth, width); });
}

void CharacterEffect::SetColor_Outline(Color color) {
    // Stored as well as applied, because `SetIsHero` writes this colour again for a boss.
    moutlineColor = color;
    ForEachMaterial([&](Material& material) {
        material.SetColor(kWhite);
        material.SetColor(kOutlineColor, color);
        material.SetFloat("NBlendV", 0);
    });
}

void CharacterEffect::SetMaterial(MaterialType type) {
    for (Handle<Renderer> renderer : mRenders) {
        if (renderer && self) WearUnitMaterial(*renderer, *self, type);
    }
}

// Switches only the drawing; `SetModelActive` switches whole objects and with them their other
// components.
void CharacterEffect::EnableAllRenders(bool enabled) {
    for (Handle<Renderer> renderer : mRenders) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

void CharacterEffect::SetModelActive(bool active) {
    // A copy: the hooks that this runs may reach back here.
    for (Handle<Renderer> renderer : std::vector(mRenders)) {
        if (renderer) renderer->object().SetActive(active);
    }
}

void CharacterEffect::SetParticlesVisible(bool show) {
    // Heard by the particle budget's `ParticleAdapter`, which is above the battle.
    object().CallByNameInTree("ShowRenders", show);
    for (Handle<ParticleSystem> system : object().GetComponentsInChildren<ParticleSystem>()) {
        show ? system->Play() : system->Stop();
    }
}

}  // namespace vuror
