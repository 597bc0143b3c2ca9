#pragma once
// Queries over hero, role and battle-scene rows. They read the scripts' tables at every call. Two of them share their
// names with script modules, so none is bound into the scripts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/RuleEnums.h"
#include "platform/base/Value.h"

namespace vuror {

class HeroDataTool {
public:
    struct LineUpHero {
        int heroId;
        std::string npcId;
    };
    /// Gives the battle's own or enemy heroes. The battle sets it once for the process.
    using LineUpSource = std::vector<LineUpHero> (*)(bool enemy);
    static void SetLineUpSource(LineUpSource source);

    static bool CheckMonster(std::string_view id);

    // Each reads the monster record when `CheckMonster` holds, and the hero record otherwise.
    static std::string GetSkill_id(std::string_view id);
    static int GetPinzhi(std::string_view id);
    static float GetHateFactor(std::string_view id);
    static int GetHatePoint(std::string_view id);
    static int GetHeroJobs(std::string_view id);
    static std::string GetModelId(std::string_view id);
    static Vec3 GetScale(std::string_view id);

    /// Despite its name, the skill's trigger.
    static SkillTrigger GetEffect_pos_type(std::string_view skillId);

    /// The total experience that a level needs. It is 0 for a quality outside 1 to 5.
    static int GetHeroLevelNeedExp(int level, int pinzhi);
    static int GetHeroLevel(int64_t experience, int pinzhi);

    /// The npc ids of the player's line-up: in the role's "skill_order", or else in the battle's.
    static std::vector<std::string> GetHeroList();
    /// The first skill of each hero on the player's side but the player; `type` 0 is the own side. A hero without
    /// skills gives the empty text, so that the others keep their positions.
    static std::vector<std::string> UpdataMainSkill(std::string_view playerNpcId, int type);
};

class RoleDataTool {
public:
    /// The total experience that a level needs.
    static int GetMaxExp(int level);
    static int GetLevel(int64_t experience);
};

class BattleSceneDataTool {
public:
    /// The battle-round row of that round, counted from 0; null when there is none.
    static ScriptTableRef GetMonsterPack(std::string_view sceneId, int roundIndex);
    static ScriptTableRef GetSceneWaveInfo(std::string_view sceneId, int roundIndex);
};

class TimeDataTool {
public:
    /// Seconds of the battle so far, as of the last victory check.
    static inline int CombatTime = 0;

    static int CombatLeftTime(int timeLimit) { return timeLimit - CombatTime; }
};

}  // namespace vuror
