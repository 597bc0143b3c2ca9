-- The scripts' part in a battle (docs/formats/battle.md): starting it and taking its result to the server. The
-- battle's clock is on the SystemButtonView.

local Network = require "Network"

local Battle = ScriptFramework.CBattleMessageManager
local Replies = ScriptFramework.CWebMessageManager
local Runtime = ScriptFramework.CGameManager

BattleManager = {}

local stage, description
-- Of the battle under way: the round that is fought, the hero that fights it one by one, and whether the scene is
-- being loaded again for the next group of rounds.
local round, heroIndex, isReloading = 0, 0, false

local function openGate()
    for _ = 1, 2 do ScriptFramework.CUIMessageManager.SendMsg(UIMessageType.UI_BlackPageEnd) end
end

-- Metres in front of the player's hero at which the arrow to the enemy lies on the ground.
local POINTER_AHEAD = 1.8
local pointer

-- An arrow at the hero's feet points to the enemy to head for, while that enemy is out of reach. It stops at the end
-- of a round, so each round has one of its own.
local function showPointer()
    if pointer and not IsNull(pointer) then Engine.Object.Destroy(pointer) end
    pointer = nil
    local player = ScriptFramework.CMapManager.GetPlayer()
    local source = player and VurorUdidaz.Resource.ResourceManager.LoadObject("boss_pointer")
    if not source then return end
    pointer = Engine.SceneObject.Instantiate(source, nil)
    local arrow = pointer:GetComponent(Indicator2Boss)
    arrow.player, arrow.zOffset = player, POINTER_AHEAD
    arrow:FindEnemy()
end

local function beginPlay()
    Runtime.SetGameAuto(true)
    showPointer()
    Battle.SendMsg(BattleMessageType.Battle_Control_GamePlay)
end

local function showResult(message)
    -- The player may have left before the answer came.
    if not stage then return end
    ViewHelper.OpenView("ResultView", message.Param.Parameters)
end

-- The round's banner would be shown here; its enemies come at once.
local function spawnRound()
    Battle.SendMsg(BattleMessageType.Battle_Action_RoundStartSpawn)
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
    Battle.AddListener(BattleMessageType.Battle_Spawn_Start, goOnWithRound)
    ScriptFramework.CUIMessageManager.AddListener(UIMessageType.UI_Battle_Round, spawnRound)
    Replies.AddListener_view(Network.BATTLE_RESULT, showResult)
end

local function begin()
    description.info.roundIndex = round
    -- Every battle shows head bars unless its description says otherwise.
    if description.info.isShowHudBar == nil then description.info.isShowHudBar = true end
    ScriptFramework.CBattleManager.StartBattle(description)
    Runtime.StartGame()
end

-- The stage's scene must be loaded. Without a description of its own, the stage is fought by the player's team.
function BattleManager.Start(stageId, fight)
    stage, round, heroIndex, isReloading = stageId, 0, 0, false
    description = fight or {
        battleconfigId = 1,
        info = {sceneId = stage, roundCount = 1, tblBattleSpecialParam = {}},
        selfHeros = ModelTools.lineUp,
    }
    begin()
    ViewHelper.OpenView("BattleView", DataManager.GetItem("SysBattleSceneVo", stage).name, "Retreat")
end

function BattleManager.EndBattle(isPassed, stars)
    if stage then Network.ReportBattle(stage, isPassed, tonumber(stars) or 0) end
end

-- A round of a battle of several has ended. One by one, a lost round sends in the next hero while one is left; the
-- battle is won with its last round, for full stars.
function BattleManager.PassRound(isPassed)
    local info = description.info
    if info.isOneByOne and not isPassed and heroIndex + 1 < #description.selfHeros then
        heroIndex = heroIndex + 1
        return Battle.SendMsg(BattleMessageType.Battle_Action_NextHero)
    end
    local rounds = DataManager.GetItem("SysBattleSceneVo", info.sceneId).battle_round_count or 1
    if isPassed and round + 1 < rounds then
        round = round + 1
        return Battle.SendMsg(BattleMessageType.Battle_Action_NextRound)
    end
    BattleManager.EndBattle(isPassed, isPassed and "3" or "0")
end

function BattleManager.Leave()
    stage = nil
    ViewHelper.CloseView("BattleView")
    Battle.SendMsg(BattleMessageType.Battle_Control_GameExit)
end

-- After a group of rounds the battle goes on in a fresh copy of its scene.
local function reload()
    local scene = Engine.Scene.name
    isReloading = true
    Engine.Routines.Start(function()
        VurorUdidaz.Resource.ResourceManager.LoadScene(scene)
        Engine.Routines.Await(Engine.SceneLoader.LoadAsync(scene))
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
