/*
 * Follows units through their lives: spawning, the battle's states, death, parking in the pool,
 * respawning and what their states allow them to do, and finally how scripts see them. A component
 * that logs its hooks shows which transitions ran, while listener counts show whether a unit
 * cleaned up after itself. Despawned units may hand their scene object to the next spawn, so
 * several tests tell the handle of a unit from the handle of its object. Posts are queued, which
 * is why frames run before they are counted.
 */
#include "battle/support/BattleTest.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"
#include "unit/UnitController.h"

namespace vuror {
namespace {

using UnitLifeTest = BattleTest;

struct HookTrace : UnitComponent {
    void OnStart() override { *trace += "start "; }
    void OnStop() override { *trace += "stop "; }
    void OnUpdate(float /*deltaTime*/) override { *trace += "update "; }
    void OnExit() override { *trace += "exit "; }

    // Shared with the test, so the log can still be read once the unit and this component are
    // gone.
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
};

std::shared_ptr<std::string> TraceHooks(UnitHandle unit) {
    return unit->FacadeUnitComponentManager().AddUnitComponent<HookTrace>()->trace;
}

// Takes far more life than these units have, through the usual wound path, so that the attacker is
// known to the death.
void Kill(UnitHandle unit, UnitHandle attacker) {
    unit->dataChange()->doWoundAction(-1e6f, attacker);
}

TEST_F(UnitLifeTest, TheFirstOwnHeroIsAnnouncedOnce) {
    const auto& spawns = Listen(EntityMessageType::Entity_Spawn);
    const UnitHandle hero = SpawnHero();
    RunFrames(2);
    EXPECT_EQ(hero->unique_id, 3);
    EXPECT_TRUE(hero->name().ends_with("+LM_TEAM"));
    EXPECT_EQ(hero->hp(), 1000);
    ASSERT_EQ(spawns.size(), 1u);
    // Two frames were run to show that the announcement is not repeated.
    EXPECT_EQ(spawns[0].UnitID(), 3);
}

/// The hooks that a unit says have run.
std::string Marks(const BaseEntity& unit) {
    std::string marks;
    for (const auto& [mark, name] : {std::pair{unit.isCreate, "create "},
                                     {unit.isGameStop, "stop "},
                                     {unit.isGameOver, "over "},
                                     {unit.isGameExit, "exit "},
                                     {unit.isDestroy, "destroy "}}) {
        if (mark) marks += name;
    }
    return marks;
}

TEST_F(UnitLifeTest, ItFollowsTheBattlesState) {
    const UnitHandle hero = SpawnHero();
    const auto trace = TraceHooks(hero);
    EXPECT_TRUE(hero->GetVechicle());
    struct Step {
        int state;
        const char* hooks;
        bool canMove;
        const char* marks;
    };
    // The steps build on each other, each state starting from the marks the previous one left. On
    // resuming, one update comes before the start hook.
    for (const Step& step : {Step{GameState::Game_Stop, "stop ", false, "create stop "},
                             Step{GameState::Game_Playing, "update start update ", true, "create "},
                             Step{GameState::Game_Over, "stop ", false, "create over "},
                             Step{GameState::Game_Exit, "exit ", false, "over exit destroy "}}) {
        trace->clear();
        GameManager::SetGameState(step.state);
        // Updating twice in each state shows that stop, start and exit run once, on the change,
        // and not on each update.
        hero->UnitUpdate();
        hero->UnitUpdate();
        EXPECT_EQ(*trace, step.hooks);
        EXPECT_EQ(hero->CanMove(), step.canMove) << step.hooks;
        EXPECT_EQ(Marks(*hero), step.marks) << step.hooks;
    }
    EXPECT_FALSE(hero->GetVechicle()) << "the AI lets go of its vehicle when it exits";
    // The last step left the marks of an ended life; creating the unit again must clear them all.
    hero->UnitCreate();
    EXPECT_EQ(Marks(*hero), "create ") << "a new life starts with no hook run but its creation";
}

TEST_F(UnitLifeTest, AParkedUnitExitsOnceWhenItIsDestroyed) {
    StartEmptyBattle();
    // Counted before the hero exists, so that the number at the end shows whether the hero took
    // its own listener with it.
    const int listeners = EntityMessageManager::CallbackCount(EntityMessageType::Entity_Control_Taunt);
    const UnitHandle hero = SpawnHero("knight", kZero, {.reuse = true});
    map().DespawnUnit(hero);
    // Attached only after parking, so the log holds just what the destruction causes.
    const auto trace = TraceHooks(hero);
    DestroyImmediate(hero->object());
    EXPECT_EQ(*trace, "exit ");
    EXPECT_EQ(EntityMessageManager::CallbackCount(EntityMessageType::Entity_Control_Taunt), listeners);
}

TEST_F(UnitLifeTest, AUnitThatExitsInItsUpdateIsNotStartedAgain) {
    struct ExitOnUpdate : UnitComponent {
        void OnUpdate(float /*deltaTime*/) override { self->UnitDestroy(); }
    };
    StartEmptyBattle();
    const int listeners = EntityMessageManager::CallbackCount(EntityMessageType::Entity_AddStepBackCheck);
    const UnitHandle hero = SpawnHero();
    hero->FacadeUnitComponentManager().AddUnitComponent<ExitOnUpdate>();
    // While stopped, components are not updated, so the one above ends the unit only in the first
    // update after play resumes.
    GameManager::SetGameState(GameState::Game_Stop);
    hero->UnitUpdate();
    GameManager::SetGameState(GameState::Game_Playing);
    hero->UnitUpdate();
    // Resuming starts a unit after its update. Had that still happened here, the listeners of a
    // unit already gone would have been registered again.
    EXPECT_EQ(EntityMessageManager::CallbackCount(EntityMessageType::Entity_AddStepBackCheck), listeners);
    EXPECT_FALSE(hero->CanMove());
}

TEST_F(UnitLifeTest, ARespawnedPlayerHasNewComponentsAndTouchControl) {
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player", .reuse = true});
    const Handle<UnitController> oldController = player->unitController();
    const int components = player->componentCount();
    map().DespawnUnit(player);
    // The parked unit itself comes back under its id; no other unit is made.
    ASSERT_EQ(map().RespawnUnit(player->unique_id), player);
    player->OnInit();
    EXPECT_FALSE(oldController);
    EXPECT_TRUE(player->unitController());
    // The same count as before parking, so respawning replaces the components and does not pile
    // new ones on top.
    EXPECT_EQ(player->componentCount(), components);

    player->SetPlayer(false);
    // Giving up the player's role takes two components away again.
    EXPECT_EQ(player->componentCount(), components - 2);
}

TEST_F(UnitLifeTest, AKilledEnemyNamesItsKillerAndLeavesAfterItsDeathClip) {
    const auto& deaths = Listen(EntityMessageType::Entity_Death);
    const UnitHandle hero = SpawnHero();
    const UnitHandle wolf = SpawnMonster("wolf", {5, 0, 0});
    Kill(wolf, hero);
    // A second death of a unit that is already dead must not be posted.
    wolf->TryDeath(hero);
    RunFrames(2);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].Param().object(), hero.get());
    // The body stays visible at first and goes only later, within 3 seconds.
    EXPECT_TRUE(wolf->object().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !wolf->object().activeSelf(); }, 3));

    // Held apart from the unit's handle, because the object outlives the unit and is used again by
    // the next spawn.
    const Handle<SceneObject> body = wolf->object();
    const UnitHandle next = SpawnMonster();
    EXPECT_EQ(&next->object(), body.get());
    EXPECT_FALSE(wolf) << "the old handle does not follow the object into its next life";
    EXPECT_EQ(next->hp(), 1000);
}

