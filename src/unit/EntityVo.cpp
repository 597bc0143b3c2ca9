/*
 * Builds the records that describe a unit and moves them through byte buffers and out of table
 * cells. The shorter constructors all end in the longest one, which leaves uid, exp and skin at
 * their defaults. WriteBuffer and ReadFromBuffer mirror each other field by field, so a change to
 * one needs the same change at the same place in the other. GetEntityVo checks every part that it
 * needs before it fills a record.
 */
#include "unit/EntityVo.h"

#include "core/log/ClientLogger.h"
#include "core/serial/SByteBuffer.h"
#include "core/util/StringUtils.h"

namespace vuror {
namespace {

/// The `count` numbers that follow the id; nothing when one is missing or no number.
std::optional<std::vector<int>> NumbersAfterId(const std::vector<std::string>& parts, size_t count) {
    // The id takes the first part, so two numbers need three parts: "a|1|2" passes and "a|1" does
    // not. Parts beyond those needed are ignored.
    if (parts.size() <= count) return std::nullopt;
    std::vector<int> numbers;
    for (size_t i = 1; i <= count; ++i) {
        const std::optional<int> number = ParseInt(parts[i]);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

// jinjie comes before juexing in the arguments but after it in the fields; both are ints, so a
// swapped pair compiles unnoticed.
EntityVo::EntityVo(EntityType type, int heroId, std::string npcId, int level, int jinjie, int juexing,
                   int divineRefineLevel, CharacterAIType aiType, PlayerType playerType, int queueIndex, float hp,
                   float mp, int pos)
    : hero_id(heroId),
      playerType(playerType),
      npc_id(std::move(npcId)),
      entity_type(type),
      level(level),
      juexing(juexing),
      jinjie(jinjie),
      hp(hp),
      mp(mp),
      ai_type(aiType),
      pos(pos),
      queueIndex(queueIndex),
      divineRefineLevel(divineRefineLevel) {}

EntityVo::EntityVo(EntityType type, std::string npcId, int level, int jinjie, int juexing, CharacterAIType aiType,
                   PlayerType playerType, int queueIndex, float hp, float mp, int pos)
    : EntityVo(type, 0, std::move(npcId), level, jinjie, juexing, 0, aiType, playerType, queueIndex, hp, mp, pos) {}

EntityVo::EntityVo(EntityType type, int heroId, std::string npcId, int pos, int divineRefineLevel,
                   CharacterAIType aiType, PlayerType playerType, int queueIndex)
    : EntityVo(type, heroId, std::move(npcId), 0, 0, 0, divineRefineLevel, aiType, playerType, queueIndex, 0, 0, pos) {}

EntityVo::EntityVo(EntityType type, std::string npcId, int pos, CharacterAIType aiType, PlayerType playerType,
                   int queueIndex)
    : EntityVo(type, 0, std::move(npcId), pos, 0, aiType, playerType, queueIndex) {}

void EntityVo::WriteBuffer(SByteBuffer& buffer) const {
    // Checked before the first write, since a throw further down would leave half a record in the
    // buffer.
    if (npc_id.size() > std::numeric_limits<uint16_t>::max()) throw std::length_error("the unit's id is too long");
    buffer.WriteInt(uid);
    buffer.WriteInt(hero_id);
    buffer.WriteInt(static_cast<int>(playerType));
    buffer.WriteString(npc_id);
    buffer.WriteByte(static_cast<uint8_t>(entity_type));
    buffer.WriteInt(level);
    buffer.WriteInt(jinjie);
    buffer.WriteInt(juexing);
    buffer.WriteFloat(hp);
    buffer.WriteFloat(mp);
    buffer.WriteInt(static_cast<int>(ai_type));
    buffer.WriteInt(pos);
    buffer.WriteInt(exp);
    buffer.WriteInt(queueIndex);
    buffer.WriteInt(skin);
}

// Fields are assigned as they are read, so a throw part way leaves a mix of new and old values.
// divineRefineLevel keeps whatever it had.
void EntityVo::ReadFromBuffer(SByteBuffer& buffer) {
    uid = buffer.ReadInt();
    hero_id = buffer.ReadInt();
    playerType = static_cast<PlayerType>(buffer.ReadInt());
    npc_id = buffer.ReadString();
    entity_type = static_cast<EntityType>(buffer.ReadByte());
    level = buffer.ReadInt();
    jinjie = buffer.ReadInt();
    juexing = buffer.ReadInt();
    hp = buffer.ReadFloat();
    mp = buffer.ReadFloat();
    ai_type = static_cast<CharacterAIType>(buffer.ReadInt());
    pos = buffer.ReadInt();
    exp = buffer.ReadInt();
    queueIndex = buffer.ReadInt();
    skin = buffer.ReadInt();
}

std::optional<EntityVo> EntityVoHelper::GetEntityVo(std::string_view cell, EntityType type, TeamType team,
                                                    const ModelIdModifier& modelIdModifier) {
    if (cell.empty() || cell == "[]") return std::nullopt;
    const bool isHero = type == EntityType::Hero;
    const auto parts = StringUtils::GetStringValue(cell, '|').value_or(std::vector<std::string>());
    // For a non-hero, "m1|2|7" gives the id "m1", the AI type 2 and the position 7. As a hero the
    // same cell is turned down, because four numbers must follow the id.
    const auto numbers = NumbersAfterId(parts, isHero ? 4 : 2);
    if (!numbers) {
        ClientLogger::Error("\"{}\" does not describe a unit", cell);
        return std::nullopt;
    }

    // Whatever the cell does not give keeps its default, such as hp and mp at 0.
    EntityVo unit;
    unit.entity_type = type;
    unit.npc_id = parts[0];
    unit.ai_type = static_cast<CharacterAIType>((*numbers)[0]);
    if (isHero) {
        unit.level = (*numbers)[1];
        unit.jinjie = (*numbers)[2];
        unit.juexing = (*numbers)[3];
    } else {
        unit.pos = (*numbers)[1];
        // Heroes keep the id from the cell. An empty std::function tests false, so without a
        // modifier the id stays as well.
        if (modelIdModifier) unit.npc_id = modelIdModifier(parts[0], type, team);
    }
    return unit;
}

}  // namespace vuror
