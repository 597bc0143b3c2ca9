// From one spawn record to a dressed unit, and a fallen one back on its feet.

#include "battle/spawn/Spawner.h"
#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/DataTools.h"
#include "data/Model_configData.h"
#include "data/MonsterMainData.h"
#include "resource/ResourceManager.h"
#include "scripting/Util.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"

namespace vuror {
namespace {

using Ids = std::vector<std::string>;

// What heroes and other units have in common. A uid of 0 means the record brings none, and
// `uniqueId` then keeps its default.
SpawnAttributes AttributesOf(const EntityVo& record, TeamType team) {
    SpawnAttributes attributes;
    if (record.uid != 0) attributes.uniqueId = record.uid;
    attributes.npcId = record.npc_id;
    attributes.modelId = HeroDataTool::GetModelId(record.npc_id);
    attributes.team = team;
    attributes.aiType = record.ai_type;
    attributes.queueIndex = record.queueIndex;
    attributes.job = HeroDataTool::GetHeroJobs(record.npc_id);
    return attributes;
}

// Extends the common attributes with the hero's progress, and replaces the job found there with
// the one from the hero's data row.
SpawnAttributes HeroAttributesOf(const EntityVo& record, TeamType team) {
    SpawnAttributes attributes = AttributesOf(record, team);
    attributes.level = record.level;
    attributes.jinjie = record.jinjie;
    attributes.juexing = record.juexing;
    attributes.heroId = record.hero_id;
    attributes.playerType = record.playerType;
    attributes.job = Model_configData::GetHeroDataById(record.npc_id)->job;
    attributes.skin = record.skin;
    // Zero stands for "not given" in both values: the attribute keeps its default, so a record
    // cannot ask for a hero with 0 hp this way.
    if (record.hp != 0) attributes.hp = record.hp;
    if (record.mp != 0) attributes.mp = record.mp;
    return attributes;
}

/// The weapon's id and its refine level.
std::pair<std::string, int> WeaponOf(const EntityVo& record) {
    if (record.entity_type == EntityType::Hero) {
        return {Model_configData::GetHeroDataById(record.npc_id)->wuqi, record.divineRefineLevel};
    }
    // Kinds other than heroes and monsters get an empty weapon id and level 0.
    if (record.entity_type != EntityType::Monster) return {};
    const auto monster = Model_configData::GetMonsterDataById(record.npc_id);
    return {monster->wuqi, monster->shenbing_lv};
}

/// Nothing when the scripts give no table.
std::optional<Ids> AskForWeaponParts(std::string_view function, const std::string& weaponId, int refineLevel) {
    // The ids keep the order of the table's entries. That order matters, because doWeaponInstance
    // pairs the model and the effect that have the same index.
    const ScriptTableRef parts =
        FirstResult(Util::CallMethod("DivineDataTool", function, {weaponId, refineLevel})).table();
    if (!parts) return std::nullopt;
    Ids ids;
    for (const auto& [key, id] : parts->Entries()) ids.push_back(Util::LuaString(id));
    return ids;
}

/// The weapon "a_b_c" hangs on the bone "a_wuqi_c".
std::string BoneOf(const std::string& modelId) {
    // Further pieces are kept, so "a_b_c_d" gives "a_wuqi_c_d" and "a_b" gives "a_wuqi". A name
    // without an underscore is its own bone name.
    const Ids pieces = Split(modelId, "_");
    if (pieces.size() == 1) return modelId;
    std::string bone = pieces[0] + "_wuqi";
    for (size_t i = 2; i < pieces.size(); ++i) bone += "_" + pieces[i];
    return bone;
}

/// The first descendant of that name, depth first.
Handle<Transform> TraiteByOneMatch(const Transform& root, const std::string& name) {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child. The root's own name is not compared.
    for (Handle<Transform> child : root.children()) {
        if (child->name() == name) return child;
        if (const Handle<Transform> found = TraiteByOneMatch(*child, name)) return found;
    }
    return nullptr;
}

Handle<SceneObject> Attach(const std::string& resId, Handle<Transform> parent) {
    const Handle<SceneObject> made = Instantiate(ResourceManager::LoadObject(resId), parent);
    if (made) made->transform().ResetLocalPose();
    return made;
}

/// Stops at the first model that does not load.
std::vector<Handle<SceneObject>> doWeaponInstance(const Ids& modelIds, const Ids& effectIds, const Transform& target) {
    // The result can be shorter than `modelIds`; LoadWeaponRes compares the two sizes to notice
    // that. Effects may be fewer than models, and the weapons beyond them go without one.
    std::vector<Handle<SceneObject>> weapons;
    for (size_t i = 0; i < modelIds.size(); ++i) {
        const Handle<SceneObject> weapon = Attach(modelIds[i], TraiteByOneMatch(target, BoneOf(modelIds[i])));
        if (!weapon) break;
        if (i < effectIds.size()) Attach(effectIds[i], weapon->transform());
        weapons.push_back(weapon);
    }
    return weapons;
}

void LoadModelEffect(const SceneObject& model, const EntityVo& record) {
    Util::CallMethod("ActorHelper", "AddBattleEffect", {&model, record.npc_id, record.entity_type == EntityType::Hero});
}

}  // namespace

UnitHandle Spawner::doSpawnInstance(const EntityVo& npcinfo, std::string_view tag, TeamType teamType, int spawnPos,
                                    Handle<Transform> newSpawnPoint) {
    if (npcinfo.npc_id.empty()) return nullptr;
    MapManager& map = MapManager::Instance();
    const bool isHero = tag == TagManager::TAG_HERO || tag == TagManager::TAG_PLAYER;
    // A hero with `spawnPos` 0 falls back to the record's point, as do units with other tags
    // whatever `spawnPos` says.
    const int pointId = isHero && spawnPos != 0 ? spawnPos : npcinfo.pos;
    const Handle<Transform> point = newSpawnPoint ? newSpawnPoint : map.GetSpawnPos(teamType, pointId);
    if (!point) {
        // Losing the scene also leaves no spawn points, which is no content error, so this case
        // returns without a log entry.
        if (map.hasLostItsScene()) return nullptr;
        ClientLogger::Error("The scene has no spawn point for {} of team {}", npcinfo.npc_id,
                            static_cast<int>(teamType));
        return nullptr;
    }

    const SpawnAttributes attributes = isHero ? HeroAttributesOf(npcinfo, teamType) : AttributesOf(npcinfo, teamType);
    const UnitHandle unit = map.SpawnUnit(tag, attributes, point->position(), point->rotation(),
                                          HeroDataTool::GetScale(npcinfo.npc_id), UnitControlType::None, isHero);
    // Weapons and the model effect go to heroes and to units that report themselves as NPCs;
    // others are returned as the map made them.
    if (unit && (isHero || unit->isNPC())) {
        LoadWeaponRes(*unit, npcinfo);
        LoadModelEffect(unit->object(), npcinfo);
    }
    return unit;
}

// Replaces the weapons from an earlier use of the same object by those of the record.
// `attachedWeapons_` remembers what was hung on the object, while `target.Weapons` is what the
// unit itself works with.
void Spawner::LoadWeaponRes(Entity& target, const EntityVo& vo) {
    if (!StringUtils::CheckValid(vo.npc_id)) return;
    std::vector<Handle<SceneObject>>& attached = attachedWeapons_[target.object()];
    // Has to come before the loop below, which destroys the objects these handles refer to.
    if (!attached.empty()) target.Weapons.clear();
    // The exchange empties the stored list first, so the early returns further down leave no
    // handles to destroyed weapons in the map.
    for (Handle<SceneObject> weapon : std::exchange(attached, {})) Destroy(weapon);

    const auto [weaponId, refineLevel] = WeaponOf(vo);
    if (!StringUtils::CheckValid(weaponId)) return;
    const std::optional<Ids> modelIds = AskForWeaponParts("DivineModel", weaponId, refineLevel);
    if (!modelIds) return;
    // Missing effects are tolerated and give bare weapons, whereas missing models end the method
    // above.
    const Ids effectIds = AskForWeaponParts("DivineBattleEffect", weaponId, refineLevel).value_or(Ids());

    target.Weapons = doWeaponInstance(*modelIds, effectIds, target.transform());
    // Stored before the size check, so that an incomplete set is still known here and gets
    // destroyed when the object is next dressed.
    attachedWeapons_.Set(target.object(), target.Weapons);
    // The unit gets the full set or an empty list. If the second of two models fails, the first
    // stays in `attachedWeapons_` but `target.Weapons` ends up empty.
    if (target.Weapons.size() < modelIds->size()) target.Weapons.clear();
}

void Spawner::mostersEffects(const Entity& entity) {
    const Handle<SceneObject> puff = Instantiate(ResourceManager::LoadObject("guaiwushuaxin_effect"));
    if (puff) puff->transform().SetPosition(entity.position());
}

UnitHandle Spawner::doRespawnUnit(UnitHandle target) {
    if (!target) return nullptr;
    MapManager& map = MapManager::Instance();
    // A unit that is dead but not yet among the recycled ones is still in the middle of dying. It
    // is recycled here first, because the respawn below looks it up by its unique id.
    if (!target->isLive() && !map.GetRecycledUnit(target->unique_id)) map.RecycleUnit(target);

    // Rebuilt from the unit rather than from a spawn record, so later changes to its level and the
    // like carry over. Fields not set here keep the defaults of `SpawnAttributes`.
    SpawnAttributes attributes;
    attributes.uniqueId = target->unique_id;
    attributes.npcId = target->npc_id;
    attributes.modelId = target->model_id;
    attributes.team = target->teamType();
    attributes.aiType = target->aiType;
    attributes.level = target->level;
    attributes.jinjie = target->jinjie;
    attributes.juexing = target->juexing;
    attributes.queueIndex = target->QueueIndex;
    attributes.heroId = target->hero_id;
    const UnitHandle unit = map.RespawnUnit(target->unique_id, target->tag(), attributes, target->spwan_pos,
                                            target->spwan_rotation, UnitControlType::None);
    // Sent by the unit that came back, and skipped when the map returned none.
    if (unit) unit->broadCastMsg(Entity::MSG_REBORN);
    return unit;
}

void Spawner::RespawnTarget(UnitHandle target) {
    mCoroutineManager.StartCoroutine(doSpawnInstance_Coroutinue(target));
}

// The first wait moves the revival out of the caller's frame, the second lets a frame pass before
// the announcement. A respawn belongs to no wave and is announced with index 0.
Routine Spawner::doSpawnInstance_Coroutinue(UnitHandle target) {
    co_await NextFrame{};
    const UnitHandle unit = doRespawnUnit(target);
    co_await NextFrame{};
    onSpawnOneFinishedCallback(unit, 0);
}

}  // namespace vuror
