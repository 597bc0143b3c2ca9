/*
 * Checks how tables from the scripts become the records that units are spawned from. The fixture
 * fills the experience tables with round steps, so that the expected levels can be worked out by
 * hand, and Hero builds the records to compare with. Whole records are compared, so a field filled
 * by mistake fails the test as well. Input that is no table must give an empty result.
 */
#include "battle/HeroesInBattle.h"

#include "battle/support/BattleTest.h"

namespace vuror {

// GoogleTest finds this by argument-dependent lookup, which would miss it inside the unnamed
// namespace below.
void PrintTo(const EntityVo& vo, std::ostream* out) {
    *out << fmt::format(
        "{{type {}, hero {}, npc \"{}\", level {}, jinjie {}, juexing {}, refine {}, ai {}, player {}, "
        "queue {}, hp {}, mp {}, pos {}, uid {}}}",
        static_cast<int>(vo.entity_type), vo.hero_id, vo.npc_id, vo.level, vo.jinjie, vo.juexing, vo.divineRefineLevel,
        static_cast<int>(vo.ai_type), static_cast<int>(vo.playerType), vo.queueIndex, vo.hp, vo.mp, vo.pos, vo.uid);
}

namespace {

using testing::ElementsAreArray;

class HeroesInBattleTest : public BattleTest {
protected:
    HeroesInBattleTest() {
        // A role needs 100 a level, a hero of quality 1 needs 10 and one of quality 2 needs 20: 50 points of
        // experience are role level 1, hero level 6 or hero level 3.
        Do(R"(for level = 1, 100 do
                  Rows.SysSummonersLevelVo[tostring(level)] = {experience_count = 100 * (level - 1)}
                  Rows.SysHeroExpVo[tostring(level)] = {count_1 = 10 * (level - 1), count_2 = 20 * (level - 1)}
              end)");
        // Quality 2 reads the count_2 column, where level 3 begins at 40 and level 4 at 60, so 50
        // points give level 3.
        AddHero("mage", "pinzhi = 2");
    }

    // The last three ranks default to zero, as expected of entries that leave those fields out.
    static EntityVo Hero(CharacterAIType ai, int heroId, std::string npcId, int level, int queueIndex, PlayerType type,
                         int jinjie = 0, int juexing = 0, int refine = 0) {
        return {
            EntityType::Hero, heroId, std::move(npcId), level, jinjie, juexing, refine, ai, type, queueIndex, 0, 0, 0};
    }
};

TEST_F(HeroesInBattleTest, ALineUpGivesTheLeadersAndTheOthersTheirLevelsAndPlaces) {
    using AI = CharacterAIType;
    // Team index 1 makes a leader, and the queue index is the team index less one. The text among
    // the tables is dropped, so six entries give five records.
    const Value lineUp = Eval(R"({
        {id = 11, configid = "knight", exp = 0, jinjielevel = 2, juexinglevel = 3, sbrefinlevel = 4, teamindex = 1},
        {id = 12, configid = "mage", exp = 50, jinjielevel = 5, juexinglevel = 6, sbrefinlevel = 7, teamindex = 3},
        "no hero",
        {id = 13, configid = "knight", exp = 50, teamindex = 1},
        {id = 14, configid = "knight", exp = 50, teamindex = 2},
        {id = 15, configid = "mage", exp = 0, teamindex = 4},
    })");
    const struct {
        PlayerType type;
        std::vector<EntityVo> records;
    } cases[] = {
        {PlayerType::Me,
         {
             // No experience is level 1 on either table.
             Hero(AI::AI_Player, 11, "knight", 1, 0, PlayerType::Me, 2, 3, 4),
             // Team index 3 queues second.
             Hero(AI::AI_Hero, 12, "mage", 3, 2, PlayerType::Me, 5, 6, 7),
             // A second leader is a leader too, of the role's level.
             Hero(AI::AI_Player, 13, "knight", 1, 0, PlayerType::Me),
             Hero(AI::AI_Hero, 14, "knight", 6, 1, PlayerType::Me),
             Hero(AI::AI_Hero, 15, "mage", 1, 3, PlayerType::Me),
         }},
        {PlayerType::Remote,
         {
             Hero(AI::AI_Player, 11, "knight", 1, 0, PlayerType::Remote, 2, 3, 4),
             Hero(AI::AI_Hero, 12, "mage", 3, 2, PlayerType::Remote, 5, 6, 7),
             Hero(AI::AI_Player, 13, "knight", 1, 0, PlayerType::Remote),
             Hero(AI::AI_Hero, 14, "knight", 6, 1, PlayerType::Remote),
             Hero(AI::AI_Hero, 15, "mage", 1, 3, PlayerType::Remote),
         }},
    };
    // Records keep the order of the line-up, not of the team index: hero 12 with index 3 stays
    // ahead of hero 14 with index 2. The player type changes nothing but its own field.
    for (const auto& [type, records] : cases) {
        const LineUp heroes = HeroesInBattle::GetPlayerAndHeros(lineUp, type);
        ASSERT_TRUE(heroes);
        EXPECT_THAT(*heroes, ElementsAreArray(records)) << static_cast<int>(type);
    }
    // A line-up that is no table gives an empty list and not a null one, which could not be
    // dereferenced here.
    EXPECT_TRUE(HeroesInBattle::GetPlayerAndHeros(Value("no line-up"), PlayerType::Me)->empty());
}

TEST_F(HeroesInBattleTest, AWaveEntryIsAMonsterOnItsPoint) {
    EntityVo monster;
    monster.entity_type = EntityType::Monster;
    monster.npc_id = "2001";
    monster.ai_type = CharacterAIType::AI_Hero;
    monster.pos = 4;
    monster.playerType = PlayerType::Me;
    // The entry holds id, kind and point. A numeric id is kept as text, and kind 2 gives the hero
    // AI here where kind 4 below gives the monster AI.
    EXPECT_EQ(HeroesInBattle::GetEntityVo(Eval("{2001, 2, 4}")), monster);

    // The record is reused, so entity type and player type still hold from above. The uid and
    // queue index come from the two extra arguments.
    monster.npc_id = "wolf";
    monster.ai_type = CharacterAIType::AI_Monster;
    monster.pos = 1;
    monster.uid = 40;
    monster.queueIndex = 3;
    EXPECT_EQ(HeroesInBattle::GetEntityVo(Eval("{'wolf', 4, 1}"), 40, 3), monster);

    EXPECT_EQ(HeroesInBattle::GetEntityVo(Value("wolf")), std::nullopt);
    EXPECT_EQ(HeroesInBattle::GetPlayerByHeroID(Value(3), PlayerType::Me), std::nullopt);
    EXPECT_EQ(HeroesInBattle::GetHeroByHeroID(Value(), 1, PlayerType::Me), std::nullopt);
}

}  // namespace
}  // namespace vuror
