#include "unit/TagManager.h"

#include "unit/Entity.h"

namespace vuror {
namespace {

using Filter = TargetTag;

constexpr Filter kHeroFilters[] = {Filter::Hero, Filter::HeroAndMonster, Filter::All};
constexpr Filter kPlayerFilters[] = {Filter::Player, Filter::Hero, Filter::HeroAndMonster, Filter::All};
constexpr Filter kMonsterFilters[] = {Filter::Monster, Filter::HeroAndMonster, Filter::BossAndMonster, Filter::All};
constexpr Filter kBossFilters[] = {Filter::Boss, Filter::BossAndMonster, Filter::All};
constexpr Filter kHomeFilters[] = {Filter::Home, Filter::Building, Filter::All};
constexpr Filter kTowerFilters[] = {Filter::Tower, Filter::Building, Filter::All};
constexpr Filter kBuffItemFilters[] = {Filter::BuffItem, Filter::All};
constexpr Filter kItemFilters[] = {Filter::Item, Filter::All};

constexpr std::pair<std::string_view, std::span<const Filter>> kFiltersByTag[] = {
    {TagManager::TAG_MONSTER, kMonsterFilters}, {TagManager::TAG_HERO, kHeroFilters},
    {TagManager::TAG_PLAYER, kPlayerFilters},   {TagManager::TAG_BOSS, kBossFilters},
    {TagManager::TAG_HOME, kHomeFilters},       {TagManager::TAG_TOWER, kTowerFilters},
    {TagManager::TAG_BUFF, kBuffItemFilters},   {TagManager::TAG_ITEM, kItemFilters},
};

}  // namespace

std::span<const TargetTag> TagManager::GetTagType(std::string_view tag) {
    for (const auto& [name, filters] : kFiltersByTag) {
        if (name == tag) return filters;
    }
    return {};
}

bool TagManager::CheckTagType(std::string_view tag, TargetTag filter) {
    if (filter == TargetTag::All) return true;
    const std::span<const TargetTag> passed = GetTagType(tag);
    return std::find(passed.begin(), passed.end(), filter) != passed.end();
}

bool TagManager::CheckTag(UnitHandle unit, TargetTag filter) {
    return unit && CheckTagType(unit->tag(), filter);
}

bool TagManager::CheckTag(Handle<SceneObject> object, TargetTag filter) {
    return object && CheckTagType(object->tag(), filter);
}

int TagManager::GetTagCount(const IdsByTag& counts, TargetTag filter) {
    size_t count = 0;
    for (const auto& [tag, ids] : counts) {
        if (CheckTagType(tag, filter)) count += ids.size();
    }
    return static_cast<int>(count);
}

bool TagManager::IsCharacterTarget(Handle<SceneObject> object) {
    return CheckTag(object, TargetTag::HeroAndMonster) || CheckTag(object, TargetTag::Boss);
}

bool TagManager::IsAttackTarget(Handle<SceneObject> object) {
    return IsCharacterTarget(object) || CheckTag(object, TargetTag::Building);
}

bool TagManager::IsColliderTarget(Handle<SceneObject> object) {
    return object && !GetTagType(object->tag()).empty();
}

bool TagManager::CompareTag(UnitHandle owner, UnitHandle target) {
    return owner && target && (owner->tag() == target->tag() || (owner->isHero() && target->isHero()));
}

}  // namespace vuror
