#include "unit/body/UnitMaterials.h"

#include "platform/render/Renderer.h"
#include "unit/Entity.h"
#include "unit/Weapon.h"

namespace vuror {
namespace {

constexpr std::string_view kWeaponMark = "wuqi";
// One model has a part with a battle material of its own.
constexpr std::string_view kOddModel = "bailonggongzhu";
constexpr std::string_view kOddPart = "Object002";

enum Slot : size_t { kBattleSlot, kShowSlot, kOddSlot };

bool Wear(Renderer& renderer, const Entity& unit, Slot slot) {
    if (slot >= unit.mMaterials.size() || !unit.mMaterials[slot]) return false;
    // A pooled unit would otherwise leave one copy behind in every life.
    const AssetRef<Material> copy = renderer.material();
    if (copy != renderer.sharedMaterial()) Destroy(copy);
    renderer.SetSharedMaterial(unit.mMaterials[slot]);
    return true;
}

}  // namespace

void WearUnitMaterial(Renderer& renderer, const Entity& unit, MaterialType type) {
    if (type == MaterialType::Show && renderer.name().find(kWeaponMark) == std::string::npos) {
        Wear(renderer, unit, kShowSlot);
    }
    if (type != MaterialType::Battle) return;

    if (renderer.name() == kOddPart && unit.name() == kOddModel) {
        Wear(renderer, unit, kOddSlot);
    } else if (Wear(renderer, unit, kBattleSlot)) {
        ResetBattleMaterial(*renderer.sharedMaterial());
    }
}

}  // namespace vuror
