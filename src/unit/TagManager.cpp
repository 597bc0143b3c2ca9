/*
 * Answers which filters a unit's tag passes and how many units a filter covers. Single checks look
 * the tag up in kFiltersByTag and search its filters; counts go the other way, from a filter to
 * the tags whose id lists are added up. The two mappings are written out separately, so a new tag
 * or filter must be entered in both to give matching answers. The target tests at the end build on
 * the tag checks.
 */
#include "unit/TagManager.h"

#include "unit/Entity.h"

namespace vuror {
namespace {

using Filter = TargetTag;

constexpr Filter kHeroFilters[] = {Filter::Hero, Filter::HeroAndMonster, Filter::All};
// The player's hero passes Hero as well, so a filter for heroes takes it in.
constexpr Filter kPlayerFilters[] = {Filter::Player, Filter::Hero, Filter::HeroAndMonster, Filter::All};
constexpr Filter kMonsterFilters[] = {Filter::Monster, Filter::HeroAndMonster, Filter::BossAndMonster, Filter::All};
constexpr Filter kBossFilters[] = {Filter::Boss, Filter::BossAndMonster, Filter::All};
constexpr Filter kHomeFilters[] = {Filter::Home, Filter::Building, Filter::All};
// The text of TAG_TOWER is "Building", but the filter Building is wider than that tag: it also
// takes in Home.
constexpr Filter kTowerFilters[] = {Filter::Tower, Filter::Building, Filter::All};
constexpr Filter kBuffItemFilters[] = {Filter::BuffItem, Filter::All};
constexpr Filter kItemFilters[] = {Filter::Item, Filter::All};

// Map and DangBan have no entry, so for them GetTagType gives nothing and IsColliderTarget is
// false.
constexpr std::pair<std::string_view, std::span<const Filter>> kFiltersByTag[] = {
    {TagManager::TAG_MONSTER, kMonsterFilters}, {TagManager::TAG_HERO, kHeroFilters},
    {TagManager::TAG_PLAYER, kPlayerFilters},   {TagManager::TAG_BOSS, kBossFilters},
    {TagManager::TAG_HOME, kHomeFilters},       {TagManager::TAG_TOWER, kTowerFilters},
    {TagManager::TAG_BUFF, kBuffItemFilters},   {TagManager::TAG_ITEM, kItemFilters},
};

/// The lists that a filter counts. The player's hero is filed under "Hero", so no filter counts a "Player" list.
std::span<const std::string_view> CountedTags(Filter filter) {
    // Static, because the returned span still points into these arrays after the function has
    // ended.
    static constexpr std::string_view kHero[] = {TagManager::TAG_HERO};
    static constexpr std::string_view kMonster[] = {TagManager::TAG_MONSTER};
    static constexpr std::string_view kTower[] = {TagManager::TAG_TOWER};
    static constexpr std::string_view kHome[] = {TagManager::TAG_HOME};
    static constexpr std::string_view kBuffItem[] = {TagManager::TAG_BUFF};
    static constexpr std::string_view kItem[] = {TagManager::TAG_ITEM};
    static constexpr std::string_view kHeroAndMonster[] = {TagManager::TAG_HERO, TagManager::TAG_MONSTER};
    static constexpr std::string_view kBuilding[] = {TagManager::TAG_HOME, TagManager::TAG_TOWER};
    static constexpr std::string_view kBossAndMonster[] = {TagManager::TAG_BOSS, TagManager::TAG_MONSTER};
    static constexpr std::string_view kBoss[] = {TagManager::TAG_BOSS};
    switch (filter) {
        case Filter::Hero: return kHero;
        case Filter::Monster: return kMonster;
        case Filter::Tower: return kTower;
        case Filter::Home: return kHome;
        case Filter::BuffItem: return kBuffItem;
        case Filter::Item: return kItem;
        case Filter::HeroAndMonster: return kHeroAndMonster;
        case Filter::Building: return kBuilding;
        case Filter::BossAndMonster: return kBossAndMonster;
        case Filter::Boss: return kBoss;
        // Player ends here and counts 0. All would too, so GetTagCount handles it beforehand.
        default: return {};
    }
}

}  // namespace

std::span<const TargetTag> TagManager::GetTagType(std::string_view tag) {
    for (const auto& [name, filters] : kFiltersByTag) {
        if (name == tag) return filters;
    }
    return {};
}

bool TagManager::CheckTagType(std::string_view tag, TargetTag filter) {
    // Comes before the lookup, so even a tag without an entry passes All.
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
    if (filter == Filter::All) {
        for (const auto& [tag, ids] : counts) count += ids.size();
    } else {
        for (const std::string_view tag : CountedTags(filter)) {
            // With two ids under "Hero" and one under "Monster", HeroAndMonster gives 3. A tag
            // without a list adds nothing.
            if (const std::vector<int>* ids = counts.Find(tag)) count += ids->size();
        }
    }
    return static_cast<int>(count);
}

bool TagManager::IsCharacterTarget(Handle<SceneObject> object) {
    // HeroAndMonster leaves bosses out, hence the second check; All would let every tag through.
    return CheckTag(object, TargetTag::HeroAndMonster) || CheckTag(object, TargetTag::Boss);
}

bool TagManager::IsAttackTarget(Handle<SceneObject> object) {
    return IsCharacterTarget(object) || CheckTag(object, TargetTag::Building);
}

bool TagManager::IsColliderTarget(Handle<SceneObject> object) {
    // Holds for each tag in kFiltersByTag, so a tag added there becomes a collider target as well.
    return object && !GetTagType(object->tag()).empty();
}

bool TagManager::CompareTag(UnitHandle owner, UnitHandle target) {
    // The player's hero is tagged "Player" and other heroes "Hero", so equal tags alone would keep
    // them apart.
    return owner && target && (owner->tag() == target->tag() || (owner->isHero() && target->isHero()));
}

}  // namespace vuror
