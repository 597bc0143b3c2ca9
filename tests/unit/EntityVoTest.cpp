/*
 * Pins the bytes an EntityVo is written to and read from, and the parsing of table cells into
 * heroes and monsters.
 */
#include "unit/EntityVo.h"

#include "core/serial/SByteBuffer.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using EntityVoTest = PlatformTest;

TEST_F(EntityVoTest, TheBinaryLayoutIsFixed) {
    EntityVo hero(EntityType::Hero, 11, "arden", 30, 2, 3, 9, CharacterAIType::AI_Hero, PlayerType::Chat, 4, 50, 6, 7);
    hero.uid = 12;
    hero.exp = 13;
    hero.skin = 14;
    SByteBuffer writer;
    hero.WriteBuffer(writer);
    const Bytes bytes = writer.ToBytes();
    ASSERT_EQ(bytes.size(), 60u);
    // Pairs of offset and first byte of a value. The name's length 5 is at 12 and its text fills
    // 14 to 18, so a name of another length would shift everything from 19 on.
    const std::pair<size_t, int> firstBytes[] = {{0, 12}, {4, 11}, {8, 5},  {12, 5}, {14, 'a'}, {19, 1}, {20, 30},
                                                 {24, 2}, {28, 3}, {40, 2}, {44, 7}, {48, 13},  {52, 4}, {56, 14}};
    for (const auto& [offset, value] : firstBytes) EXPECT_EQ(bytes[offset], value) << "at " << offset;

    EntityVo read;
    SByteBuffer reader(bytes);
    read.ReadFromBuffer(reader);
    // This field does not survive the round trip, so it is cleared before comparing.
    hero.divineRefineLevel = 0;
    EXPECT_EQ(read, hero);

    SByteBuffer cutShort(Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_THROW(read.ReadFromBuffer(cutShort), EndOfStreamError);
}

TEST_F(EntityVoTest, CellsDescribeHeroesAndMonsters) {
    const auto suffix = [](const std::string& id, EntityType, TeamType) { return id + "_red"; };
    // Blanks around the parts are trimmed, and the suffix function changes the monster's name but
    // not the hero's.
    EXPECT_EQ(EntityVoHelper::GetEntityVo("arden | 2|30 |1|0", EntityType::Hero, TeamType::LM, suffix),
              EntityVo(EntityType::Hero, "arden", 30, 1, 0, CharacterAIType::AI_Hero, PlayerType::Me, 0, 0, 0, 0));
    EXPECT_EQ(EntityVoHelper::GetEntityVo("wolf|4|3", EntityType::Monster, TeamType::BL, suffix),
              EntityVo(EntityType::Monster, "wolf_red", 3, CharacterAIType::AI_Monster, PlayerType::Me, 0));

    // Empty cells give no value and no error, whereas a word, missing parts or a non-number each
    // log one error.
    for (const char* cell : {"", "[]"}) EXPECT_FALSE(EntityVoHelper::GetEntityVo(cell, EntityType::Hero, TeamType::LM));
    for (const char* cell : {"Null", "arden|2|30", "arden|2|x|1|0"}) {
        EXPECT_FALSE(EntityVoHelper::GetEntityVo(cell, EntityType::Hero, TeamType::LM));
        EXPECT_EQ(TakeError(cell), 1);
    }
}

}  // namespace
}  // namespace vuror
