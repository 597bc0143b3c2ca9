/*
 * Puts one shared material on a weapon's renderers and, for battle, also resets that material's
 * own values.
 */
#include "unit/Weapon.h"

#include "platform/render/Renderer.h"

namespace vuror {

void Weapon::SetMaterial(MaterialType type) {
    // `ChiBang` would be index 2, but it is turned away here even when a third material is listed.
    if (type != MaterialType::Battle && type != MaterialType::Show) return;
    const auto index = static_cast<size_t>(type);
    if (index >= mMaterials.size() || !mMaterials[index]) return;

    for (Handle<Renderer> renderer : mRenders) {
        if (!renderer) continue;
        renderer->SetSharedMaterial(mMaterials[index]);
        if (type == MaterialType::Battle) ResetBattleMaterial(*mMaterials[index]);
    }
}

void ResetBattleMaterial(Material& material) {
    material.SetColor(kWhite);
    material.SetFloat("_RimWidth", 0);
    material.SetFloat("_OutlineWidth", 0);
    material.SetFloat("_Cutoff", 0.5f);
}

}  // namespace vuror
