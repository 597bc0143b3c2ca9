-- The battle's clock and its buttons: automatic play, speed and pause. The clock is the client's
-- UISystemButtonUpdateView, which counts the combat time that the battle's time limit reads.

local Battle = ScriptFramework.CBattleMessageManager
local LuaHelper = ScriptFramework.LuaHelper
local Runtime = ScriptFramework.CGameManager
local Speed = VurorUdidaz.Framework.FPSManager

SystemButtonView = {}

-- The speed levels that the button goes through, and what it says for each.
local SPEEDS = {{level = 2, text = "x1"}, {level = 3, text = "x1.5"}, {level = 4, text = "x2"}}

-- The player's pause, and a hold of the battle while a question is asked over it.
local speed, isPaused, isHeld = 1, false, false

local function clock()
    return SystemButtonView.gameObject:GetComponent(VurorUdidaz.Framework.UISystemButtonUpdateView)
end

local function showAuto()
    local on = Runtime.isGameAuto()
    SystemButtonView.allGo["Auto:Sprite"].spriteName = on and "button" or "button_plain"
end

local function switchAuto()
    local on = not Runtime.isGameAuto()
    Runtime.SetGameAuto(on)
    Battle.SendMsg(on and BattleMessageType.Battle_Action_AUTO or BattleMessageType.Battle_Action_AUTO_Close)
    showAuto()
end

local function showSpeed()
    SystemButtonView.allGo["Speed/Text:Label"].text = SPEEDS[speed].text
end

local function switchSpeed()
    -- A new speed would end the pause under the paused battle.
    if isPaused or isHeld then return end
    speed = speed % #SPEEDS + 1
    Speed.SetTimeScale(SPEEDS[speed].level)
    showSpeed()
end

local function showPause()
    SystemButtonView.allGo["Pause/Icon:Sprite"].spriteName = isPaused and "icon_play" or "icon_pause"
    SystemButtonView.allGo.Paused:SetActive(isPaused)
end

local function switchPause()
    if isHeld or (not isPaused and not Runtime.isPlaying()) then return end
    isPaused = not isPaused
    local Control = BattleMessageType
    Battle.SendMsg(isPaused and Control.Battle_Control_GamePause or Control.Battle_Control_GameResume)
    showPause()
end

-- A battle that goes on in a fresh copy of its scene keeps its speed; the client starts each copy at x1.
local function keepSpeed()
    if BattleManager.Round() > 0 then Speed.SetTimeScale(SPEEDS[speed].level) end
end

-- A battle whose enemies wait for a round's spawn stands at its whole limit until they come: its clock neither runs
-- on an empty field nor jumps back when they come.
local function startClock()
    -- The battle has settled its automatic play by now, which the view may have shown before.
    showAuto()
    keepSpeed()
    if not BattleManager.AreEnemiesHeld() then clock():StartCountDown() end
end

-- Enemies that come with a round's spawn (each round of a battle of several, and the guided fight's once the player
-- walks) bring the stage's whole time limit with them: the clock starts from it.
local function startRoundClock()
    local timer = clock()
    timer:ResetStartTime()
    timer:StartCountDown()
end

local function standClock()
    clock():StopCountDown()
end

-- A round begins with its banner: the clock shows the round's whole limit, and stands until its enemies come.
local function readyRoundClock()
    local timer = clock()
    timer:StopCountDown()
    timer:ResetStartTime()
end

local function showButtons(shown)
    for _, name in ipairs {"Auto", "Speed", "Pause"} do SystemButtonView.allGo[name]:SetActive(shown) end
end

-- The result is shown over the field: the clock stands, and the buttons have nothing left to do.
local function stopClock()
    clock():StopCountDown()
    showButtons(false)
end

-- The battle waits while the player is asked something over it, as it does when paused, and goes on as before once
-- the question has gone. A battle that the player has paused stays so; one that no longer plays is not held. True when
-- the battle was held.
function SystemButtonView.Hold()
    if isHeld or isPaused or not Runtime.isPlaying() or Runtime.isPausing() then return false end
    isHeld = true
    Battle.SendMsg(BattleMessageType.Battle_Control_GamePause)
    return true
end

function SystemButtonView.Release()
    if not isHeld then return end
    isHeld = false
    if Runtime.isPausing() then Battle.SendMsg(BattleMessageType.Battle_Control_GameResume) end
end

function SystemButtonView.Init()
    LuaHelper.AddClick(SystemButtonView.allGo.Auto, switchAuto)
    LuaHelper.AddClick(SystemButtonView.allGo.Speed, switchSpeed)
    LuaHelper.AddClick(SystemButtonView.allGo.Pause, switchPause)
end

-- Each battle opens the view again, at its own start.
function SystemButtonView.Update()
    local timer = clock()
    timer:SetCombatDuration(0)
    timer:ResetStartTime()
    timer:StopCountDown()
    isPaused, isHeld = false, false
    showButtons(true)
    if BattleManager.Round() > 0 then
        keepSpeed()
    else
        for index, step in ipairs(SPEEDS) do
            if step.level == Speed.GetTimeScale() then speed = index end
        end
    end
    showAuto()
    showSpeed()
    showPause()
end

function SystemButtonView.RegisterUpdateHandler()
    Battle.AddListener(BattleMessageType.Battle_GamePlay, startClock)
    Battle.AddListener(BattleMessageType.Battle_Action_RoundStart, readyRoundClock)
    Battle.AddListener(BattleMessageType.Battle_Action_RoundStartSpawn, startRoundClock)
    Battle.AddListener(BattleMessageType.Battle_Action_RoundEnd, standClock)
    Battle.AddListener(BattleMessageType.Battle_GameOver, stopClock)
    Battle.AddListener(BattleMessageType.Battle_Action_AUTO, showAuto)
end

function SystemButtonView.CancelUpdateHandler()
    Battle.RemoveListener(BattleMessageType.Battle_GamePlay, startClock)
    Battle.RemoveListener(BattleMessageType.Battle_Action_RoundStart, readyRoundClock)
    Battle.RemoveListener(BattleMessageType.Battle_Action_RoundStartSpawn, startRoundClock)
    Battle.RemoveListener(BattleMessageType.Battle_Action_RoundEnd, standClock)
    Battle.RemoveListener(BattleMessageType.Battle_GameOver, stopClock)
    Battle.RemoveListener(BattleMessageType.Battle_Action_AUTO, showAuto)
end
