/*
 * Answers questions about heroes, monsters, roles and battle rounds by combining table rows,
 * script calls and the line-up of the running battle. A script call first sorts an id into monster
 * or hero, and the matching record gives the answer. Levels are found by walking the experience
 * rows upwards. The battle's line-up comes from a function set at run time, and counts as empty
 * until one is set.
 */
#include "data/DataTools.h"

#include "app/view/CViewHelper.h"
#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/Model_configData.h"
#include "data/MonsterMainData.h"
#include "data/RowReader.h"
#include "data/SkillMainData.h"
#include "scripting/ScriptFacades.h"

namespace vuror {
namespace {

constexpr int kHighestLevel = 100;
constexpr int kHighestPinzhi = 5;
constexpr int kNoHero = -1;

HeroDataTool::LineUpSource lineUpSource = nullptr;
const ResetWithProcess kReset{TimeDataTool::CombatTime};

std::vector<HeroDataTool::LineUpHero> LineUp(bool enemy) {
    return lineUpSource ? lineUpSource(enemy) : std::vector<HeroDataTool::LineUpHero>();
}

// Monster records convert to the hero type, so the getters that go through here need no branch of
// their own.
std::shared_ptr<const HeroMainData> RecordOf(std::string_view id) {
    if (HeroDataTool::CheckMonster(id)) return Model_configData::GetMonsterDataById(id);
    return Model_configData::GetHeroDataById(id);
}

int ExperienceCell(std::string_view table, int level, std::string_view cell) {
    // Levels above 100 read the row of level 100; low levels are not clamped.
    return RowReader::Find(table, std::to_string(std::min(level, kHighestLevel))).Get<int>(cell);
}

/// The highest level whose requirement has been reached. No experience at all counts as level 1.
template <class Need>
int LevelFromExperience(int64_t experience, Need need) {
    if (experience == 0) return 1;
    // Settles the top level first, since the loop only finds a level by the need of the one above
    // it and so ends at 99.
    if (experience >= need(kHighestLevel)) return kHighestLevel;
    // With needs of 0, 100 and 250 for levels 1 to 3, an experience of 120 passes 100 and stops
    // below 250, which gives level 2.
    for (int level = 1, reached = 0; level <= kHighestLevel; ++level) {
        const int next = need(level);
        if (experience >= reached && experience < next) return level - 1;
        // Keeps the need just read as the next lower bound, which saves reading its row twice.
        reached = next;
    }
    // A negative experience ends up here.
    return 1;
}

}  // namespace

void HeroDataTool::SetLineUpSource(LineUpSource source) {
    lineUpSource = source;
}

bool HeroDataTool::CheckMonster(std::string_view id) {
    // Asks the scripts at each call, so a getter that takes a hero or monster id costs at least
    // one call into them.
    return Util::LuaBool(FirstResult(Util::CallMethod("HeroDataTool", "CheckMonster", {id})));
}

std::string HeroDataTool::GetSkill_id(std::string_view id) {
    return RecordOf(id)->skill_id;
}

int HeroDataTool::GetPinzhi(std::string_view id) {
    return RecordOf(id)->pinzhi;
}

float HeroDataTool::GetHateFactor(std::string_view id) {
    return RecordOf(id)->hate_factor;
}

int HeroDataTool::GetHatePoint(std::string_view id) {
    return RecordOf(id)->hate_point;
}

int HeroDataTool::GetHeroJobs(std::string_view id) {
    return RecordOf(id)->job;
}

std::string HeroDataTool::GetModelId(std::string_view id) {
    // A model "wolf" gives "wolf_monster" here and "wolf_actor" for a hero.
    if (CheckMonster(id)) return Model_configData::GetMonsterDataById(id)->model_name + "_monster";
    return Model_configData::GetHeroDataById(id)->model_name + "_actor";
}

Vec3 HeroDataTool::GetScale(std::string_view id) {
    if (CheckMonster(id)) return Vec3(Model_configData::GetMonsterDataById(id)->scale);
    return Vec3(Model_configData::GetHeroDataById(id)->scale);
}

SkillTrigger HeroDataTool::GetEffect_pos_type(std::string_view skillId) {
    return SkillUtility::GetSkillTrigger(skillId);
}

int HeroDataTool::GetHeroLevelNeedExp(int level, int pinzhi) {
    if (pinzhi < 1 || pinzhi > kHighestPinzhi) return 0;
    // Quality 3 reads the cell "count_3".
    return ExperienceCell("SysHeroExpVo", level, fmt::format("count_{}", pinzhi));
}

int HeroDataTool::GetHeroLevel(int64_t experience, int pinzhi) {
    return LevelFromExperience(experience, [pinzhi](int level) { return GetHeroLevelNeedExp(level, pinzhi); });
}

std::vector<std::string> HeroDataTool::GetHeroList() {
    const RowReader role("ModelTools", "Get_roleData_X", LuaModelTools::Get_roleData_X());
    const IdList order = StringUtils::GetStringSubVo(role.Get<std::string>("skill_order"));

    std::vector<std::string> npcIds;
    for (const std::string& element : Each(order)) {
        const std::optional<int> teamIndex = ParseInt(element);
        // A bad element is logged and skipped; an index without a hero is skipped silently.
        if (!teamIndex) {
            role.Complain("skill_order", fmt::format("\"{}\" is no team index", element));
        } else if (const ScriptTableRef hero = LuaModelTools::Get_heroData_ByTeamIndex(*teamIndex)) {
            npcIds.push_back(Util::LuaString(hero->Get("configid")));
        }
    }
    // The order's own validity decides, not the result: a valid order whose heroes are all absent
    // gives an empty list and does not fall back to the battle's line-up.
    if (StringUtils::CheckValid(order)) return npcIds;

    for (const LineUpHero& hero : LineUp(false)) {
        // Places without a hero carry the id -1.
        if (hero.heroId != kNoHero) npcIds.push_back(hero.npcId);
    }
    return npcIds;
}

std::vector<std::string> HeroDataTool::UpdataMainSkill(std::string_view playerNpcId, int type) {
    std::vector<std::string> candidates;
    if (type == 0) {
        candidates = GetHeroList();
    } else {
        // Any `type` but 0 means the enemy side.
        for (const LineUpHero& hero : LineUp(true)) candidates.push_back(hero.npcId);
    }

    std::vector<std::string> skills;
    for (const std::string& npcId : candidates) {
        // The player leaves no gap: a line-up of a, the player and b gives the skills of a and b,
        // at positions 0 and 1.
        if (npcId == playerNpcId) continue;
        const IdList own = StringUtils::GetStringValue(GetSkill_id(npcId));
        skills.push_back(StringUtils::CheckValid(own) ? own->front() : "");
    }
    return skills;
}

int RoleDataTool::GetMaxExp(int level) {
    return ExperienceCell("SysSummonersLevelVo", level, "experience_count");
}

int RoleDataTool::GetLevel(int64_t experience) {
    return LevelFromExperience(experience, &GetMaxExp);
}

ScriptTableRef BattleSceneDataTool::GetMonsterPack(std::string_view sceneId, int roundIndex) {
    const RowReader scene = RowReader::Find("SysBattleSceneVo", sceneId);
    // Tested as text before it is used as a number below; a scene without a valid round id gives
    // null here.
    if (!StringUtils::CheckValid(scene.Get<std::string>("battle_round_id"))) return nullptr;

    // A count below 2 sets no bound.
    const int roundCount = scene.Get<int>("battle_round_count");
    // Rounds count from 0, so a count of 3 allows the indexes 0 to 2.
    if (roundCount >= 2 && roundIndex >= roundCount) {
        ClientLogger::Error("battle_scene表battle_round_id字段代表的怪物组数量不足 id: {}", sceneId);
        return nullptr;
    }

    // The rounds of a scene have consecutive ids: 5001 with index 2 gives "5003". The sum is made
    // in 64 bits, so it cannot overflow an int.
    const std::string roundId = std::to_string(int64_t{scene.Get<int>("battle_round_id")} + roundIndex);
    ScriptTableRef round = Model_configData::Get_BattleRound_ById(roundId);
    if (!round) {
        const std::string problem = "battle_round表里没有这个id: " + roundId;
        // A missing row is shown in a view as well as logged, unlike an index past the count; null
        // is still returned.
        ClientLogger::Error(problem);
        CViewHelper::OpenInfoView(problem, "确定");
    }
    return round;
}

ScriptTableRef BattleSceneDataTool::GetSceneWaveInfo(std::string_view sceneId, int roundIndex) {
    return FirstResult(Util::CallMethod("BattleSceneDataTool", "GetSceneWaveInfo", {sceneId, roundIndex})).table();
}

}  // namespace vuror
