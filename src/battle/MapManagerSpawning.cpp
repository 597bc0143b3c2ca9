// The factory: units on and off the map, their pools, and the objects that are no units.

#include "ai/AIManager.h"
#include "battle/MapManager.h"
#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "platform/packages/Pool.h"
#include "resource/PoolRoot.h"
#include "resource/ResourceManager.h"
#include "scripting/CErrorMessage.h"
#include "unit/Monster.h"
#include "unit/TagManager.h"

namespace vuror {
namespace {

// Shared by the first spawn and the respawn with new attributes, so both refuse an empty npc id or
// tag with the same log line.
constexpr std::string_view kBadRequest = "SpawnUnit : 参数错误! 不能生成单位!";
constexpr float kReliveSeconds = 1;

// One kind of thing that may be put on the map, found by its tag.
struct SpawnKind {
    std::string_view tag;
    /// What the log calls it.
    std::string_view noun = "Unit";
    // An item takes its name from the pooled instance rather than from the template, and is
    // renamed at each respawn with new attributes, even within the same team.
    bool isItem = false;
};

// The tags that may be spawned. One that is not in this table is refused by SpawnUnit_Internal and
// by the respawn with new attributes.
constexpr SpawnKind kSpawnKinds[] = {
    {TagManager::TAG_MONSTER},
    {TagManager::TAG_HOME},
    {TagManager::TAG_TOWER},
    {TagManager::TAG_HERO},
    {TagManager::TAG_BOSS},
    {TagManager::TAG_PLAYER},
    {TagManager::TAG_ITEM, "SkillObject", true},
    {TagManager::TAG_BUFF, "BuffObject", true},
};

// The search compares the tag field of the entries. The answer points into the constant table, so
// it stays valid, and is null for an unknown tag.
const SpawnKind* FindKind(std::string_view tag) {
    const auto* kind = std::ranges::find(kSpawnKinds, tag, &SpawnKind::tag);
    return kind == std::end(kSpawnKinds) ? nullptr : kind;
}

// A missing team is not fatal: it is logged as an error and LM is used instead.
TeamType TeamOrOwn(const SpawnAttributes& attributes, int unitId) {
    if (attributes.team != TeamType::None) return attributes.team;
    ClientLogger::Error("SpawnUnit : 未指定阵营!! 默认为lm，{} #{}", unitId, attributes.npcId);
    return TeamType::LM;
}

/// What a spawn and a respawn both write.
void WriteIdentity(Entity& unit, std::string_view tag, const SpawnAttributes& attributes, TeamType team, Vec3 position,
                   Quat rotation) {
    unit.npc_id = attributes.npcId;
    unit.SetTag(std::string(tag));
    unit.hero_id = attributes.heroId;
    unit.SetTeamType(team);
    // The place is kept on the unit besides being given to its transform, because GameSpawner
    // moves units back to spwan_pos between rounds and heroes.
    unit.spwan_pos = position;
    unit.spwan_rotation = rotation;
    unit.aiType = attributes.aiType;
    unit.level = attributes.level;
    unit.jinjie = attributes.jinjie;
    unit.juexing = attributes.juexing;
    unit.exp = attributes.exp;
    // Fractions, not points: 1 is a full bar.
    unit.hp_init_p = attributes.hp;
    unit.mp_init_p = attributes.mp;
}

// Passes null through, so callers can wrap an Instantiate without checking it first.
Handle<Transform> TransformOf(Handle<SceneObject> object) {
    return object ? &object->transform() : nullptr;
}

// Logs which of the two things went wrong, a missing template or a failed instantiation; the
// answer is null whenever the instance is.
Handle<Transform> Checked(const AssetRef<Template>& source, Handle<SceneObject> instance) {
    if (!source) {
        ClientLogger::Error("error prefab : null");
    } else if (!instance) {
        ClientLogger::Error("error Instantiate : {}", source->name());
    }
    return TransformOf(instance);
}

// An id that CheckValid refuses gives null without a log line; a valid id that does not load gives
// null and an error.
AssetRef<Template> LoadOrComplain(std::string_view resId) {
    if (!StringUtils::CheckValid(resId)) return nullptr;
    AssetRef<Template> source = ResourceManager::LoadObject(resId);
    if (!source) ClientLogger::Error("Error resID={}", resId);
    return source;
}

}  // namespace

// ---- Spawning ----

UnitHandle MapManager::SpawnUnit(std::string_view tag, const SpawnAttributes& attributes, Vec3 position, Quat rotation,
                                 Vec3 scale, UnitControlType controlType, bool reuse) {
    const UnitHandle unit = SpawnUnit_Internal(tag, attributes, position, rotation, scale);
    if (!unit) return nullptr;
    // Control type and NeedRecycle are written before OnInit and OnStart run, and the unit is in
    // the registry by then, so both hooks find it complete.
    unit->SetUnitControlType(controlType);
    // Decides how the unit leaves the map later: true parks it under its id for RespawnUnit, false
    // hands it back to its team's pool.
    unit->NeedRecycle = reuse;
    AddToMapEntity(unit);
    unit->OnInit();
    unit->OnStart();
    return unit;
}

// Each check that can refuse the request comes before the pool spawns anything, so a refused
// request leaves no object behind. The unit is not yet in the registry and not initialised when it
// is returned; SpawnUnit does both.
UnitHandle MapManager::SpawnUnit_Internal(std::string_view tag, const SpawnAttributes& attributes, Vec3 position,
                                          Quat rotation, Vec3 scale) {
    const int unitId = attributes.uniqueId ? *attributes.uniqueId : assign_id(attributes.team);
    // Id 0 counts as no id, whether it was given or assigned.
    if (unitId == 0 || attributes.npcId.empty() || tag.empty()) {
        ClientLogger::Error(kBadRequest);
        return nullptr;
    }
    const TeamType team = TeamOrOwn(attributes, unitId);
    const Handle<Pool> pool = PoolOf(team);
    if (!pool) return nullptr;

    const SpawnKind* kind = FindKind(tag);
    if (!kind) {
        ClientLogger::Error("SpawnUnit : tag指定错误，不是可生成的类型!!");
        return nullptr;
    }
    const AssetRef<Template> model = ResourceManager::LoadObject(attributes.modelId);
    // The root of the template must carry an Entity, since the instance's own Entity is used below
    // without a further check.
    if (!model || !model->root()->GetComponent<Entity>()) {
        ClientLogger::Error(" ++++ Load {} Error : npc_id = {} modelId = {}", kind->noun, attributes.npcId,
                            attributes.modelId);
        return nullptr;
    }

    const Handle<SceneObject> instance = pool->Spawn(model, position, rotation);
    instance->SetName(GetName(kind->isItem ? instance->name() : model->root()->name(), team));
    instance->transform().SetLocalScale(scale);

    const Handle<Entity> unit = instance->GetComponent<Entity>();
    // A pool can hand out an object it has handed out before, so the unit is listed only if it is
    // not there yet.
    if (std::ranges::count(unitsMade_, unit) == 0) unitsMade_.push_back(unit);
    unit->SetUniqueId(unitId);
    WriteIdentity(*unit, tag, attributes, team, position, rotation);
    // These five are written by a first spawn only. A respawn leaves them as they were, whatever
    // its attributes say.
    unit->summonerName = attributes.summonerName;
    unit->QueueIndex = attributes.queueIndex;
    unit->job = attributes.job;
    unit->playerType = attributes.playerType;
    unit->skin = attributes.skin;
    return unit;
}

// Heroes, and the monsters, towers and guards that are made through here, are not reusable: when
// they despawn they go to the pool and cannot be brought back by id.
UnitHandle MapManager::SpawnHero(std::string_view tag, const SpawnAttributes& attributes, Vec3 position, Quat rotation,
                                 Vec3 scale) {
    return SpawnUnit(tag, attributes, position, rotation, scale, UnitControlType::None, false);
}

UnitHandle MapManager::SpawnMonster(const SpawnAttributes& attributes, Vec3 position, Quat rotation, Vec3 scale) {
    return SpawnHero(TagManager::TAG_MONSTER, attributes, position, rotation, scale);
}

UnitHandle MapManager::SpawnTower(const SpawnAttributes& attributes, Vec3 position, Quat rotation, Vec3 scale) {
    return SpawnHero(TagManager::TAG_TOWER, attributes, position, rotation, scale);
}

// A guard carries the home tag.
UnitHandle MapManager::SpawnGuard(const SpawnAttributes& attributes, Vec3 position, Quat rotation, Vec3 scale) {
    return SpawnHero(TagManager::TAG_HOME, attributes, position, rotation, scale);
}

// ---- Leaving the map ----

void MapManager::DespawnUnit(UnitHandle unit) {
    // The order of the checks matters. RecycleUnit answers true when the unit is a reusable one
    // and has been dealt with, and then the pool must not get it as well. Only a unit with
    // NeedRecycle off goes on to the pool.
    if (!unit || RecycleUnit(unit) || !mPoolRoot) return;
    if (const Handle<Pool> pool = PoolOf(unit->teamType())) pool->Despawn(unit->object());
    RemoveFromMapEntity(unit);
}

// The delay works differently for the two sorts. A reusable unit stays in the registry until its
// time is up and is then parked. A pooled one leaves the registry at once, while its object stays
// in the scene until the pool takes it back.
void MapManager::DespawnUnit(UnitHandle unit, float seconds) {
    if (!unit || RecycleUnit(unit, seconds) || !mPoolRoot) return;
    if (const Handle<Pool> pool = PoolOf(unit->teamType())) pool->DespawnAfter(unit->object(), seconds);
    RemoveFromMapEntity(unit);
}

// Sends even a reusable or already parked unit to the pool. With NeedRecycle off, RecycleUnit
// declines it and DespawnUnit goes all the way.
void MapManager::ForceDespawnUnit(UnitHandle unit) {
    if (!unit) return;
    unit->NeedRecycle = false;
    // The entry is compared first, because a different unit may be parked under the same id and
    // must stay there.
    if (GetRecycledUnit(unit->unique_id) == unit) _recycledEntity.Erase(unit->unique_id);
    DespawnUnit(unit);
}

// Parks a reusable unit: out of the registry, kept under its id, stopped and switched off. The
// result tells whether the unit was handled here; false means that the caller still has to get rid
// of it.
bool MapManager::RecycleUnit(UnitHandle unit) {
    if (!unit) {
        ClientLogger::Error("RecycleUnit: target cannot be null");
        return false;
    }
    if (!unit->NeedRecycle) return false;

    const int unitId = unit->unique_id;
    // Ends a countdown that is still waiting for this id. A unit told to park in 5 seconds and
    // then parked directly is therefore not parked a second time.
    mCoroutineManager.StopCoroutine(pendingParkings_.ValueOr(unitId));
    pendingParkings_.Erase(unitId);
    RemoveFromMapEntity(unit);
    if (!_recycledEntity.Add(unitId, unit)) {
        ClientLogger::Error("RecycleUnit: id already exists #{}", unitId);
        // Still true, so that a unit which is parked already is not handed to the pool on top of
        // that.
        return true;
    }
    unit->UnitStop();
    unit->object().SetActive(false);
    return true;
}

// Parks the unit after a delay and answers true as soon as the countdown is known to run, not when
// the unit is parked.
bool MapManager::RecycleUnit(UnitHandle unit, float seconds) {
    if (!unit) {
        ClientLogger::Error("target cannot be null");
        return false;
    }
    if (!unit->NeedRecycle) return false;
    const int unitId = unit->unique_id;
    // One countdown per id. A second call while it runs neither restarts nor shortens it: after
    // calls with 5 and then 2 seconds the unit is parked when the 5 are over.
    if (!pendingParkings_.ValueOr(unitId).Running()) {
        pendingParkings_.Set(unitId, mCoroutineManager.StartCoroutine(ParkLater(unit, seconds)));
    }
    return true;
}

Routine MapManager::ParkLater(UnitHandle unit, float seconds) {
    co_await Seconds{seconds};
    // The unit may have been destroyed during the wait. RecycleUnit also looks at NeedRecycle
    // again, so a forced despawn in the meantime leaves nothing to park.
    if (unit) RecycleUnit(unit);
}

void MapManager::DestroyRecycleEntity() {
    for (UnitHandle unit : _recycledEntity.values()) ForceDespawnUnit(unit);
    // Entries whose unit no longer exists are passed over by ForceDespawnUnit and go here.
    _recycledEntity.clear();
}

// ---- Coming back ----

UnitHandle MapManager::RespawnUnit(int unitId) {
    const UnitHandle unit = GetRecycledUnit(unitId);
    if (!unit) {
        ClientLogger::Error("RespawnUnit: Entity not recycled #{}", unitId);
        return nullptr;
    }
    // The reverse of parking: the entry is erased first, so the id is free to be parked again,
    // then the object is switched on and the unit returns to the registry. Position, team and tag
    // are still the old ones, and OnInit is not called.
    _recycledEntity.Erase(unitId);
    unit->object().SetActive(true);
    unit->UnitCreate();
    AddToMapEntity(unit);
    return unit;
}

// Brings a parked unit back as something else. The object is the old one, so the modelId in the
// attributes has no effect. Tag and npc id are checked before the unit is unparked, so that a bad
// request leaves it parked.
UnitHandle MapManager::RespawnUnit(int unitId, std::string_view tag, const SpawnAttributes& attributes, Vec3 position,
                                   Quat rotation, UnitControlType controlType) {
    if (attributes.npcId.empty() || tag.empty()) {
        ClientLogger::Error(kBadRequest);
        return nullptr;
    }
    const TeamType team = TeamOrOwn(attributes, unitId);
    const SpawnKind* kind = FindKind(tag);
    if (!kind) {
        ClientLogger::Error("unkown tag: {}", tag);
        return nullptr;
    }
    const UnitHandle unit = RespawnUnit(unitId);
    if (!unit) return nullptr;

    // It has come back under its old team and tag.
    RemoveFromMapEntity(unit);
    unit->transform().SetPosition(position);
    unit->transform().SetRotation(rotation);
    // Has to come before WriteIdentity, which sets the new team; after that the two teams would
    // always be equal. A unit that is no item and keeps its team keeps its name.
    if (kind->isItem || team != unit->teamType()) unit->SetName(GetName(unit->name(), team));
    WriteIdentity(*unit, kind->tag, attributes, team, position, rotation);
    unit->SetUnitControlType(controlType);
    // Registered only now, so that the registry files it under the new team and tag.
    AddToMapEntity(unit);
    unit->OnInit();
    unit->OnStart();
    return unit;
}

// Takes the unit out of action and changes its team at once, but brings it back to life only after
// the wait in ReliveLater. True means that the wait has begun.
bool MapManager::ReliveNeutralMonster(UnitHandle unit, std::string npcId, TeamType team) {
    if (!unit) return false;
    unit->UnitStop();
    unit->ChangeTeam(team);
    unit->SetLive(false);
    mCoroutineManager.StartCoroutine(ReliveLater(unit, std::move(npcId)));
    return true;
}

// The id is taken by value because the coroutine outlives the call that started it; a reference to
// the caller's string could dangle after the wait.
Routine MapManager::ReliveLater(UnitHandle unit, std::string npcId) {
    co_await Seconds{kReliveSeconds};
    // The unit may have been destroyed while the coroutine waited.
    if (!unit) co_return;
    unit->SetLive(true);
    unit->npc_id = npcId;
    // Full health and mana, set before OnInit like the other start values.
    unit->hp_init_p = unit->mp_init_p = 1;
    unit->OnInit();
    // The AI is initialised between the unit's own OnInit and OnStart, and skipped for a unit
    // without one.
    if (const Handle<AIManager> ai = unit->aiManager()) ai->OnInit();
    unit->OnStart();
    if (const LifeHandle<Monster> monster = unit.As<Monster>()) monster->SetOrigin(true);
}

// ---- Pools ----

Handle<Pool> MapManager::PoolOf(TeamType team) const {
    // Null before CreateSpawnPool and after DestroySpawnPool, so each caller has to check the
    // answer.
    return mPoolRoot ? mPoolRoot->GetPool(team) : nullptr;
}

// Does nothing while a pool object exists. If making it failed, mSpawnPool is still null and the
// next call tries again.
void MapManager::CreateSpawnPool() {
    if (mSpawnPool) return;
    mSpawnPool = Instantiate(ResourceManager::LoadPrefab("Prefab/System/SpawnerPool"));
    mPoolRoot = mSpawnPool ? mSpawnPool->GetComponent<PoolRoot>() : nullptr;
}

void MapManager::DestroySpawnPool() {
    Destroy(std::exchange(mSpawnPool, nullptr));
    // The pool root is a component of the object just destroyed, so it must not be kept. From here
    // on PoolOf answers null and spawning is refused.
    mPoolRoot = nullptr;
}

void MapManager::doPreloadPool(TeamType team, const AssetRef<Template>& source, int count, int cullAbove,
                               float cullDelay, int cullMaxPerPass) {
    const Handle<Pool> pool = PoolOf(team);
    if (!pool || !source) return;
    // Has to be asked before Entry, which hands out an entry whether or not there was one.
    const bool isNew = !pool->FindEntry(source);
    PoolEntry& entry = pool->Entry(source);
    if (isNew) {
        entry.cullDespawned = true;
        entry.cullAbove = cullAbove;
        entry.cullDelay = cullDelay;
        entry.cullMaxPerPass = cullMaxPerPass;
    }
    // Requests add up: preloading 2 and later 3 of the same template makes the amount 5. The cull
    // settings stay those of the first request.
    entry.preloadAmount += count;
    pool->Preload(entry);
}

// The sum of the amounts asked for so far, not the number of objects that are free. 0 without a
// pool or an entry.
int MapManager::GetPrefabPoolPreloadCount(TeamType team, const AssetRef<Template>& source) const {
    const Handle<Pool> pool = PoolOf(team);
    const PoolEntry* entry = pool ? pool->FindEntry(source) : nullptr;
    return entry ? entry->preloadAmount : 0;
}

// Counts what the BL pool has handed out and not got back. That covers any kind of object from
// that pool, including units parked by RecycleUnit, which are switched off but not returned.
int MapManager::GetAllLivedEnemies() const {
    const Handle<Pool> pool = PoolOf(TeamType::BL);
    return pool ? pool->spawnedCount() : 0;
}

// ---- Other objects ----

Handle<Transform> MapManager::SpawnObject(const AssetRef<Template>& source) {
    return Checked(source, Instantiate(source));
}

Handle<Transform> MapManager::SpawnObject(const AssetRef<Template>& source, Vec3 position, Quat rotation) {
    return Checked(source, Instantiate(source, position, rotation));
}

// For objects made by Instantiate, which belong to no pool and are destroyed outright.
void MapManager::DespawnObject(Handle<Transform> object) {
    if (object) Destroy(object->object());
}

Handle<Transform> MapManager::SpawnUI(std::string_view resId, Handle<Transform> parent) {
    const AssetRef<Template> source = LoadOrComplain(resId);
    return source ? SpawnUI(source->root(), parent) : nullptr;
}

Handle<Transform> MapManager::SpawnUI(Handle<SceneObject> source, Handle<Transform> parent) {
    const Handle<Transform> ui = TransformOf(Instantiate(source, parent));
    // Only under a parent is the pose reset; without one the object keeps the pose that it was
    // made with.
    if (ui && parent) ui->ResetLocalPose();
    return ui;
}

// A failed load is logged and also shown in the error view, except for an empty id, which is only
// logged.
Handle<Transform> MapManager::SpawnEffect(std::string_view resId) {
    if (const AssetRef<Template> source = ResourceManager::LoadObject(resId)) return SpawnObject(source);
    ClientLogger::Error("error resId : {}", resId);
    if (!resId.empty()) {
        CErrorMessageHelper::OpenErrorMessageView(CErrorMessageDefine::Error_LoadEffectRes, {std::string(resId)});
    }
    return nullptr;
}

// Quieter than the overload without a position: an empty id gives null without a word, and a
// failed load is logged but not shown.
Handle<Transform> MapManager::SpawnEffect(std::string_view resId, Vec3 position, Quat rotation) {
    if (resId.empty()) return nullptr;
    const AssetRef<Template> source = ResourceManager::LoadObject(resId);
    if (!source) {
        ClientLogger::Error("Error resID={}", resId);
        return nullptr;
    }
    return TransformOf(Instantiate(source, position, rotation));
}

void MapManager::DespawnEffect(Handle<Transform> effect, float seconds) const {
    if (!mPoolRoot || !effect) return;
    // Zero and negative times destroy the effect at once.
    if (seconds > 0) return Destroy(effect->object(), seconds);
    Destroy(effect->object());
}

}  // namespace vuror
