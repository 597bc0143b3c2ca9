/*
 * Gives a monster its data and attack components before the base class's OnCreate runs, and
 * records its origin.
 */
#include "unit/Monster.h"

#include "skill/HeroAttackController.h"
#include "unit/DataManager.h"

namespace vuror {

void Monster::OnCreate() {
    data_ = FacadeUnitComponentManager().AddUnitComponent<MonsterDataManager>();
    atkController_ = FacadeUnitComponentManager().AddUnitComponent<HeroAttackController>();
    MovingEntity::OnCreate();
    ChangeLayer("Monster");
}

void Monster::SetOrigin(bool fromNeutralMonster, std::optional<std::string> creepId) {
    // SetOrigin(true, "a") and then SetOrigin(false) leave false and "a".
    fromNeutralMonster_ = fromNeutralMonster;
    if (creepId) creepId_ = std::move(*creepId);
}

}  // namespace vuror
