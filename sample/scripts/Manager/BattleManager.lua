-- The scripts' part in a battle (docs/formats/battle.md): starting it and taking its result to the server. The
-- battle's clock is on the SystemButtonView.

local Network = require "Network"

local Battle = ScriptFramework.CBattleMessageManager
local Runtime = ScriptFramework.CGameManager
local Replies = ScriptFramework.CWebMessageManager
local Resources = VurorUdidaz.Resource.ResourceManager
local Routines = Engine.Routines

BattleManager = {}

-- Game seconds that a round's banner stands before its enemies come, and that a boss's words stay.
local BANNER_SECONDS, DIALOG_SECONDS = 1.5, 3
-- The ids of a rival's heroes, apart from those of the player's own.
local RIVAL_IDS = 900

local stage, description
-- How the battle under way ended, for the result: {isPassed, bossHp}.
local outcome
-- Of the battle under way: the round that is fought, the hero that fights it one by one, and whether the scene is
-- being loaded again for the next group of rounds.
local round, heroIndex, isReloading = 0, 0, false

local function stageRow()
    return DataManager.GetItem("SysBattleSceneVo", stage)
end

-- The team stands and the battle camera too. A fog of war goes on now, so that it has found the heroes by the time
-- the loading screen has gone.
local function openGate()
    if stage and stageRow().fog then PostMist3.SetMistPerspect(CameraRoot.GetCamera(CameraRoot.BATTLE)) end
    for _ = 1, 2 do ScriptFramework.CUIMessageManager.SendMsg(UIMessageType.UI_BlackPageEnd) end
end

-- The stored choice of automatic play that a guided battle has set aside, to be given back when it ends.
local autoBeforeGuide

local function giveBackAuto()
    if autoBeforeGuide == nil then return end
    Runtime.SetGameAuto(autoBeforeGuide)
    autoBeforeGuide = nil
end

-- A battle plays on auto from its start, but for a guided one, whose hints wait for the player to do as they say: it
-- starts by hand whatever was stored, and leaves the stored choice as it found it. The rounds after a fresh copy of
-- the scene keep what the player chose.
local function beginPlay()
    if round == 0 then
        local isGuide = description and description.info.isGuide
        if isGuide and autoBeforeGuide == nil then autoBeforeGuide = Runtime.isGameAuto() end
        Runtime.SetGameAuto(not isGuide)
    end
    Battle.SendMsg(BattleMessageType.Battle_Control_GamePlay)
end

-- The enemies of a battle of several rounds come with its rounds, and the first is the scripts' to begin.
local function beginFirstRound()
    if description.info.isMultiRound and round == 0 then Battle.SendMsg(BattleMessageType.Battle_Action_RoundStart) end
end

-- The stage's own parts once the battle plays: the arrow to the boss, the name of the rival, the guide.
local function dressStage()
    if not stage then return end
    local row = stageRow()
    if description.info.isBoss then BattleView.PointAtBoss() end
    if row.rival then BattleView.ShowBanner(string.format("%s's line-up", row.rival.name), DIALOG_SECONDS) end
    if description.info.isGuide then GuideView.Begin(BattleManager.AreEnemiesHeld()) end
end

local function showResult(message)
    -- The player may have left before the answer came.
    if not stage then return end
    ViewHelper.OpenView("ResultView", message.Param.Parameters, outcome)
end

-- The round's banner, then its enemies, unless the player has left as the round began. The round is told once at a
-- time: by the banner, then after the title for as long as it is fought.
local function spawnRound(message)
    if not stage then return end
    local index, rounds = message.Param + 1, stageRow().battle_round_count or 1
    BattleView.ShowBanner(string.format("Round %d of %d", index, rounds), BANNER_SECONDS)
    BattleView.ShowRound(nil)
    Routines.Start(function()
        Routines.Wait(BANNER_SECONDS)
        BattleView.ShowRound(index, rounds)
        Battle.SendMsg(BattleMessageType.Battle_Action_RoundStartSpawn)
    end)
end

-- The rival's heroes look like the player's own, so each stands on a ring of the rival's colour.
local function markRival(message)
    local unit = message.Param
    if not stage or not stageRow().rival or not unit or not unit.isBL or not unit.isHero then return end
    if unit.transform:Find("RivalHalo") then return end
    local halo = Engine.SceneObject.Instantiate(Resources.LoadObject("rival_halo"), unit.transform)
    halo.name = "RivalHalo"
    halo.transform.localPosition = Engine.Vector3(0, GameSetting.sceneGroundHeight, 0)
end

-- Below a share of its health a boss speaks.
local function showDialog(message)
    local dialog = DataManager.GetItem("SysDialogVo", message.Param)
    if dialog then BattleView.ShowBanner(dialog.text, DIALOG_SECONDS) end
end

-- The battle in the fresh scene has begun spawning, so it hears the round's start.
local function goOnWithRound()
    if not isReloading then return end
    isReloading = false
    ScriptFramework.CGameMessageManager.SendMsg(GameMessageType.LoadScene_End)
end

