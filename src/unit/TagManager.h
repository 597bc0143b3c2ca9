#pragma once
// The tags that name the kinds of unit, and the target filters that group them.

#include "core/UnitHandle.h"
#include "data/RuleEnums.h"
#include "platform/base/OrderedMap.h"

namespace vuror::platform {
class SceneObject;
}

namespace vuror {

class TagManager {
public:
    static constexpr std::string_view TAG_MONSTER = "Monster";
    /// The hero that the player controls.
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_HERO = "Hero";
    static constexpr std::string_view TAG_BOSS = "Boss";
    static constexpr std::string_view TAG_TOWER = "Building";
    static constexpr std::string_view TAG_HOME = "Home";
    static constexpr std::string_view TAG_MAP = "Map";
    static constexpr std::string_view TAG_ITEM = "Item";
    static constexpr std::string_view TAG_BUFF = "BuffItem";
    /// A blocking obstacle.
    static constexpr std::string_view TAG_DangBan = "DangBan";
    /// An object's name, not a tag.
    static constexpr std::string_view OBJ_SCREENPOINT = "Target";

    /// Unit ids by tag, with the player's hero under "Hero".
    using IdsByTag = OrderedMap<std::string, std::vector<int>>;

    static bool CheckTagType(std::string_view tag, TargetTag filter);
    // Each of the tests below is false for a missing unit or object.
    static bool CheckTag(UnitHandle unit, TargetTag filter);
    static bool CheckTag(Handle<SceneObject> object, TargetTag filter);
    /// Every filter that the tag passes; none for an unknown tag.
    static std::span<const TargetTag> GetTagType(std::string_view tag);
    static int GetTagCount(const IdsByTag& counts, TargetTag filter);

    /// Heroes, monsters and bosses.
    static bool IsCharacterTarget(Handle<SceneObject> object);
    /// Those, and buildings.
    static bool IsAttackTarget(Handle<SceneObject> object);
    static bool IsTargetObject(Handle<SceneObject> object) { return IsAttackTarget(object); }
    /// Those, and items.
    static bool IsColliderTarget(Handle<SceneObject> object);
    /// Of one kind, the player's hero counting as a hero.
    static bool CompareTag(UnitHandle owner, UnitHandle target);
};

}  // namespace vuror
