#pragma once
// What the world registry is told about a unit that it is to put on the map. A plain record.

#include <optional>
#include <string>

#include "core/TeamType.h"
#include "unit/UnitEnums.h"

namespace vuror {

struct SpawnAttributes {
    std::string npcId;
    /// The resource id of the unit's template.
    std::string modelId;
    TeamType team = TeamType::None;
    /// Without one the unit gets the next id of its team.
    std::optional<int> uniqueId;
    std::string summonerName;
    int heroId = 0;
    CharacterAIType aiType = CharacterAIType::None;
    int level = 1;
    int jinjie = 1;
    int juexing = 1;
    int exp = 0;
    int queueIndex = 0;
    PlayerType playerType = PlayerType::Me;
    int job = 0;
    int skin = 0;
    /// The fractions that it starts with.
    float hp = 1;
    float mp = 1;
};

}  // namespace vuror
