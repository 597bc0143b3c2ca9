/*
 * Script values come in as tables and go out as EntityVo records. ElementsOf flattens a script
 * list, GetPlayerAndHeros sends each element to one of two hero builders by its team index, and
 * both builders start from HeroRecord before adding level and AI type. GetEntityVo reads a
 * positional array instead of named fields. No state is kept between calls.
 */
#include "battle/HeroesInBattle.h"

#include "data/DataTools.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr int kPlayersTeamIndex = 1;

// Fills what both hero builders share. Level, AI type and queue index are left to the caller,
// because each builder sets those differently.
EntityVo HeroRecord(const Value& data, PlayerType type) {
    EntityVo hero;
    hero.entity_type = EntityType::Hero;
    hero.hero_id = Util::LuaInt(data["id"]);
    hero.npc_id = Util::LuaString(data["configid"]);
    hero.jinjie = Util::LuaInt(data["jinjielevel"]);
    hero.juexing = Util::LuaInt(data["juexinglevel"]);
    hero.divineRefineLevel = Util::LuaInt(data["sbrefinlevel"]);
    hero.playerType = type;
    return hero;
}

}  // namespace

ValueList ElementsOf(const Value& table) {
    const ScriptTableRef list = table.table();
    ValueList elements;
    // Script lists count from 1. A value that is no table gives a count of 0, so the loop never
    // runs.
    for (int i = 1, count = list ? list->length() : 0; i <= count; ++i) elements.push_back(list->Get(i));
    return elements;
}

LineUp HeroesInBattle::GetPlayerAndHeros(const Value& hero_data, PlayerType type) {
    auto heroes = std::make_shared<std::vector<EntityVo>>();
    for (const Value& data : ElementsOf(hero_data)) {
        const int teamIndex = Util::LuaInt(data["teamindex"]);
        // Team index 1 takes the player's builder; the others are shifted down by one, so team
        // index 3 becomes queue index 2.
        const std::optional<EntityVo> hero =
            teamIndex == kPlayersTeamIndex ? GetPlayerByHeroID(data, type) : GetHeroByHeroID(data, teamIndex - 1, type);
        if (hero) heroes->push_back(*hero);
    }
    return heroes;
}

std::optional<EntityVo> HeroesInBattle::GetPlayerByHeroID(const Value& data, PlayerType type) {
    if (!data.table()) return std::nullopt;
    EntityVo player = HeroRecord(data, type);
    player.level = RoleDataTool::GetLevel(Util::LuaInt(data["exp"]));
    player.ai_type = CharacterAIType::AI_Player;
    return player;
}

std::optional<EntityVo> HeroesInBattle::GetHeroByHeroID(const Value& data, int queueIndex, PlayerType type) {
    if (!data.table()) return std::nullopt;
    EntityVo hero = HeroRecord(data, type);
    // The level depends on npc_id as well as on the experience, so HeroRecord must have run first.
    hero.level = HeroDataTool::GetHeroLevel(Util::LuaInt(data["exp"]), HeroDataTool::GetPinzhi(hero.npc_id));
    hero.ai_type = CharacterAIType::AI_Hero;
    hero.queueIndex = queueIndex;
    return hero;
}

std::optional<EntityVo> HeroesInBattle::GetEntityVo(const Value& npc_config, int uniqId, int queueIndex) {
    const ScriptTableRef entry = npc_config.table();
    if (!entry) return std::nullopt;
    EntityVo monster;
    monster.entity_type = EntityType::Monster;
    monster.npc_id = Util::LuaString(entry->Get(1));
    monster.ai_type = CharacterAIType{Util::LuaInt(entry->Get(2))};
    monster.pos = Util::LuaInt(entry->Get(3));
    monster.queueIndex = queueIndex;
    monster.uid = uniqId;
    return monster;
}

}  // namespace vuror
