// `LuaHelper`: what the battle's views and guides do to the battle.

#include "ai/FindTargetHelper.h"
#include "battle/MapManager.h"
#include "platform/base/TypeRegistry.h"
#include "presentation/effect/PlayModelEffectAction.h"
#include "scripting/LuaHelper.h"
#include "scripting/api/ScriptApiTypes.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

void ActionStartHighEffect() {
    MapManager& map = MapManager::Instance();
    const auto heroes = map.GetPlayers();
    // When the map gives no hero list, the targets are passed as nullopt and not as an empty list.
    ActionManager::StartHighEffect("shock", 1, heroes ? TargetList(*heroes) : std::nullopt, map.GetPlayer());
}

UnitHandle findClosestTargetByDefault(UnitHandle hero) {
    // The search is centred on the hero's own position, which is read here, so `hero` has to be a
    // unit and not null.
    return FindTargetHelper::findClosestTarget(hero, hero->position(), SkillTargetCamp::Enemy,
                                               TargetTag::BossAndMonster, EffectiveRangeType::AllMap, 0, 0);
}

void SetSelectedTarget(UnitHandle target, bool manual) {
    PlayerControlMgr::Instance().SetSelectedTarget(target, manual);
}

void FollowObj(Handle<SceneObject> target, Handle<SceneObject> follow, Vec3 offset) {
    // The order changes here: scripts pass the target first, while `FollowEffect` takes `follow`
    // first.
    BaseAction::CreateAction<PlayModelEffectAction>()->FollowEffect(follow, target, offset);
}

}  // namespace

void RegisterBattleHelpers(TypeRegistry& types) {
    // Scripts call these functions by the text names, so changing a text breaks the scripts that
    // use it, while renaming the C++ function does not.
    types.Extend<LuaHelper>()
        .StaticMethod("ActionStartHighEffect", &ActionStartHighEffect)
        .StaticMethod("findClosestTargetByDefault", &findClosestTargetByDefault)
        .StaticMethod("SetSelectedTarget", &SetSelectedTarget)
        .StaticMethod("FollowObj", &FollowObj);
}

}  // namespace vuror
