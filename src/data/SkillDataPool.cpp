/*
 * Fills the pool with a skill's base row and its advancement variants, and finds them again by
 * level. `InsertData` files the base first, at level 0, then reads the level-up row for pairs of
 * level and row id. Both lookups go through `FindAtOrBelow`: `GetData` takes what it finds,
 * `GetSkillData` only an exact match. A skill has to be inserted before either can find it.
 */
#include "data/SkillDataPool.h"

#include "core/log/ClientLogger.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"

namespace vuror {
namespace {

constexpr std::string_view kLevelUpTable = "SysSkillLevelupVo";
constexpr int kFiledLevel = 1;
constexpr int kFiledSkin = 0;

}  // namespace

void SkillDataPool::InsertData(std::string_view skillId, int /*skin*/) {
    if (!Insert(skillId, skillId, 0)) return ClientLogger::Error("InsertData Error : {}", skillId);

    const RowReader levelUp(kLevelUpTable, skillId, Model_configData::Get_configData_byId(kLevelUpTable, skillId));
    const auto variants = levelUp.Get<IdList>("skill_level");
    for (const std::string& element : Each(variants)) {
        // With "2|1002" the row 1002 is filed under the base skill's id at advancement level 2.
        const CellParts variant = levelUp.Parts("skill_level", element);
        // A level that is no number reads as 0, which the base row has taken already.
        if (variant.Require(2)) Insert(skillId, variant[1], variant.Int(0));
    }
}

bool SkillDataPool::Insert(std::string_view skillId, std::string_view rowId, int jinjieLevel) {
    // The first entry for a level stays, so inserting a skill again adds no duplicates and leaves
    // shared data in place.
    if (GetSkillData(skillId, jinjieLevel, kFiledLevel, kFiledSkin)) return true;
    std::optional<SkillMainData> row = SkillMainData::Create(rowId);
    if (!row) return false;
    auto data = std::make_shared<SkillData>(std::string(skillId), std::move(*row));
    data->SetJinjieLevel(jinjieLevel);
    // Reached only once the row exists, so an unknown id leaves no empty list behind.
    mDataPool[skillId].push_back({jinjieLevel, std::move(data)});
    return true;
}

const SkillDataPool::Variant* SkillDataPool::FindAtOrBelow(std::string_view skillId, int jinjieLevel, int level,
                                                           int skin) const {
    const std::vector<Variant>* variants = mDataPool.Find(skillId);
    if (!variants || level != kFiledLevel || skin != kFiledSkin) return nullptr;
    const Variant* best = nullptr;
    for (const Variant& variant : *variants) {
        // With entries at 0, 2 and 5, a request for 3 gives 2 and one below 0 gives null. The list
        // need not be sorted.
        if (variant.jinjieLevel <= jinjieLevel && (!best || variant.jinjieLevel > best->jinjieLevel)) best = &variant;
    }
    // Points into the list, so a later insertion may invalidate it; the callers copy the shared
    // pointer at once.
    return best;
}

std::shared_ptr<SkillData> SkillDataPool::GetSkillData(const SkillDataKey& key) const {
    return GetSkillData(key.mSkillID, key.mJinjieLevel, key.mLevel, key.mSkin);
}

std::shared_ptr<SkillData> SkillDataPool::GetSkillData(std::string_view skillId, int jinjieLevel, int level,
                                                       int skin) const {
    const Variant* variant = FindAtOrBelow(skillId, jinjieLevel, level, skin);
    return variant && variant->jinjieLevel == jinjieLevel ? variant->data : nullptr;
}

std::shared_ptr<SkillData> SkillDataPool::GetData(const SkillDataKey& key) const {
    return GetData(key.mSkillID, key.mJinjieLevel, key.mLevel, key.mSkin);
}

std::shared_ptr<SkillData> SkillDataPool::GetData(std::string_view skillId, int jinjieLevel, int level,
                                                  int skin) const {
    const Variant* variant = FindAtOrBelow(skillId, jinjieLevel, level, skin);
    return variant ? variant->data : nullptr;
}

}  // namespace vuror
