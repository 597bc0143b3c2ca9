#pragma once
// What a spawner knows of a unit before it exists. A plain record.

#include "core/TeamType.h"
#include "platform/base/Platform.h"
#include "unit/UnitEnums.h"

namespace vuror {

class SByteBuffer;

struct EntityVo {
    EntityVo() = default;
    EntityVo(EntityType type, int heroId, std::string npcId, int level, int jinjie, int juexing, int divineRefineLevel,
             CharacterAIType aiType, PlayerType playerType, int queueIndex, float hp, float mp, int pos);
    EntityVo(EntityType type, std::string npcId, int level, int jinjie, int juexing, CharacterAIType aiType,
             PlayerType playerType, int queueIndex, float hp, float mp, int pos);
    EntityVo(EntityType type, int heroId, std::string npcId, int pos, int divineRefineLevel, CharacterAIType aiType,
             PlayerType playerType, int queueIndex);
    EntityVo(EntityType type, std::string npcId, int pos, CharacterAIType aiType, PlayerType playerType,
             int queueIndex);

    /// 55 bytes and the id's. An id of more than 65,535 bytes throws, with nothing written.
    void WriteBuffer(SByteBuffer& buffer) const;
    /// Throws `EndOfStreamError` for a record that is cut short.
    void ReadFromBuffer(SByteBuffer& buffer);

    bool operator==(const EntityVo&) const = default;

    int uid = 0;
    int hero_id = 0;
    PlayerType playerType = PlayerType::Me;
    std::string npc_id;
    EntityType entity_type = EntityType::None;
    int level = 0;
    int juexing = 0;
    int jinjie = 0;
    float hp = 0;
    float mp = 0;
    CharacterAIType ai_type = CharacterAIType::None;
    /// A seat or a map point.
    int pos = 0;
    int exp = 0;
    int skin = 0;
    int queueIndex = 0;
    /// Not written to buffers.
    int divineRefineLevel = 0;
};

class EntityVoHelper {
public:
    using ModelIdModifier = std::function<std::string(const std::string& npcId, EntityType, TeamType)>;

    /// From "id|ai|level|jinjie|juexing" for a hero, and "id|ai|position" for any other unit. Nothing for an empty
    /// cell; nothing and an error line for a malformed one.
    static std::optional<EntityVo> GetEntityVo(std::string_view cell, EntityType type, TeamType team,
                                               const ModelIdModifier& modelIdModifier = {});
};

}  // namespace vuror
