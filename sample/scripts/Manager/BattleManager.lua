-- The scripts' part in a battle (docs/formats/battle.md): starting it, its clock, and taking its result to the server.

local Network = require "Network"

local Battle = ScriptFramework.CBattleMessageManager
local Replies = ScriptFramework.CWebMessageManager
local Runtime = ScriptFramework.CGameManager

BattleManager = {}

local stage
local secondsPlayed = 0

local function runClock()
    if not Runtime.isPlaying() then return end
    secondsPlayed = secondsPlayed + Engine.Time.delta
    VurorUdidaz.Framework.ServerTime.SetCombatTime(math.floor(secondsPlayed))
end

local function openGate()
    for _ = 1, 2 do ScriptFramework.CUIMessageManager.SendMsg(UIMessageType.UI_BlackPageEnd) end
end

local function beginPlay()
    Runtime.SetGameAuto(true)
    Battle.SendMsg(BattleMessageType.Battle_Control_GamePlay)
end

local function showResult(message)
    -- The player may have left before the answer came.
    if not stage then return end
    local result = message.Param.Parameters
    local won = string.format("Victory!  Stars: %d  [FFE3A0]+%d gold[-]", result.stars, result.reward)
    ViewHelper.OpenView("BattleView", result.stars > 0 and won or "Defeat", "To town")
end

function BattleManager.Init()
    Engine.Looper.Frame:Add(runClock)
    Battle.AddListener(BattleMessageType.Battle_GameStartUI, openGate)
    Battle.AddListener(BattleMessageType.Battle_GamePrepare, beginPlay)
    Replies.AddListener_view(Network.BATTLE_RESULT, showResult)
end

-- The stage's scene must be loaded.
function BattleManager.Start(stageId)
    stage, secondsPlayed = stageId, 0
    VurorUdidaz.Framework.ServerTime.SetCombatTime(0)
    ScriptFramework.CBattleManager.StartBattle({
        battleconfigId = 1,
        info = {sceneId = stage, roundIndex = 0, roundCount = 1, tblBattleSpecialParam = {}},
        selfHeros = ModelTools.lineUp,
    })
    Runtime.StartGame()
    ViewHelper.OpenView("BattleView", DataManager.GetItem("SysBattleSceneVo", stage).name, "Retreat")
end

function BattleManager.EndBattle(isPassed, stars)
    if stage then Network.ReportBattle(stage, isPassed, tonumber(stars) or 0) end
end

function BattleManager.Leave()
    stage = nil
    ViewHelper.CloseView("BattleView")
    Battle.SendMsg(BattleMessageType.Battle_Control_GameExit)
end

ZelvoSceneManager = {
    GetSceneName = function() return Engine.Scene.name end,
    BackScene = function() Game.EnterTown() end,
}