TEST_F(UnitLifeTest, TheFirstDespawnToFallDueWinsAndTheOtherSparesTheNextLife) {
    const UnitHandle wolf = SpawnMonster();
    const Handle<SceneObject> body = wolf->object();
    Kill(wolf, SpawnHero("knight", {5, 0, 0}));
    // Two removals are now pending, the one from the death and this one, which falls due first.
    wolf->RemoveSelf(0.1f);
    Advance(0.2f);
    ASSERT_FALSE(body->activeSelf());
    const UnitHandle next = SpawnMonster();
    // Long enough for the removal left over from the death to fall due. It must not take away the
    // new wolf that now uses the same object.
    Advance(3);
    EXPECT_EQ(&next->object(), body.get());
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(UnitLifeTest, ReturningFromThePoolAddsNoListeners) {
    const auto cycle = [&] {
        map().DespawnUnit(SpawnHero("knight", kZero, {.tag = "Player"}));
        RunFrames(2);
        int listeners = 0;
        // All ids of both message families are added up, so a listener left behind under any of
        // them raises the sum.
        for (auto family : {MessageIdsOf<EntityMessageType>(), MessageIdsOf<BattleMessageType>()}) {
            for (const MessageId& id : family) listeners += EntityMessageManager::CallbackCount(id.value);
        }
        return listeners;
    };
    // The first round is the yardstick; two more rounds must end with the same number of
    // listeners.
    const int afterFirst = cycle();
    cycle();
    EXPECT_EQ(cycle(), afterFirst);
}

TEST_F(UnitLifeTest, WhoDies) {
    const auto dies = [&](UnitHandle unit, float hp, UnitHandle attacker = nullptr) {
        unit->SetHp(hp);
        unit->TryDeath(attacker);
        return !unit->isLive();
    };
    EXPECT_FALSE(dies(SpawnHero(), 0.01f));
    // Comparisons with NaN come out false, so a check for life at or below zero would keep this
    // unit alive for good.
    EXPECT_TRUE(dies(SpawnHero(), NAN));

    const UnitHandle replayed = SpawnMonster();
    replayed->SetUnitControlType(UnitControlType::Replay);
    const UnitHandle hero = SpawnHero();
    hero->SetUnitControlType(UnitControlType::PvpMyControl);
    // A replayed attacker cannot kill a hero under this kind of control, even at zero life. The
    // same hero dies of the same attacker once it is set free.
    EXPECT_FALSE(dies(hero, 0, replayed));
    hero->SetUnitControlType(UnitControlType::Free);
    EXPECT_TRUE(dies(hero, 0, replayed));

    Do("IsGuiding = true");
    // During guiding heroes are kept from dying, but monsters are not.
    EXPECT_FALSE(dies(SpawnHero(), 0));
    EXPECT_TRUE(dies(SpawnMonster(), 0));
}

TEST_F(UnitLifeTest, ARebirthLeavesThePlayerDeadUntilItIsRevived) {
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player"});
    // Sends off what the spawn posted, so the counts below start with the death.
    RunFrames();
    const auto& deaths = Listen(EntityMessageType::Entity_Death);
    const auto& rebirths = Listen(EntityMessageType::Entity_Rebirth);
    const auto& joystick = Listen(UIMessageType::UI_Update_Joystick);
    player->CanReBirth = true;
    player->SetHp(0);
    player->TryDeath(nullptr);
    // An ordinary dead unit would be gone within this time, but a player that can be reborn stays
    // in the scene.
    Advance(3);
    EXPECT_EQ(deaths.size(), 0u);
    EXPECT_EQ(rebirths.size(), 1u);
    ASSERT_EQ(joystick.size(), 1u);
    EXPECT_EQ(joystick[0].Param(), Value(false));
    EXPECT_FALSE(player->isLive());
    EXPECT_TRUE(player->object().activeSelf());

    player->SetLive(true);
    // Reviving a dead unit fills its life; the same call on a living one leaves its 50 points
    // alone.
    EXPECT_EQ(player->hp(), 1000);
    player->SetHp(50);
    player->SetLive(true);
    EXPECT_EQ(player->hp(), 50);
}

TEST_F(UnitLifeTest, StatesAndLocksTakeAwayAbilities) {
    const UnitHandle unit = SpawnHero();
    // One letter for each thing the unit can do: move, attack, use skills, be targeted. A missing
    // letter means the ability is taken away.
    const auto abilities = [&] {
        return fmt::format("{}{}{}{}", unit->CanMove() ? "m" : "", unit->CanAttack() ? "a" : "",
                           unit->CanSkill() ? "s" : "", unit->CanBeSelected() ? "t" : "");
    };
    const std::pair<StateType, const char*> cases[] = {
        {StateType::Temptation, "mt"}, {StateType::ChaoFeng, "mat"},  {StateType::MeiHuo, "mat"},
        {StateType::DingShen, "ast"},  {StateType::Invisible, "mas"}, {StateType::Imprisonment, "mast"},
    };
    for (const auto& [kind, expected] : cases) {
        // The value of a StateType is also the index of its state, so the loop needs no accessor
        // by name.
        unit->states()[static_cast<size_t>(kind)].Add();
        EXPECT_EQ(abilities(), expected) << static_cast<int>(kind);
        unit->ClearAllCharaState();
    }
    unit->SetActionCool(0.5f);
    // The action cooldown takes away attack and skills, while the wait cooldown below takes away
    // only movement. The 0.6 seconds between them let the first one run out.
    EXPECT_EQ(abilities(), "mt");
    Advance(0.6f);
    unit->SetWaitCool(0.5f);
    EXPECT_EQ(abilities(), "ast");
    unit->SetCanEnableActionHighEff(false);
    // The wait cooldown is still running, so its loss of movement adds to the loss of attack and
    // skills from this lock.
    EXPECT_EQ(abilities(), "t");
    unit->ClearAllCharaState();
    // Clearing the states ends the cooldown and the lock as well, with no time having passed.
    EXPECT_EQ(abilities(), "mast");
}

TEST_F(UnitLifeTest, BuildingsNeverTurnAndReplayedOrSleepingUnitsNeverThink) {
    const UnitHandle tower = SpawnMonster("wolf", kZero, {.tag = "Building", .ai = true});
    EXPECT_FALSE(tower->CanRoatate());
    EXPECT_TRUE(tower->CanAIControl());

    const UnitHandle replayed = SpawnMonster("wolf", kZero, {.ai = true});
    replayed->SetUnitControlType(UnitControlType::Replay);
    EXPECT_TRUE(replayed->isLive());
    // Still alive, but neither its AI nor its update may run. The sleeper below differs in that it
    // goes on being updated.
    EXPECT_FALSE(replayed->CanAIControl() || replayed->CanUpdate());

    const UnitHandle sleeper = SpawnMonster("wolf", kZero, {.ai = true});
    sleeper->Sleeping().Add();
    EXPECT_FALSE(sleeper->CanAIControl() || sleeper->CanBeSelected() || sleeper->CanSkillSelected());
    EXPECT_TRUE(sleeper->CanUpdate());
}

TEST_F(UnitLifeTest, OnlyAUnitOnThePlayersSideIsLocalAndWithoutAPlayerItSaysSo) {
    const UnitHandle mate = SpawnHero();
    const UnitHandle wolf = SpawnMonster();
    // Without a player there is no side to compare with, so the answer is no, and the unit's name
    // is logged.
    EXPECT_FALSE(mate->isLocalUnit());
    EXPECT_TRUE(Logged("when should it be null???" + mate->name()));

    SpawnHero("knight", kZero, {.tag = "Player"});
    // Taken after the player has spawned, so that only lines written by the two questions below
    // could change it.
    const size_t lines = logLines().size();
    EXPECT_TRUE(mate->isLocalUnit());
    EXPECT_FALSE(wolf->isLocalUnit());
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(UnitLifeTest, InvisibilityHidesOnlyTheEnemysEffects) {
    SpawnHero("knight", kZero, {.tag = "Player"});
    for (TeamType team : {TeamType::LM, TeamType::BL, TeamType::Neutral}) {
        const UnitHandle unit = SpawnMonster("wolf", kZero, {.team = team});
        EXPECT_FALSE(unit->IsHideEffect());
        unit->Invisible().Add();
        // The player is on the LM side, so an invisible mate or neutral unit keeps its effects and
        // only the BL one loses them.
        EXPECT_EQ(unit->IsHideEffect(), team == TeamType::BL);
    }
}

TEST_F(UnitLifeTest, ScriptsShareTheFormationThatThePlayerHosts) {
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player"});
    const UnitHandle mate = SpawnHero("knight", {3, 0, 0});
    Eval("function(a, b) player, mate = a, b end").function()->operator()({player, mate});
    // Asking for a point comes first, and afterwards the player holds a formation that the mate
    // can be given.
    Do("player:GetQueuePoint(0); mate.Queue = player.Queue");
    ASSERT_TRUE(player->mQueue);
    EXPECT_EQ(mate->mQueue, player->mQueue);
    EXPECT_EQ(Eval("mate.Queue.QueueId == player.Queue.QueueId"), Value(true));
    Do("mate.Queue = nil");
    EXPECT_FALSE(mate->mQueue);
}

TEST_F(UnitLifeTest, ScriptsReadDriveAndHearUnits) {
    AddSkill("smash");
    // The list opens with a name for which no skill is added, yet casting by index 0 below still
    // works.
    AddHero("ogre", "skill_id = 'none,smash'");
    const UnitHandle ogre = SpawnHero("ogre");
    const UnitHandle wolf = SpawnMonster("wolf", {1, 0, 0});
    Eval("function(a, b) ogre, wolf = a, b end").function()->operator()({ogre, wolf});
    // The attributes are fetched before life is set to 40, and the listener is added before the
    // wound further down; both checks rely on that order.
    Do(R"(
        attributes = wolf:GetAllProperty()
        VurorUdidaz.Character.Entity.OnEntityWound:Add(function(unit, damage) heard = unit.npc_id .. ' ' .. damage end)
        wolf.WuDi:Add()
        wolf:SetHp(40)
        bone, offset = wolf:GetBone(2)
        effect = wolf:StartEffect('swing')
        wolf:RegisterMsgHandler()
        wolf.mModel = wolf.mTransform
    )");
    EXPECT_EQ(Eval("effect ~= nil and wolf.mHitObj ~= nil and wolf.mModel == wolf.mTransform"), Value(true));
    EXPECT_TRUE(wolf->WuDi().IsInState());
    // Reads 40 although the table was fetched earlier, so scripts hold a live view of the
    // attributes and not a copy.
    EXPECT_EQ(Eval("attributes[1]"), Value(40));
    EXPECT_EQ(Eval("offset.y == wolf.height and wolf.isMonster and wolf:isEnemy(ogre)"), Value(true));
    // Wounding the unit directly tells the script's listener even though the wolf is invincible by
    // now.
    wolf->Wound(ogre, -3);
    EXPECT_EQ(Eval("heard"), Value("wolf -3"));

    ogre->transform().SetPosition({1, -2, 3});
    Do("ogre:UpdateLimitY(); agent = ogre:GetNavgationAgent()");
    // Only the height is corrected, from -2 to 0; x and z stay as they were.
    EXPECT_EQ(ogre->position(), Vec3(1, 0, 3));
    EXPECT_EQ(Eval("agent ~= nil and not agent.isMoving"), Value(true));

    // Skills can be cast by id or by their index in the hero's list.
    for (const char* cast : {"ogre:Conjure('smash', wolf)", "ogre:Conjure(0, wolf, nil)"}) {
        Do(cast);
        EXPECT_TRUE(ogre->IsSkillCasting()) << cast;
        Advance(2);
    }
}

TEST_F(UnitLifeTest, ScriptsAreLentAUnitsOwnStatesAndSeeItsTeam) {
    AddHero("ogre");
    const UnitHandle ogre = SpawnHero("ogre");
    const UnitHandle wolf = SpawnMonster("wolf", {1, 0, 0});
    Eval("function(a, b) ogre, wolf = a, b end").function()->operator()({ogre, wolf});
    Do("stun = wolf.states[1]; stun:Add(); wolf.states[22]:Add()");
    EXPECT_TRUE(wolf->YunXuan().IsInState());
    EXPECT_TRUE(wolf->WuDi().IsInState());
    // The list has a fixed length of 100, and an index on either side of its range gives nil and
    // no error.
    EXPECT_EQ(Eval("wolf.states.Length == 100 and wolf.states[100] == nil and wolf.states[-1] == nil"), Value(true));
    EXPECT_EQ(Eval("wolf.team.ID .. ' ' .. wolf.team.name"), Value("1 BL_TEAM"));
    // Relations reach scripts as plain numbers: 4 between the opposing sides and 1 within a side.
    EXPECT_EQ(Eval("wolf.team:getRelation(ogre.team) .. ' ' .. ogre.team:getRelation(ogre.team)"), Value("4 1"));
    wolf->ClearAllCharaState();
    // The state fetched at the start follows the unit, so clearing it from C++ is seen through the
    // script's old variable.
    EXPECT_EQ(Eval("stun.IsInState"), Value(false));
}

}  // namespace
}  // namespace vuror
