/*
 * Computes a unit's attributes from pools of numbers keyed by attribute id, and fills those pools
 * at spawn from script tables and data rows. A change arrives as a record in ChangeProperty, which
 * picks a handler by key; the handler either files the amount as a modifier and recomputes the
 * current value from the basic one, or, for Hp and Mp, moves the current value directly. Low ids
 * of the current pool are mirrored in a shared array that outside holders read, so writes have to
 * go through SetProperty. At spawn the attributes must be loaded before the row is copied, because
 * the copy reads speeds back from the unit.
 */
#include "unit/DataManager.h"

#include "battle/BattleManager.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/util/Numbers.h"
#include "core/util/StringUtils.h"
#include "data/DataInfo.h"
#include "data/DataTools.h"
#include "data/Model_configData.h"
#include "data/MonsterMainData.h"
#include "platform/base/ValueConversion.h"
#include "scripting/LuaHelper.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using enum DataPoolType;

float ValueIn(const DataManager::DataPool* pool, int key) {
    if (!pool) return 0;
    const auto found = pool->find(key);
    return found == pool->end() ? 0 : found->second;
}

Entity::SkillIds IdsIn(std::string_view cell) {
    return StringUtils::GetStringValue(cell).value_or(Entity::SkillIds());
}

}  // namespace

// The array serves ids 0 to 20 of CurrentData. A negative id turns into a huge size_t, fails the
// range test and is looked up in the map, as are ids from 21 up.
float DataManager::GetProperty(DataPoolType pool, AttrType id) const {
    const auto index = static_cast<size_t>(id);
    if (pool == CurrentData && index < kAttributeCount) return (*_properties_array)[index];
    return ValueIn(GetDataPool(pool), static_cast<int>(id));
}

// Writes the map and, for a current value in range, the array too, so that the two agree. Storing
// 0 still creates an entry, which in BasicData makes the attribute count as given.
void DataManager::SetProperty(DataPoolType pool, AttrType id, float value) {
    if (!GetDataPool(pool)) return;
    pools_[static_cast<size_t>(pool)][static_cast<int>(id)] = value;
    const auto index = static_cast<size_t>(id);
    if (pool == CurrentData && index < kAttributeCount) (*_properties_array)[index] = value;
}

void DataManager::AddProperty(DataPoolType pool, AttrType id, float value) {
    SetProperty(pool, id, GetProperty(pool, id) + value);
}

// With a basic value of 100, a flat change of 20 and a fraction of 0.5 this gives 1.5 * (100 + 20)
// = 180.
float DataManager::GetFinalValueByBasicValue(AttrType id) const {
    // Modifiers alone give nothing. Once ClearDataPool() has emptied BasicData, a late change
    // therefore brings the attribute to 0.
    if (!GetDataPool(BasicData)->contains(static_cast<int>(id))) return 0;
    return (1 + GetProperty(MulData, id)) * (GetProperty(BasicData, id) + GetProperty(AddData, id));
}

const DataManager::DataPool* DataManager::GetDataPool(DataPoolType pool) const {
    const auto index = static_cast<size_t>(pool);
    return index < pools_.size() ? &pools_[index] : nullptr;
}

float DataManager::GetCachedData(CachedDataType key) const {
    return ValueIn(GetDataPool(CachedData), static_cast<int>(key));
}

// InitAttributes does not clear this pool, so cached values outlast a new spawn unless
// ClearDataPool() has run, as it does in the base class's OnDeath.
void DataManager::SetCachedData(CachedDataType key, float value) {
    pools_[static_cast<size_t>(CachedData)][static_cast<int>(key)] = value;
}

// Both pools get the plain value. A modifier still filed in AddData or MulData shows in the
// current value only when a later AddModifier recomputes it.
void DataManager::InitDataPool(const DataPool& props) {
    for (const auto& [id, value] : props) {
        SetProperty(CurrentData, static_cast<AttrType>(id), value);
        SetProperty(BasicData, static_cast<AttrType>(id), value);
    }
}

void DataManager::ClearDataPool(DataPoolType pool) {
    if (!GetDataPool(pool)) return;
    pools_[static_cast<size_t>(pool)].clear();
    // Zeroed in place, not replaced, because holders of GetAllProperty share this very vector.
    if (pool == CurrentData) std::fill(_properties_array->begin(), _properties_array->end(), 0.0f);
}

void DataManager::ClearDataPool() {
    for (DataPoolType pool : {AddData, MulData, BasicData, CachedData, TempAddData}) ClearDataPool(pool);
}

