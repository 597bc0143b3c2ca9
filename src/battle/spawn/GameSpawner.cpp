// The spawner's life, its answers to the battle's messages, and the rounds.

#include "battle/spawn/GameSpawner.h"

#include "battle/BattleManager.h"
#include "battle/GameManager.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "core/util/Numbers.h"
#include "core/util/StringUtils.h"
#include "data/RowReader.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/base/ValueConversion.h"
#include "resource/ResourceManager.h"
#include "scripting/ScriptFacades.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"
#include "unit/TagManager.h"

namespace vuror {
namespace {

using Msg = BattleMessageType;

// Seconds between the start of a round and its spawn, when no round banner is shown.
constexpr float kRoundSpawnDelay = 1.5f;
// The spawn point number passed for each hero that is added during the battle.
constexpr int kAddedHeroPoint = 5;
// Offsets from the unit at which an HP ball may appear, all slightly above its position.
constexpr Vec3 spmppoint[] = {{-0.7f, 0.3f, -0.7f}, {0.7f, 0.3f, 0.7f}, {0, 0.3f, 0.7f}};

/// What a boss does once its health has fallen below a ratio; written "type#ratio#parameter".
struct BossEvent {
    // The numbers are those written in the scene table, so they must not be renumbered.
    enum class Type { CastSkill = 2, ShowDialog = 3 };

    // "2#0.5#1001" becomes CastSkill at half health with the parameter "1001". Fewer than three
    // parts, or a type or ratio that is no number, give nothing; further parts are ignored.
    static std::optional<BossEvent> Parse(std::string_view entry) {
        const IdList parts = StringUtils::GetStringValue(entry, '#');
        if (!parts || parts->size() < 3) return std::nullopt;
        const std::optional<int> type = ParseInt((*parts)[0]);
        const std::optional<float> ratio = ParseFloat((*parts)[1]);
        if (!type || !ratio) return std::nullopt;
        return BossEvent{Type{*type}, *ratio, (*parts)[2]};
    }

    // A type number other than 2 and 3 passes Parse but has no effect here.
    void Fire(Entity& boss) const {
        if (type == Type::ShowDialog) BattleMessageManager::SendMsg(Msg::Battle_Dialog_Wound, parameter);
        if (type != Type::CastSkill) return;
        // The running action is broken off first, so that the boss is free for the skill it is
        // made to cast.
        boss.InterruptAction(SkillInterruptType::Force);
        boss.Conjure_Force(parameter, nullptr);
    }

