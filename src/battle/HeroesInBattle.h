#pragma once
// Turns the scripts' hero and monster tables into spawn records.

#include <optional>

#include "battle/BattleInfo.h"
#include "platform/base/Value.h"
#include "unit/EntityVo.h"

namespace vuror {

class HeroesInBattle {
public:
    /// The hero whose "teamindex" is 1 is the player's. Elements that are no tables are left out.
    static LineUp GetPlayerAndHeros(const Value& hero_data, PlayerType type);

    // Each gives nothing for a value that is no table.

    /// The player's hero has the level of the player's role.
    static std::optional<EntityVo> GetPlayerByHeroID(const Value& data, PlayerType type);
    static std::optional<EntityVo> GetHeroByHeroID(const Value& data, int queueIndex, PlayerType type);
    /// From a wave's entry: {config id, AI type, map point}.
    static std::optional<EntityVo> GetEntityVo(const Value& npc_config, int uniqId = 0, int queueIndex = 0);
};

/// Elements 1 to n of a script table; none for any other value.
ValueList ElementsOf(const Value& table);

}  // namespace vuror
