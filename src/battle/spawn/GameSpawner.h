#pragma once
// The spawner of ordinary battles. It starts the own team and from then on lives on the battle's messages: it brings
// the enemy wave after wave and round after round, fires a boss's events, decides who has won and tells the scripts.

#include <set>

#include "battle/spawn/BaseSpawner.h"
#include "core/message/MobaMessage.h"

namespace vuror {

class GameSpawner : public BaseSpawner {
public:
    Routine PreLoad_Coroutine() override;
    /// Keeps the victory check going while the battle plays, and stops the spawning when it is over.
    void UpdateSpawn() override;
    virtual void RegisterMsgHandler() { SetListening(true); }
    virtual void UnRegisterMsgHandler() { SetListening(false); }
    /// For the teardown: nothing that this spawner has begun or was waiting for happens any more.
    void Abandon();

    void AddHalo(Handle<SceneObject> halo) { haloList.push_back(halo); }
    int GetCurrentWave() const { return CurrentWave(); }
    /// Drops an HP ball beside the unit, unless the battle is against another player.
    void Create_Sp_Mp_Boll(UnitHandle enti);

    // Rounds.

    /// Goes on to the next round, through a reload of the scene when a group of rounds is complete.
    void ContinueCombat();
    /// Brings this round's fallen heroes back where they fell.
    void ResetHeroes();
    // These two put a side back where it was spawned.
    static void HeroResetPos();
    static void UpdateResetMonster();
    /// Spawns the current hero of a one-by-one battle, and starts the victory check anew.
    void UpdateHero();
    static void DelaySpawnRound();

    // The result.

    /// Finishes the battle or round once it is decided. True while it is still open.
    bool CheckVictory();
    static int CalculateStar();

    // Formation.

    /// Seats the live heroes round the one whose role is `Center`.
    static void ResetSeat(const UnitListRef& heros);
    static void AssignSeat(UnitHandle player, const UnitList& melees, const UnitList& strongs,
                           const UnitList& longDistancesFS, const UnitList& longDistancesFZ);
    /// Gives the own team's followers these roles, and seats them.
    static void ResetSeatWrapper(HeroCombatType hero1Type, HeroCombatType hero2Type, HeroCombatType hero3Type,
                                 HeroCombatType hero4Type);

protected:
    void onStartSpawn() override;
    void onStopSpawn() override;
    void onEndSpawn() override { doSpawnExit(); }
    void OnDestruction() override;

private:
    static constexpr std::string_view kVictoryCheck = "CheckVictory";

    void SetListening(bool listening);
    void Leave();
    void OnGetMsg_Battle_GameExit(const MobaMessage&) { Leave(); }

    void OnGetMsg_SpawnPlayerFinished(const MobaMessage& message);
    void OnGetMsg_SpawnOneFinished(const MobaMessage& message);
    void OnGetMsg_Battle_Spawn_Players_Finished(const MobaMessage& message);
    void OnGetMsg_Battle_Spawn_Fight_Enemies_Finished(const MobaMessage& message);
    void OnGetMsg_Entity_Host_Changed(const MobaMessage& message);
    void OnGetMsg_Battle_Add_One_Hero(const MobaMessage& message);
    void OnGetMsg_Battle_Add_One_Monster(const MobaMessage& message);

    void OnGetMsg_Battle_Spawn_OneWaveSpawned(const MobaMessage& message);
    void OnGetMsg_Entity_Death(const MobaMessage& message);
    void AnnounceWaveIfKilled();
    void OnGetMsg_Battle_Action_OneWaveKilled(const MobaMessage& message);
    void OnGetMsg_Spawn_BossSpawnMonster(const MobaMessage& message);
    void OnGetMsg_Entity_Wound(const MobaMessage& message);

    void OnGetMsg_Battle_Action_GetHpMp(const MobaMessage& message);
    void DestroyHpBalls();

    void OnGetMsg_Battle_Action_NextRound(const MobaMessage&) { ContinueCombat(); }
    void OnGetMsg_Battle_Action_RoundStart(const MobaMessage& message);
    void OnGetMsg_Battle_Action_RoundStartSpawn(const MobaMessage& message);
    void OnGetMsg_Battle_Action_NextHero(const MobaMessage& message);
    /// Of the hero that is fighting in a one-by-one battle. Null when the line-up has no more.
    static const EntityVo* CurrentHero();
    static int CurrentHeroHp();

    /// Whether the battle is won; nothing while it is open.
    std::optional<bool> Decide() const;
    bool IsPlayerDead() const;
    void doFinishLevel(bool pass);
    /// Ends the round, or asks for the end of the battle.
    void FinishLevel(bool pass);
    void BattleRoundEnd(bool pass) const;
    void FinishLevelStart() { CancelCalls(kVictoryCheck); }
    void FinishLevelEnd(bool pass);
    void OnGetMsg_Battle_Action_GameEndRealEnd(const MobaMessage& message);
    void OnGetMsg_Battle_Action_PassEnd(const MobaMessage& message);
    void OnGetMsg_Battle_Fail(const MobaMessage& message);

    bool hasLeft_ = false;
    /// The player's own setting, from the moment the enemy side was ready.
    std::optional<bool> isAutoGameBefore;
    /// The hero last spawned as the player's. Control passes to a mate as soon as it dies.
    UnitHandle spawnedPlayer_;

    /// A wave has been spawned and not killed yet.
    bool oneWaveSpawned = false;
    /// The waves, counted from 1, whose kill has been announced.
    std::set<int> waveAllDeathDict;
    /// The scene's boss events that have fired in this round, by index.
    std::set<size_t> bossWoundEventStatus;
    UnitList deadHeros;
    std::vector<Handle<SceneObject>> haloList;
    std::vector<Handle<SceneObject>> hpmpBalls;

    /// The victory check has been scheduled.
    bool isCheckVictory = false;
    bool isLevelFinished = false;
    bool isPass = false;
};

}  // namespace vuror