    Type type;
    float ratio;
    std::string parameter;
};

MapManager& map() {
    return MapManager::Instance();
}

// Null when the message carries no object or one that is not an Entity, so callers must check.
UnitHandle UnitIn(const MobaMessage& message) {
    return dynamic_cast<Entity*>(message.Param().object());
}

/// A number in the JSON text that the message carries; 0 when there is none.
double NumberIn(const MobaMessage& message, std::string_view member) {
    if (!message.Param().isText()) return 0;
    return NumberOf(TryParseJson(message.Param().text()).value_or(Value())[member]).value_or(0);
}

void LockControls(Entity& unit, bool locked) {
    unit.SetLockCharaControl(locked);
    unit.SetLockInputState(locked);
}

/// It belongs to no spawner: the one that asked for the reload is replaced, perhaps before this is called.
void OnGetMsg_Battle_LoadScene_EndStart(const MobaMessage&) {
    // Takes itself off first, so one reload starts one round and later scene loads are ignored.
    GameMessageManager::RemoveListener(GameMessageType::LoadScene_End, &OnGetMsg_Battle_LoadScene_EndStart);
    BattleMessageManager::SendMsg(Msg::Battle_Action_RoundStart);
}

}  // namespace

// ---- Life ----

Routine GameSpawner::PreLoad_Coroutine() {
    // The spawner must exist before anything is loaded. The loads then run one after another, and
    // the end message goes out after the last of them.
    CreateSpawner();
    co_await doPreLoadHeros(TeamType::LM, 1);
    co_await doPreLoadHeros(TeamType::BL, 1);
    co_await doPreLoadMonster(TeamType::BL);
    co_await NextFrame{};
    doPreLoadResources();
    ClientLogger::Info("====> PreLoad OK!");
    const Value sceneName = FirstResult(Util::CallMethod("ZelvoSceneManager", "GetSceneName"));
    BattleMessageManager::SendMsg(Msg::Battle_Preload_End, Util::LuaString(sceneName));
}

void GameSpawner::onStartSpawn() {
    isLevelFinished = false;
    isCheckVictory = false;
    // Listening begins before anything is spawned, so that the messages sent by the first arrivals
    // are not missed.
    RegisterMsgHandler();
    doSpawnStart();
    bossWoundEventStatus.clear();
    deadHeros.clear();
    doSpawnLMHeros();
}

void GameSpawner::onStopSpawn() {
    // A victory check still waiting must not run on a battle that has stopped.
    CancelCalls(kVictoryCheck);
    doSpawnEnd();
    haloList.clear();
}

void GameSpawner::OnDestruction() {
    // Leaves before the base class ends the spawning, so the spawner no longer hears messages
    // while its stop and end hooks run.
    Leave();
    BaseSpawner::OnDestruction();
}

void GameSpawner::Leave() {
    // Both Abandon and the destruction come through here; the second call must not restore the
    // auto setting again.
    if (std::exchange(hasLeft_, true)) return;
    UnRegisterMsgHandler();
    // Only once it has been taken: leaving before the enemy was ready must not overwrite the player's setting.
    if (battleInfo().isPVP && isAutoGameBefore) GameManager::SetGameAuto(*isAutoGameBefore);
    stopSpawnMonsters();
}

// Besides leaving, drops each delayed call, since none of them may fire once the battle has been
// given up. Stopping and ending are left to the destruction.
void GameSpawner::Abandon() {
    Leave();
    CancelAllCalls();
    doSpawnExit();
}

// One table serves both directions, so a handler added here is removed again as well. Removal
// passes the same pair of object and method as the registration did.
void GameSpawner::SetListening(bool listening) {
    static constexpr std::pair<int, void (GameSpawner::*)(const MobaMessage&)> kHandlers[] = {
        {Msg::Battle_Action_GameEnd, &GameSpawner::OnGetMsg_Battle_Action_GameEndRealEnd},
        {Msg::Battle_Action_PassEnd, &GameSpawner::OnGetMsg_Battle_Action_PassEnd},
        {Msg::Battle_Control_GameExit, &GameSpawner::OnGetMsg_Battle_GameExit},
        {Msg::Battle_Control_GameRestart, &GameSpawner::OnGetMsg_Battle_GameExit},
        {Msg::Battle_Action_AttractHpMp, &GameSpawner::OnGetMsg_Battle_Action_GetHpMp},
        {Msg::Battle_Spawn_Player_Finished, &GameSpawner::OnGetMsg_SpawnPlayerFinished},
        {Msg::Battle_Spawn_One_Finished, &GameSpawner::OnGetMsg_SpawnOneFinished},
        {Msg::Battle_Spawn_Players_Finished, &GameSpawner::OnGetMsg_Battle_Spawn_Players_Finished},
        {Msg::Battle_Spawn_OneWaveSpawned, &GameSpawner::OnGetMsg_Battle_Spawn_OneWaveSpawned},
        {Msg::Battle_Action_OneWaveKilled, &GameSpawner::OnGetMsg_Battle_Action_OneWaveKilled},
        {Msg::Battle_Spawn_BossSpawnMonster, &GameSpawner::OnGetMsg_Spawn_BossSpawnMonster},
        {EntityMessageType::Entity_Death, &GameSpawner::OnGetMsg_Entity_Death},
        {EntityMessageType::Entity_Wound, &GameSpawner::OnGetMsg_Entity_Wound},
        {Msg::Battle_Action_RoundStart, &GameSpawner::OnGetMsg_Battle_Action_RoundStart},
        {Msg::Battle_Action_NextRound, &GameSpawner::OnGetMsg_Battle_Action_NextRound},
        {Msg::Battle_Action_NextHero, &GameSpawner::OnGetMsg_Battle_Action_NextHero},
        {Msg::Battle_Action_RoundStartSpawn, &GameSpawner::OnGetMsg_Battle_Action_RoundStartSpawn},
        {EntityMessageType::Entity_Host_Changed, &GameSpawner::OnGetMsg_Entity_Host_Changed},
        {Msg::Battle_Spawn_Fight_Enemies_Finished, &GameSpawner::OnGetMsg_Battle_Spawn_Fight_Enemies_Finished},
        {Msg::Battle_Add_One_Hero, &GameSpawner::OnGetMsg_Battle_Add_One_Hero},
        {Msg::Battle_Add_One_Monster, &GameSpawner::OnGetMsg_Battle_Add_One_Monster},
        {Msg::Battle_Fail, &GameSpawner::OnGetMsg_Battle_Fail},
    };
    for (const auto& [id, handler] : kHandlers) {
        if (listening) {
            MessageFacade::AddListener(id, {this, handler});
        } else {
            MessageFacade::RemoveListener(id, {this, handler});
        }
    }
}

// ---- Units arriving ----

void GameSpawner::OnGetMsg_SpawnPlayerFinished(const MobaMessage& message) {
    const UnitHandle player = UnitIn(message);
    // Only a player on the LM side becomes the controlled one.
    if (!player || !player->isLM()) return;
    spawnedPlayer_ = player;
    PlayerControlMgr::Instance().ChangePlayer(player, false);
    player->SetLockInputState(false);
}

void GameSpawner::OnGetMsg_SpawnOneFinished(const MobaMessage& message) {
    const UnitHandle unit = UnitIn(message);
    if (!unit) return;

    if (unit->isBL() && !GlobalSettings::useShadow()) {
        // The unit owns its foot effect; one left unowned would stay under it through its death and its next life.
        Destroy(unit->footEffect);
        unit->footEffect = Instantiate(ResourceManager::LoadObject("hero_halo"), unit->transform());
        if (unit->footEffect) unit->footEffect->transform().SetLocalPosition(kUp * GlobalSettings::sceneGroundHeight());
    }
    // During a cut scene a new unit neither acts nor is visible.
    if (GameManager::GetGameState() == GameState::Game_CutScene) {
        unit->EnableAction(false);
        unit->EnableAllRenders(false);
    }
    // A boss battle may carry over the boss's remaining HP from the scripts. Without such a value
    // the boss keeps the HP it was spawned with.
    if (unit->isBoss() && battleInfo().isBoss) {
        const Value hp = Value(LuaModelTools::Get_bossData_X())["bosshp"];
        if (!hp.isNull()) unit->SetHp(static_cast<float>(Util::LuaInt(hp)));
    }
}

void GameSpawner::OnGetMsg_Battle_Spawn_Players_Finished(const MobaMessage&) {
    const UnitListRef team = map().GetPlayers();
    if (!team) return;
    ResetSeat(team);

    // A copy, because the messages sent in the loop may lead to changes in the registry's own
    // list.
    const UnitList heroes = *team;
    for (UnitHandle hero : heroes) {
        if (!hero) continue;
        // The first hero leads and stays where it is; the others are placed around it, if it has a
        // seat for them.
        const std::optional<Vec3> seat =
            hero == heroes.front() ? std::nullopt : hero->GetHosterQueuePoint(heroes.front());
        if (seat) hero->transform().SetPosition(*seat);
        EntityMessageManager::SendMsg(EntityMessageType::Entity_AddStepBackCheck, hero->unique_id);
    }
    stopSpawnLMHeros();
    // Only the first hero brings the enemies. A hero that follows one who fell has a higher index
    // and meets those already on the map.
    if (battleInfo().firstSpawnType == FirstSpawnType::COMMON && battleInfo().heroIndex == 0) doSpawnEnemies(false);
}

void GameSpawner::OnGetMsg_Battle_Spawn_Fight_Enemies_Finished(const MobaMessage&) {
    const bool isOnlyAuto = battleInfo().isOnlyAuto;
    // In a later round of a battle that plays itself, the stored setting is the one forced below.
    if (!(isOnlyAuto && isAutoGameBefore)) isAutoGameBefore = GameManager::m_GameAuto();
    const UnitHandle player = map().GetPlayer();
    // Locks the player in a battle that plays itself, and releases the lock in one that does not.
    if (player) LockControls(*player, isOnlyAuto);
    if (isOnlyAuto) GameManager::SetGameAuto(true);

    const UnitListRef enemies = map().GetBLPlayers();
    if (!BattleManager::IsTargetRobot()) ResetSeat(enemies);
    if (player) player->SortPlayerSkills();
    for (UnitHandle enemy : CopyOf(enemies)) {
        if (enemy) LockControls(*enemy, true);
    }
}

void GameSpawner::OnGetMsg_Entity_Host_Changed(const MobaMessage&) {
    ResetSeat(map().GetPlayers());
}

void GameSpawner::OnGetMsg_Battle_Add_One_Hero(const MobaMessage& message) {
    if (!message.Param().isText()) return;
    const EntityVo record(EntityType::Hero, message.Param().text(), 0, CharacterAIType::AI_Hero, PlayerType::Me, 0);
    const UnitHandle hero = doSpawnInstance(record, TagManager::TAG_HERO, TeamType::LM, kAddedHeroPoint);
    // An added hero is pooled at its death instead of parked, so ResetHeroes does not bring it
    // back.
    if (hero) hero->NeedRecycle = false;
}

void GameSpawner::OnGetMsg_Battle_Add_One_Monster(const MobaMessage& message) {
    if (!message.Param().isText()) return;
    // The next number after the bosses and monsters now on the map: one boss and two monsters make
    // 4.
    int point = 1;
    for (TargetTag kind : {TargetTag::Boss, TargetTag::Monster}) {
        if (const UnitListRef units = map().GetMapEntity(TeamType::BL, kind)) point += static_cast<int>(units->size());
    }
    const EntityVo record(EntityType::Monster, message.Param().text(), point, CharacterAIType::AI_Monster,
                          PlayerType::Me, 0);
    doSpawnInstance(record, TagManager::TAG_MONSTER, TeamType::BL, 0);
}

// ---- Waves and bosses ----

void GameSpawner::OnGetMsg_Battle_Spawn_OneWaveSpawned(const MobaMessage& message) {
    const WaveInfo wave = WaveInfo::FromJson(message.Param());
    oneWaveSpawned = true;
    // Wave indexes start at 0 but the marks at 1, so index 0 clears mark 1. Without this, a wave
    // number that comes again in a later round could not be announced as killed.
    waveAllDeathDict.erase(wave.index + 1);
    // Against a robot the first wave stands for the enemy team, so the message that its fighters
    // are ready is sent from here.
    if (wave.index == 0 && battleInfo().isPVP && BattleManager::IsTargetRobot()) {
        BattleMessageManager::SendMsg(Msg::Battle_Spawn_Fight_Enemies_Finished);
    }
    // It may have died while it was still coming. An empty wave on a timer is a pause, and is not cut short.
    if (wave.count > 0 || battleInfo().spawnType == SpawnType::PVE) AnnounceWaveIfKilled();
}

void GameSpawner::OnGetMsg_Entity_Death(const MobaMessage& message) {
    const UnitHandle unit = map().GetUnit(message.UnitID());
    if (!unit) return;
    // Each enemy death may be the last of its wave.
    if (unit->isBL()) AnnounceWaveIfKilled();
    // Remembered in the order of death for ResetHeroes.
    if (unit->isLM()) deadHeros.push_back(unit);
}

void GameSpawner::AnnounceWaveIfKilled() {
    // The order matters: the wave is marked only when it has fully arrived and is dead, and a mark
    // that exists already stops a second announcement.
    if (!oneWaveSpawned || !CheckWaveAllDeath() || !waveAllDeathDict.insert(CurrentWave()).second) return;
    BattleMessageManager::SendMsg(Msg::Battle_Action_OneWaveKilled, CurrentWave());
}

void GameSpawner::OnGetMsg_Battle_Action_OneWaveKilled(const MobaMessage&) {
    // Lowered before the next wave is asked for, so that deaths while it is still arriving do not
    // count as the end of it.
    oneWaveSpawned = false;
    // A wave killed as the battle ends brings no more onto a finished map.
    if (!hasStopped()) doSpawnEnemies(true);
}

void GameSpawner::OnGetMsg_Spawn_BossSpawnMonster(const MobaMessage& message) {
    const auto call = message.Param().AsOr<std::shared_ptr<MonsterForBossWave>>(nullptr);
    if (call) doSpawnMonsterForBoss(call->boss, call->waveInfo);
}

void GameSpawner::OnGetMsg_Entity_Wound(const MobaMessage& message) {
    const UnitHandle boss = map().GetUnit(message.UnitID());
    if (!boss || !boss->isBLBosses()) return;
    const RowReader scene = RowReader::Find(BattleInfo::kSceneTable, battleInfo().sceneId);
    const IdList entries = StringUtils::GetWaveString(scene.Get<std::string>("boss_spawn_type"));
    // A scene without boss events ends here.
    if (!entries) return;

    // The HP is lowered already, so the last hit counts twice; the tables' ratios may be tuned to that.
    const float health = (boss->hp() + static_cast<float>(NumberIn(message, "damage"))) / boss->hp_max();
    for (size_t i = 0; i < entries->size(); ++i) {
        const std::optional<BossEvent> event = BossEvent::Parse((*entries)[i]);
        // An entry is known by its place in the list and fires once per round. With a ratio of
        // 0.4, a health of 0.35 fires it and exactly 0.4 does not. The place is marked only when
        // the threshold is passed, so a lighter wound does not use the event up. One heavy hit can
        // fire several entries.
        if (event && health < event->ratio && bossWoundEventStatus.insert(i).second) event->Fire(*boss);
    }
}

// ---- HP balls ----

void GameSpawner::Create_Sp_Mp_Boll(UnitHandle enti) {
    if (!enti || battleInfo().isPVP) return;
    const Vec3 offset = spmppoint[Random::Game().Range(0, static_cast<int>(std::size(spmppoint)))];
    const Handle<SceneObject> ball = Instantiate(ResourceManager::LoadObject("hp_ball"));
    if (!ball) return;
    ball->transform().SetPosition(enti->position() + offset);
    hpmpBalls.push_back(ball);
}

void GameSpawner::OnGetMsg_Battle_Action_GetHpMp(const MobaMessage& message) {
    // A ball that has been collected is only struck off the list, so DestroyHpBalls leaves it
    // alone.
    std::erase(hpmpBalls, message.Param().AsOr<Handle<SceneObject>>(nullptr));
}

void GameSpawner::DestroyHpBalls() {
    // The list is emptied before the balls are destroyed.
    for (Handle<SceneObject> ball : std::exchange(hpmpBalls, {})) Destroy(ball);
}

// ---- Rounds ----

const EntityVo* GameSpawner::CurrentHero() {
    // Null without a hero list or once the index has passed its end, as after the last hero. A
    // negative index turns into a huge one and is refused as well.
    const BattleInfo& info = battleInfo();
    const auto index = static_cast<size_t>(info.heroIndex);
    return info.selfHeros && index < info.selfHeros->size() ? &(*info.selfHeros)[index] : nullptr;
}

// 0 when there is no current hero or it is no longer on the map.
int GameSpawner::CurrentHeroHp() {
    const EntityVo* record = CurrentHero();
    const UnitHandle hero = record ? map().GetUnitData(record->npc_id, TeamType::LM) : nullptr;
    return hero ? ToInt(hero->hp()) : 0;
}

void GameSpawner::ContinueCombat() {
    BattleInfo& info = battleInfo();
    ++info.roundIndex;
    // With a round count of 3, reaching round 3 or 6 reloads the scene, while 4 and 5 go on in the
    // same one. A count of 1 never reloads.
    if (info.roundCount > 1 && info.roundIndex % info.roundCount == 0) {
        const EntityVo* hero = info.isOneByOne ? CurrentHero() : nullptr;
        // The HP is stored outside the spawner, because the restart replaces the spawner and the
        // units.
        if (hero) BattleManager::Instance().SetHeroHp(hero->hero_id, CurrentHeroHp());
        // Removed before it is added, so that a listener still waiting from an earlier request
        // does not start the round twice.
        GameMessageManager::RemoveListener(GameMessageType::LoadScene_End, &OnGetMsg_Battle_LoadScene_EndStart);
        GameMessageManager::AddListener(GameMessageType::LoadScene_End, &OnGetMsg_Battle_LoadScene_EndStart);
        return BattleMessageManager::SendMsg(Msg::Battle_Control_GameRestart);
    }

    BattleMessageManager::SendMsg(Msg::Battle_Action_RoundStart);
    if (info.isRecoverRoundEnd) {
        // Runs before the round's delayed spawn, which clears deadHeros; after that there would be
        // no one left to revive.
        ResetHeroes();
    } else if (info.isOneByOne) {
        HeroResetPos();
    }
}

void GameSpawner::OnGetMsg_Battle_Action_RoundStart(const MobaMessage&) {
    DestroyHpBalls();
    // After the banner, the scripts ask for the round's spawn themselves.
    if (battleInfo().isShowRound)
        return UIMessageManager::SendMsg(UIMessageType::UI_Battle_Round, battleInfo().roundIndex);
    CallAfter(kRoundSpawnDelay, &GameSpawner::DelaySpawnRound);
}

void GameSpawner::DelaySpawnRound() {
    // The same message that the scripts send after the banner, so both ways lead to the same spawn
    // handler.
    BattleMessageManager::SendMsg(Msg::Battle_Action_RoundStartSpawn);
}

void GameSpawner::OnGetMsg_Battle_Action_RoundStartSpawn(const MobaMessage&) {
    isLevelFinished = false;
    InitMonsterConfig();
    doSpawnStart();
    // The events of a boss may fire again in the new round.
    bossWoundEventStatus.clear();
    // Without recovery the dead are not revived between rounds, so the list keeps growing over the
    // battle.
    if (battleInfo().isRecoverRoundEnd) deadHeros.clear();
    doSpawnEnemies(false);
}

void GameSpawner::ResetHeroes() {
    for (UnitHandle hero : deadHeros) {
        // Added heroes and summoned units have gone back to their pools.
        if (!hero || !hero->NeedRecycle) continue;
        // Makes the place where the hero fell its spawn place, so HeroResetPos would later return
        // it there as well.
        hero->spwan_pos = hero->position();
        RespawnTarget(hero);
    }
    for (UnitHandle hero : CopyOf(map().GetPlayers())) {
        // Of the living, only a hero that leads the team gets its skills unlocked.
        if (!hero || !hero->isLive() || !LeadsTheTeam(*hero)) continue;
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Skill_LockAll, hero->unique_id, false);
    }
}

