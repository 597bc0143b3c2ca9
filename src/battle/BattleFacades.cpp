// An operation that needs the game manager, a spawner or a player gives nil, false or 0 without one.

#include "battle/BattleFacades.h"

#include "battle/BattleManager.h"
#include "battle/DamageManager.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/spawn/GameSpawner.h"
#include "core/log/ClientLogger.h"
#include "data/CSkill.h"
#include "data/Model_configData.h"
#include "data/SkillDataPool.h"
#include "platform/base/TypeRegistry.h"
#include "resource/AppConst.h"
#include "skill/Skill.h"
#include "skill/SkillManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Hands the scripts' description of a battle to `BattleManager`, which fills its `BattleInfo` from
// it.
struct CBattleManager {
    static void StartBattle(const ScriptTableRef& param) { BattleManager::Instance().InitBattleInfo(param); }
};

struct CLevelManager {
    static void InitBattlesConfig() { LevelManager::Instance().InitBattlesConfig(); }
};

struct CPerformManager {
    /// A copy, since the scripts may write to it.
    static std::optional<HeroPerformData> GetHeroPerform(const std::string& performId) {
        // An unknown id gives an empty result, which reaches the scripts as nil.
        const auto perform = Model_configData::GetHeroPerformDataById(performId);
        return perform ? std::optional(*perform) : std::nullopt;
    }
};

struct CTestBattleManager {
    static void SetActorState(int /*state*/, bool /*on*/) {}
};

// Guards the calls that need an object behind them. The manager, the spawner and the damage
// manager are looked up anew at each call, so nothing here holds on to one from an earlier battle.
struct CGameManager {
    // The state goes to the scripts as text, so they must compare it with a string and not with a
    // number.
    static std::string GetGameState() { return std::to_string(GameManager::GetGameState()); }
    // Without a game manager the first test fails and the second is not run, so the answer is
    // false.
    static bool IsInBattle() { return GameManager::Instance() && !GameManager::Instance()->IsNotInBattle(); }

    static void GameExit_Immediately() {
        if (const Handle<GameManager> game = GameManager::Instance()) game->GameExit_Immediately();
    }

    static void AddHalo(Handle<SceneObject> indicator) {
        if (const Handle<GameSpawner> spawner = GameManager::GetSpawner()) spawner->AddHalo(indicator);
    }

    static int GetCurrentWave() { return GameManager::GetSpawner() ? GameManager::GetSpawner()->GetCurrentWave() : 0; }
    // Without a damage manager this is an empty JSON array, and `GetSkill` below gives an empty
    // JSON object, so the scripts can parse the answer in either case.
    static std::string GetDamage() { return DamageManager::Instance() ? DamageManager::Instance()->GetDamage() : "[]"; }
    static std::string GetSkill() { return DamageManager::Instance() ? DamageManager::Instance()->GetSkill() : "{}"; }

    static int GetGroupbase() {
        // An unset value is logged as empty text, and text that does not parse as a number gives
        // 0.
        const std::string groupBase = AppConst::groupBase.value_or("");
        ClientLogger::Info("AppConst.groupBase={}", groupBase);
        return ParseInt(groupBase).value_or(0);
    }
};

// Answers questions about the current player's skills by going from the player to the skill
// manager to the skill. A link may be missing at each stage; the helpers then return null, and the
// public operations turn that into nil or 0.
struct CSkillManager {
    // Asks the map for the player at each call, so the answer follows a change of player.
    static Handle<SkillManager> PlayersSkills() {
        const UnitHandle player = MapManager::Instance().GetPlayer();
        return player ? player->skillManager() : nullptr;
    }

    static Handle<Skill> PlayersSkill(const std::string& skillId) {
        const Handle<SkillManager> skills = PlayersSkills();
        return skills ? skills->getSkillById(skillId) : nullptr;
    }

    // Nil means that there is no player or no skill manager, which is different from a list
    // without entries.
    static std::optional<std::vector<std::string>> GetPlayerInitiativeSkills() {
        if (const Handle<SkillManager> skills = PlayersSkills()) return skills->InitiativeSkills();
        return std::nullopt;
    }

    static std::optional<CSkill> GetSkillById(const std::string& skillId) {
        const Handle<Skill> skill = PlayersSkill(skillId);
        if (!skill) return std::nullopt;
        // A record put together at the moment of the call: a later change of the skill's level
        // does not show in it, and the scripts have to ask again. The last member is left at its
        // default.
        return CSkill{skill->skillMainId(), skill->skillLevel, skill->skill_icon(), skill->skillName(), {}};
    }

    /// Despite its name, the length of the three phases of a cast.
    static float GetTotalCdTime(const std::string& skillId) {
        const Handle<Skill> skill = PlayersSkill(skillId);
        // The data is looked up by the skill's key, not by the id that was passed in, so the
        // player must own the skill. Without the skill or its data the result is 0.
        const auto data = skill ? SkillDataPool::Instance().GetData(skill->skillKey()) : nullptr;
        // With phases of 0.2, 0.5 and 0.3 the result is 1.0; no cooldown enters the sum.
        return data ? data->castBefore + data->castIn + data->castEnd : 0;
    }
};

struct CMapManager {
    using Units = std::optional<UnitList>;

    // Called inside each operation and not at registration, so the map manager is not asked for
    // before a script needs it.
    static MapManager& map() { return MapManager::Instance(); }
    // The scripts get a list of their own, so adding or removing entries does not touch the map's
    // list. A null list becomes nil and not an empty one, and scripts must allow for that.
    static Units Copied(const UnitListRef& units) { return units ? Units(*units) : std::nullopt; }

