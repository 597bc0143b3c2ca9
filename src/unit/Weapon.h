#pragma once
// Switches a weapon model between its battle and show materials. The weapon's template carries it.

#include "platform/base/Asset.h"
#include "platform/scene/Behaviour.h"
#include "unit/UnitEnums.h"

namespace vuror::platform {
class Material;
class Renderer;
}  // namespace vuror::platform

namespace vuror {

class Weapon : public Behaviour {
public:
    void SetMaterial(MaterialType type);

    /// 0 battle, 1 show.
    std::vector<AssetRef<Material>> mMaterials;
    std::vector<Handle<Renderer>> mRenders;

private:
    void OnCreation() override { SetMaterial(MaterialType::Battle); }
};

/// Clears the tint, rim and outline that a battle may have left on a material.
void ResetBattleMaterial(Material& material);

}  // namespace vuror