void GameSpawner::HeroResetPos() {
    for (UnitHandle hero : CopyOf(map().GetPlayers())) {
        if (!hero) continue;
        // Back to the place and direction written at the last spawn or respawn; health is not
        // touched.
        hero->transform().SetPosition(hero->spwan_pos);
        hero->transform().SetRotation(hero->spwan_rotation);
    }
}

void GameSpawner::UpdateResetMonster() {
    for (UnitHandle enemy : CopyOf(map().GetBLPlayers())) {
        // Only the position is reset; enemies keep the way they face.
        if (enemy) enemy->transform().SetPosition(enemy->spwan_pos);
    }
}

void GameSpawner::OnGetMsg_Battle_Action_NextHero(const MobaMessage&) {
    // Raised first, so that CurrentHero and the check in the players-finished handler already see
    // the next hero. That check then does not spawn the enemies again.
    ++battleInfo().heroIndex;
    UpdateHero();
    UpdateResetMonster();
}

void GameSpawner::UpdateHero() {
    doSpawnLMHeros();
    // A check that is due in this frame would find the own side empty.
    CancelCalls(kVictoryCheck);
    // The same two flags as at the start of spawning, so the battle can be decided anew with the
    // next hero.
    isLevelFinished = false;
    isCheckVictory = false;
}

}  // namespace vuror
