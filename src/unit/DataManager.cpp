#include "unit/DataManager.h"

#include "battle/BattleManager.h"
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

bool IsBetween(AttrType id, AttrType first, AttrType last) {
    return id >= first && id <= last;
}

float ValueIn(const DataManager::DataPool* pool, int key) {
    if (!pool) return 0;
    const auto found = pool->find(key);
    return found == pool->end() ? 0 : found->second;
}

Entity::SkillIds IdsIn(std::string_view cell) {
    return StringUtils::GetStringValue(cell).value_or(Entity::SkillIds());
}

}  // namespace

float DataManager::GetProperty(DataPoolType pool, AttrType id) const {
    const auto index = static_cast<size_t>(id);
    if (pool == CurrentData && index < kAttributeCount) return (*_properties_array)[index];
    return ValueIn(GetDataPool(pool), static_cast<int>(id));
}

void DataManager::SetProperty(DataPoolType pool, AttrType id, float value) {
    if (!GetDataPool(pool)) return;
    pools_[static_cast<size_t>(pool)][static_cast<int>(id)] = value;
    const auto index = static_cast<size_t>(id);
    if (pool == CurrentData && index < kAttributeCount) (*_properties_array)[index] = value;
}

void DataManager::AddProperty(DataPoolType pool, AttrType id, float value) {
    SetProperty(pool, id, GetProperty(pool, id) + value);
}

float DataManager::GetFinalValueByBasicValue(AttrType id) const {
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

void DataManager::SetCachedData(CachedDataType key, float value) {
    pools_[static_cast<size_t>(CachedData)][static_cast<int>(key)] = value;
}

void DataManager::InitDataPool(const DataPool& props) {
    for (const auto& [id, value] : props) {
        SetProperty(CurrentData, static_cast<AttrType>(id), value);
        SetProperty(BasicData, static_cast<AttrType>(id), value);
    }
}

void DataManager::ClearDataPool(DataPoolType pool) {
    if (!GetDataPool(pool)) return;
    pools_[static_cast<size_t>(pool)].clear();
    if (pool == CurrentData) std::fill(_properties_array->begin(), _properties_array->end(), 0.0f);
}

void DataManager::ClearDataPool() {
    for (DataPoolType pool : {AddData, MulData, BasicData, CachedData, TempAddData}) ClearDataPool(pool);
}

void DataManager::ChangeProperty(DataInfo& info) {
    if (info.key == AttrType::None) return;
    if (info.reverse) info.value = -info.value;

    switch (info.key) {
        case AttrType::Hp:
            BattleMessageManager::SendMsg(BattleMessageType::Battle_AddDamage, ToValue(info));
            return AddWithin(info, AttrType::HpMax);
        case AttrType::Mp: return AddWithin(info, AttrType::MpMax);
        case AttrType::HpMax: return SecondAddHpMax(info);
        case AttrType::MpMax: return SecondAddMpMax(info);
        case AttrType::WarningRange: return;
        default:
            if (IsBetween(info.key, AttrType::Attack, AttrType::CDReduce)) SetProperty(info.key, AddModifier(info));
    }
}

void DataManager::ChangeFinalProperty(AttrType id, float value) {
    if (IsBetween(id, AttrType::Hp, AttrType::CDReduce)) SetProperty(id, value);
}

float DataManager::AddModifier(const DataInfo& info) {
    AddProperty(info.percent ? MulData : AddData, info.key, info.value);
    return GetFinalValueByBasicValue(info.key);
}

void DataManager::SecondAddHpMax(const DataInfo& info) {
    const float oldMax = GetProperty(AttrType::HpMax);
    const float newMax = AddModifier(info);
    const float hp = GetProperty(AttrType::Hp);
    SetProperty(AttrType::HpMax, newMax);
    if (newMax > oldMax) {
        const float growth = oldMax == 0 ? newMax : oldMax * ((newMax - oldMax) / oldMax);
        SetProperty(AttrType::Hp, std::max(hp + growth, 1.0f));
    } else if (hp > newMax) {
        SetProperty(AttrType::Hp, newMax);
    }
}

void DataManager::SecondAddMpMax(const DataInfo& info) {
    const float oldMax = GetProperty(AttrType::MpMax);
    const float newMax = AddModifier(info);
    SetProperty(AttrType::MpMax, newMax);
    if (oldMax == 0 && newMax == 0) return;
    // Unlike Hp, Mp follows a falling maximum by this ratio, and is not capped by it.
    const float change = std::max(oldMax, newMax) * ((newMax - oldMax) / newMax);
    SetProperty(AttrType::Mp, std::max(1.0f, GetProperty(AttrType::Mp) + change));
}

void DataManager::AddWithin(const DataInfo& info, AttrType maximum) {
    const auto attack = static_cast<size_t>(AttrType::Attack);
    const float casterAttack = attack < info.c_attr.size() ? info.c_attr[attack] : 0;
    const float delta = info.percent ? info.value * casterAttack : info.value;
    SetProperty(info.key, Clamp(GetProperty(info.key) + delta, 0.0f, GetProperty(maximum)));
}

void DataManager::InitAttributes(const ScriptTableRef& attributes) {
    if (std::exchange(hasStaleModifiers_, false)) {
        ClearDataPool(AddData);
        ClearDataPool(MulData);
    }
    // The object may have been another row's unit, with attributes that this one lacks.
    ClearDataPool(BasicData);
    ClearDataPool(CurrentData);
    if (!attributes) return;

    DataPool props;
    for (const auto& [key, value] : attributes->Entries()) {
        const std::optional<double> id = NumberOf(key);
        const std::optional<double> amount = NumberOf(value);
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
    InitAttributes(LuaHelper::GetHeroAttr(self->hero_id, static_cast<int>(self->playerType), self->npc_id));
    CopyRowToUnit(*row);
    self->pos = static_cast<HeroCombatType>(row->pos);
    self->hero_type = row->type;
    self->scale = row->scale;
    InitSkills(*row);
}

void HeroDataManager::InitSkills(const HeroMainData& row) {
    if (self->pos == HeroCombatType::Center) {
        self->skills = HeroDataTool::UpdataMainSkill(self->npc_id, static_cast<int>(self->teamType()));
        return;
    }
    // A hero's first skill is cast by the player's hero.
    self->skills = IdsIn(row.skill_id);
    if (!self->skills.empty()) self->skills.erase(self->skills.begin());
    if (auto extra = BattleManager::Instance().GetHeroSkill(self->hero_id)) self->skills.push_back(std::move(*extra));
}

void MonsterDataManager::InitData() {
    const auto row = Model_configData::GetMonsterDataById(self->npc_id);
    InitAttributes(LuaHelper::GetMonsterAttr(self->npc_id));
    CopyRowToUnit(*row);
    self->item_type = row->item_type;
    self->skills = IdsIn(row->skill_id);
    self->scale = row->scale;
    self->attack_type = row->atk_type;
}

}  // namespace vuror