    static Units GetMapEntity(int teamType, int targetTag, bool checkLive) {
        // The scripts pass plain numbers, which are converted without a range check; they have to
        // match the values of `TeamType` and `TargetTag`.
        return Copied(map().GetMapEntity(TeamType{teamType}, TargetTag{targetTag}, checkLive));
    }

    /// `source` is a template, or an object to be copied.
    static Handle<Transform> SpawnUIToObject(Handle<SceneObject> source, Handle<Transform> parent) {
        return MapManager::SpawnUI(source, parent);
    }
};

// Binds `GameManager` functions directly where they can be called as they stand, and the wrappers
// of `CGameManager` where a missing object or a conversion has to be dealt with. The script name
// `isGameAuto` belongs to `GameManager::m_GameAuto`.
void RegisterGameFacade(TypeRegistry& types) {
    types.Class<CGameManager>("ScriptFramework.CGameManager")
        .StaticMethod("StartGame", &GameManager::StartGame)
        .StaticMethod("GetGameState", &CGameManager::GetGameState)
        .StaticMethod("isPlaying", &GameManager::isPlaying)
        .StaticMethod("isPausing", &GameManager::isPausing)
        .StaticMethod("isGameOver", &GameManager::isGameOver)
        .StaticMethod("isGameStop", &GameManager::isGameStop)
        .StaticMethod("isGameExit", &GameManager::isGameExit)
        .StaticMethod("isGameNone", &GameManager::isGameNone)
        .StaticMethod("IsInBattle", &CGameManager::IsInBattle)
        .StaticMethod("isGameAuto", &GameManager::m_GameAuto)
        .StaticMethod("SetGameAuto", &GameManager::SetGameAuto)
        .StaticMethod("GameExit_Immediately", &CGameManager::GameExit_Immediately)
        .StaticMethod("AddHalo", &CGameManager::AddHalo)
        .StaticMethod("GetCurrentWave", &CGameManager::GetCurrentWave)
        .StaticMethod("GetDamage", &CGameManager::GetDamage)
        .StaticMethod("GetSkill", &CGameManager::GetSkill)
        .StaticMethod("GetGroupbase", &CGameManager::GetGroupbase)
        .VisibleToScripts();
}

void RegisterMapFacade(TypeRegistry& types) {
    using C = CMapManager;
    // `GetPlayers` is registered twice, without an argument and with a flag, and the lambdas pick
    // the C++ call for each form. Lists pass through `Copied`. The two skill operations at the end
    // are the very functions that `CSkillManager` offers, so a change to them shows under both
    // classes.
    types.Class<CMapManager>("ScriptFramework.CMapManager")
        .StaticMethod("SingletonCreate", [] { C::map().SingletonCreate(); })
        .StaticMethod("SingletonDestroy", [] { C::map().SingletonDestroy(); })
        .StaticMethod("GetPlayer", [] { return C::map().GetPlayer(); })
        .StaticMethod("GetPlayers", [] { return C::Copied(C::map().GetPlayers()); })
        .StaticMethod("GetPlayers", [](bool alive) { return C::Copied(C::map().GetPlayers(alive)); })
        .StaticMethod("GetBLPlayers", [] { return C::Copied(C::map().GetBLPlayers()); })
        .StaticMethod("GetMapEntity", &C::GetMapEntity)
        .StaticMethod("GetUnit", [](int unitId) { return C::map().GetUnit(unitId); })
        .StaticMethod("SpawnUIToObject", &C::SpawnUIToObject)
        .StaticMethod("SpawnEffect", [](const std::string& effectId) { return MapManager::SpawnEffect(effectId); })
        .StaticMethod("DespawnEffect", [](Handle<Transform> effect) { C::map().DespawnEffect(effect); })
        .StaticMethod("GetPlayerInitiativeSkills", &CSkillManager::GetPlayerInitiativeSkills)
        .StaticMethod("GetSkillById", &CSkillManager::GetSkillById)
        .VisibleToScripts();
}

}  // namespace

// Registration only stores functions under their names and starts nothing, so no battle has to
// exist yet. An operation added to one of the structs above stays out of the scripts' reach until
// it is listed here or in one of the two helpers.
void RegisterBattleFacades(TypeRegistry& types) {
    RegisterGameFacade(types);
    RegisterMapFacade(types);
    types.Class<CBattleManager>("ScriptFramework.CBattleManager")
        .StaticMethod("StartBattle", &CBattleManager::StartBattle)
        .VisibleToScripts();
    types.Class<CLevelManager>("ScriptFramework.CLevelManager")
        .StaticMethod("InitBattlesConfig", &CLevelManager::InitBattlesConfig)
        .VisibleToScripts();
    types.Class<CSkillManager>("ScriptFramework.CSkillManager")
        .StaticMethod("GetPlayerInitiativeSkills", &CSkillManager::GetPlayerInitiativeSkills)
        .StaticMethod("GetSkillById", &CSkillManager::GetSkillById)
        .StaticMethod("GetTotalCdTime", &CSkillManager::GetTotalCdTime)
        .VisibleToScripts();
    types.Class<CPerformManager>("ScriptFramework.CPerformManager")
        .StaticMethod("GetHeroPerform", &CPerformManager::GetHeroPerform)
        .VisibleToScripts();
    types.Class<CTestBattleManager>("ScriptFramework.CTestBattleManager")
        .StaticMethod("SetActorState", &CTestBattleManager::SetActorState)
        .VisibleToScripts();
}

}  // namespace vuror