void DataManager::InitPropertyFunctions() {
    using enum AttrType;
    // The order in which the ids get their handlers.
    for (AttrType id : {HpMax, MpMax, Hp, Mp, MpRestore, Attack, DefenseP, DefenseM, HitProp, DodgeProp, CritProp,
                        UnCritProp, DamageR, DamageB, MoveSpeed, AttackSpeed, AttackRange, CDReduce}) {
        // The general handler is the default; the four ids below differ because they move Hp or
        // Mp, or are Hp or Mp themselves.
        ProcessPropertyAddFunc handler = &DataManager::SecondAddProperty;
        if (id == HpMax) handler = &DataManager::SecondAddHpMax;
        if (id == MpMax) handler = &DataManager::SecondAddMpMax;
        if (id == Hp) handler = &DataManager::SecondAddHp;
        if (id == Mp) handler = &DataManager::SecondAddMp;
        AddChangePropertyCallback(id, handler);
        AddSetPropertyCallback(id, &DataManager::SecondSetProperty);
    }
    // A forced warning range reaches the unit; a change of it does not.
    AddSetPropertyCallback(WarningRange, &DataManager::SecondSetProperty);
}

void DataManager::AddChangePropertyCallback(AttrType id, ProcessPropertyAddFunc handler) {
    _processPropertyFunc.try_emplace(static_cast<int>(id), handler);
}

void DataManager::AddSetPropertyCallback(AttrType id, ProcessPropertySetFunc handler) {
    _processPropertySetFunc.try_emplace(static_cast<int>(id), handler);
}

void DataManager::ChangeProperty(DataInfo& info) {
    if (info.key == AttrType::None) return;
    // The sign is flipped in the caller's record, so passing the same reverse record twice applies
    // opposite amounts.
    if (info.reverse) info.value = -info.value;

    const auto handler = _processPropertyFunc.find(static_cast<int>(info.key));
    if (handler != _processPropertyFunc.end()) {
        (this->*handler->second)(info);
    } else if (defaultPropertyFunc) {
        (this->*defaultPropertyFunc)(info);
    }
}

// The forced value is neither clamped nor filed as a modifier: the next AddModifier for the id
// recomputes from the pools, and its handler overwrites it.
void DataManager::ChangeFinalProperty(AttrType id, float value) {
    const auto handler = _processPropertySetFunc.find(static_cast<int>(id));
    if (handler != _processPropertySetFunc.end()) (this->*handler->second)(id, value);
}

// ChangeProperty selects handlers by key, so this fails only for a handler registered under
// another id or called directly.
bool DataManager::IsKeyOf(const DataInfo& info, AttrType key, std::string_view error) const {
    if (info.key == key) return true;
    ClientLogger::Error("{}{}", self ? self->name() : std::string(), error);
    return false;
}

// Taking a change back means adding its negated value to the same pool, so both records need the
// same percent flag. The current value is left for the caller to write.
float DataManager::AddModifier(const DataInfo& info) {
    AddProperty(info.percent ? MulData : AddData, info.key, info.value);
    return GetFinalValueByBasicValue(info.key);
}

void DataManager::SecondAddProperty(const DataInfo& info) {
    SetProperty(info.key, AddModifier(info));
}

void DataManager::SecondAddHpMax(const DataInfo& info) {
    if (!IsKeyOf(info, AttrType::HpMax, " SecondAddHpMax Error : 类型不匹配！")) return;
    const float oldMax = GetProperty(AttrType::HpMax);
    const float newMax = AddModifier(info);
    const float hp = GetProperty(AttrType::Hp);
    SetProperty(AttrType::HpMax, newMax);
    if (newMax > oldMax) {
        // From 100 to 150 the growth is 100 * (50 / 100) = 50, so Hp 40 becomes 90. A maximum of 0
        // cannot be divided by, and there the whole new maximum is added.
        const float growth = oldMax == 0 ? newMax : oldMax * ((newMax - oldMax) / oldMax);
        SetProperty(AttrType::Hp, std::max(hp + growth, 1.0f));
    } else if (hp > newMax) {
        // Only the excess is cut: when the maximum falls to 100, Hp 120 becomes 100 but Hp 80
        // stays.
        SetProperty(AttrType::Hp, newMax);
    }
}

void DataManager::SecondAddMpMax(const DataInfo& info) {
    if (!IsKeyOf(info, AttrType::MpMax, " SecondAddMpMax Error : 类型不匹配！")) return;
    const float oldMax = GetProperty(AttrType::MpMax);
    const float newMax = AddModifier(info);
    SetProperty(AttrType::MpMax, newMax);
    // Without this, 0 / 0 would give NaN below, and a unit without Mp would end up with 1.
    if (oldMax == 0 && newMax == 0) return;
    // Rising from 100 to 150 adds 150 * (50 / 150) = 50; falling from 150 to 100 takes 150 * (50 /
    // 100) = 75. The next line keeps at least 1.
    const float change = std::max(oldMax, newMax) * ((newMax - oldMax) / newMax);
    SetProperty(AttrType::Mp, std::max(1.0f, GetProperty(AttrType::Mp) + change));
}