function BattleManager.Init()
    Battle.AddListener(BattleMessageType.Battle_GameStartUI, openGate)
    Battle.AddListener(BattleMessageType.Battle_GamePrepare, beginPlay)
    Battle.AddListener(BattleMessageType.Battle_GamePlay, beginFirstRound)
    Battle.AddListener(BattleMessageType.Battle_GamePlay, dressStage)
    Battle.AddListener(BattleMessageType.Battle_Spawn_Start, goOnWithRound)
    Battle.AddListener(BattleMessageType.Battle_Dialog_Wound, showDialog)
    Battle.AddListener(BattleMessageType.Battle_Spawn_One_Finished, markRival)
    Battle.AddListener(BattleMessageType.Battle_GameOver, giveBackAuto)
    ScriptFramework.CUIMessageManager.AddListener(UIMessageType.UI_Battle_Round, spawnRound)
    Replies.AddListener_view(Network.BATTLE_RESULT, showResult)
    GuideView.Listen()
end

local function begin()
    description.info.roundIndex = round
    -- Every battle shows head bars unless its description says otherwise.
    if description.info.isShowHudBar == nil then description.info.isShowHudBar = true end
    ScriptFramework.CBattleManager.StartBattle(description)
    Runtime.StartGame()
end

-- The heroes of another player, as a battle wants them described.
local function rivalLineUp(rival)
    local heroes = {}
    for index, configid in ipairs(rival.heroes) do
        heroes[index] = {id = RIVAL_IDS + index, configid = configid, exp = 0, teamindex = index}
    end
    return heroes
end

-- The player's team on the stage, with the flags of its row.
local function describe()
    local row = stageRow()
    local info = {sceneId = stage, roundCount = 1, tblBattleSpecialParam = {}}
    for flag, value in pairs(row.battle or {}) do info[flag] = value end
    return {battleconfigId = 1, info = info, selfHeros = ModelTools.lineUp,
            enemyHeros = row.rival and rivalLineUp(row.rival)}
end

-- The stage's scene must be loaded. Without a description of its own, the stage is fought as its row says.
function BattleManager.Start(stageId, fight)
    stage, round, heroIndex, isReloading, outcome = stageId, 0, 0, false, nil
    description = fight or describe()
    begin()
    ViewHelper.OpenView("BattleView", stageRow().name, "Retreat")
end

-- The boss of the stage under way starts with this.
function BattleManager.GetBossData()
    local row = stage and stageRow()
    return row and row.boss_hp and {bosshp = row.boss_hp}
end

-- Whether the enemies of the battle under way wait for a round's spawn, which the scripts ask for: each round of a
-- battle of several after its banner, and the guided fight's once the player walks.
function BattleManager.AreEnemiesHeld()
    local row = stage and stageRow()
    return row ~= nil and row.spawn_type ~= nil and row.spawn_type[2] ~= 1
end

-- The round of the battle under way, from 0: a battle goes on with round 2 in a fresh copy of its scene.
function BattleManager.Round()
    return round
end

local MOST_STARS = 3

-- The battle's text is the stars of a pass; after a forced pass it is what was left of the boss (or the rivals' shares
-- of their health), and such a pass earns no stars.
function BattleManager.EndBattle(isPassed, text)
    if not stage then return end
    local info = description.info
    local isForced = info.isForcePassWithBossHp or info.isForcePassWithHpPercent
    local stars = 0
    if isPassed and not isForced then stars = math.max(0, math.min(MOST_STARS, math.floor(tonumber(text) or 0))) end
    local bossHp = isPassed and info.isForcePassWithBossHp and tonumber(text)
    outcome = {isPassed = isPassed, bossHp = bossHp and bossHp > 0 and bossHp or nil}
    Network.ReportBattle(stage, isPassed, stars)
end

-- A round of a battle of several has ended. One by one, a lost round sends in the next hero while one is left; the
-- battle is won with its last round, for full stars.
function BattleManager.PassRound(isPassed)
    -- The player may have left as the round ended.
    if not stage then return end
    local info = description.info
    if info.isOneByOne and not isPassed and heroIndex + 1 < #description.selfHeros then
        heroIndex = heroIndex + 1
        return Battle.SendMsg(BattleMessageType.Battle_Action_NextHero)
    end
    local rounds = stageRow().battle_round_count or 1
    if isPassed and round + 1 < rounds then
        round = round + 1
        BattleView.ShowBanner(string.format("Round %d won!", round), BANNER_SECONDS)
        return Routines.Start(function()
            Routines.Wait(BANNER_SECONDS)
            if stage then Battle.SendMsg(BattleMessageType.Battle_Action_NextRound) end
        end)
    end
    -- The battle ends here and not in the client, which has only finished the round: it stops as a battle does.
    Battle.SendMsg(BattleMessageType.Battle_Control_GameOver)
    BattleManager.EndBattle(isPassed, isPassed and "3" or "0")
end

function BattleManager.Leave()
    stage = nil
    giveBackAuto()
    GuideView.End()
    ViewHelper.CloseView("BattleView")
    Battle.SendMsg(BattleMessageType.Battle_Control_GameExit)
end

-- After a group of rounds the battle goes on in a fresh copy of its scene.
local function reload()
    local scene = Engine.Scene.name
    isReloading = true
    Routines.Start(function()
        VurorUdidaz.Resource.ResourceManager.LoadScene(scene)
        Routines.Await(Engine.SceneLoader.LoadAsync(scene))
        begin()
    end)
end

-- The sample has no first chapter, so its clock may run past the time limit.
GuideManager = {isGuidingInFubenFirstChapter = function() return false end}

ZelvoSceneManager = {
    GetSceneName = function() return Engine.Scene.name end,
    BackScene = function() Game.EnterTown() end,
    ReloadScene = reload,
}