void DataManager::SecondAddHp(const DataInfo& info) {
    if (!IsKeyOf(info, AttrType::Hp, "  SecondAddHp Error : 类型不匹配！")) return;
    // Sent before Hp changes and built from the record, so it carries the requested amount, not
    // what is left after clamping.
    BattleMessageManager::SendMsg(BattleMessageType::Battle_AddDamage, ToValue(info));
    AddWithin(info, AttrType::HpMax);
}

void DataManager::SecondAddMp(const DataInfo& info) {
    if (!IsKeyOf(info, AttrType::Mp, " SecondAddMp Error : 类型不匹配！")) return;
    AddWithin(info, AttrType::MpMax);
}

// A percent value of -0.5 from a caster with 80 Attack is a delta of -40, which takes Hp 30 to 0.
// If the record's attribute list is too short to hold Attack, a percent change does nothing.
void DataManager::AddWithin(const DataInfo& info, AttrType maximum) {
    const auto attack = static_cast<size_t>(AttrType::Attack);
    const float casterAttack = attack < info.c_attr.size() ? info.c_attr[attack] : 0;
    const float delta = info.percent ? info.value * casterAttack : info.value;
    SetProperty(info.key, Clamp(GetProperty(info.key) + delta, 0.0f, GetProperty(maximum)));
}

void DataManager::InitAttributes(const ScriptTableRef& attributes) {
    // The flag is consumed here, so modifiers are dropped once after a real death; otherwise they
    // stay for buffs that are still held.
    if (std::exchange(hasStaleModifiers_, false)) {
        ClearDataPool(AddData);
        ClearDataPool(MulData);
    }
    // The object may have been another row's unit, with attributes that this one lacks.
    ClearDataPool(BasicData);
    ClearDataPool(CurrentData);
    // The pools are already empty at this point, so a null table leaves the unit with attributes
    // that read 0.
    if (!attributes) return;

    DataPool props;
    for (const auto& [key, value] : attributes->Entries()) {
        const std::optional<double> id = NumberOf(key);
        const std::optional<double> amount = NumberOf(value);
        // Entries whose key or value is not a number are skipped; if two keys convert to the same
        // id, the later one wins.
        if (id && amount) props[ToInt(*id)] = static_cast<float>(*amount);
    }
    InitDataPool(props);
}

void DataManager::CopyRowToUnit(const HeroMainData& row) {
    self->model_name = row.model_name;
    self->model_id = HeroDataTool::GetModelId(self->npc_id);
    self->display_name = row.name;
    self->attacks = IdsIn(row.attack_id);
    self->avatar_icon = row.avatar_icon;
    self->effect_id = row.effect_id;
    self->init_attack_speed = row.atk_speed;
    self->sourceAnimSpeed = self->attack_speed();
    self->sourceMoveSpeed = self->move_speed();
}

void HeroDataManager::InitData() {
    const auto row = Model_configData::GetHeroDataById(self->npc_id);
    // Returns before anything is touched, so a reused unit keeps its former attributes and row
    // values.
    if (!row) return ClientLogger::Error(" Data Error : npc_id = {}", self->npc_id);
    InitAttributes(LuaHelper::GetHeroAttr(self->hero_id, static_cast<int>(self->playerType), self->npc_id));
    CopyRowToUnit(*row);
    self->pos = static_cast<HeroCombatType>(row->pos);
    self->hero_type = row->type;
    self->scale = row->scale;
    InitSkills(*row);
}

// Branches on self->pos, so InitData has to set it from the row first.
void HeroDataManager::InitSkills(const HeroMainData& row) {
    if (self->pos == HeroCombatType::Center) {
        self->skills = HeroDataTool::UpdataMainSkill(self->npc_id, static_cast<int>(self->teamType()));
        return;
    }
    // A hero's first skill is cast by the player's hero.
    self->skills = IdsIn(row.skill_id);
    // Erasing begin() of an empty vector is undefined, and IdsIn gives an empty list for a cell it
    // cannot read.
    if (!self->skills.empty()) self->skills.erase(self->skills.begin());
    if (auto extra = BattleManager::Instance().GetHeroSkill(self->hero_id)) self->skills.push_back(std::move(*extra));
}

void MonsterDataManager::InitData() {
    const auto row = Model_configData::GetMonsterDataById(self->npc_id);
    if (!row) return ClientLogger::Error(" Data Error : npc_id = {}", self->npc_id);
    InitAttributes(LuaHelper::GetMonsterAttr(self->npc_id));
    CopyRowToUnit(*row);
    self->item_type = row->item_type;
    self->skills = IdsIn(row->skill_id);
    self->scale = row->scale;
    self->attack_type = row->atk_type;
}

}  // namespace vuror
