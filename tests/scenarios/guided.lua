-- The sample's guided fight, entered from the stage list: automatic play is off, the guide points at one thing after
-- the other and waits for the player to do as it says, and since the fight decides nothing by itself, it is the guide
-- that ends it once every wave has fallen.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local tap = Screen.tap

local Map = ScriptFramework.CMapManager
local Runtime = ScriptFramework.CGameManager

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Spawn_AllWavesSpawned)

-- The guided stage leads the stage list, and its loading tip says what its guide asks.
tap("TopView/Fight")
local rows = {}
for _, row in ipairs(Screen.find("StageView/List/Grid").transform.children) do
    if row.object.activeInHierarchy then rows[#rows + 1] = row end
end
table.sort(rows, function(a, b) return a.localPosition.y > b.localPosition.y end)
assert(rows[1].object.name == "Stage4", rows[1].object.name)
-- Automatic play, as another battle left it stored, does not play the guided one.
Runtime.SetGameAuto(true)
Battles.calls = {}
tap("StageView/List/Grid/Stage4/Fight")
local tip = Screen.textOf("LoadingView/Tip/Text")
assert(tip == DataManager.GetItem("SysBattleSceneVo", "4").tip and not tip:find("[Dd]rag"), tip)
Scenario.waitUntil(Runtime.isPlaying, 30)
Scenario.waitUntil(function() return not Engine.Scene.Find("LoadingView") end)
assert(not Runtime.isGameAuto(), "a guided battle starts on automatic play")
assert(Screen.find("SystemButtonView/Auto"):GetComponent(UI.Sprite).spriteName == "button_plain", "Auto shows on")

-- The clock waits with the guide until the enemies come, and then counts down without a jump.
local clockLabel = Screen.find("SystemButtonView/Clock/Time"):GetComponent(UI.Label)
local function secondsLeft()
    local minutes, seconds = clockLabel.text:match("^(%d+):(%d+)$")
    return minutes and minutes * 60 + seconds
end
local lastSeconds, jumps = secondsLeft(), {}
local function watchClock()
    if IsNull(clockLabel) then return end
    local now = secondsLeft()
    if now and lastSeconds and now > lastSeconds then jumps[#jumps + 1] = lastSeconds .. " to " .. now end
    lastSeconds = now or lastSeconds
end
Engine.Looper.LateFrame:Add(watchClock)

-- The first hint, and its arrow over the pad. It stands, and the team with it, until the player walks.
local hint = Scenario.waitUntil(function() return Engine.Scene.Find("GuideView/Hint/Text") end)
local function hintIs(start)
    local text = hint:GetComponent(UI.Label).text
    return text:sub(1, #start) == start
end
local hero = Map.GetPlayer()
local stood = hero.transform.position
Scenario.seconds(7)
assert(hintIs("Drag the pad"), hint:GetComponent(UI.Label).text)
assert(GuideObject.Instance.GuidePointsCount == 1 and GuideObject.Instance:GetPoint(0).guide_id == "walk")
assert(GuideObject.Instance:GetPoint(0).guide_object.transform.parent.object.name == "Pad")
assert(Engine.Vector3.Distance(hero.transform.position, stood) < 0.5, "the hero walked by itself")
assert(clockLabel.text == "03:00", clockLabel.text)
assert(not Map.GetMapEntity(1, 1, true) or #Map.GetMapEntity(1, 1, true) == 0, "the enemies came before the walk")
Battles.picture("stage_guided")

-- A tap on the ground walks the hero there, and the enemies come; a tap on a goblin sends the hero to it. The guide
-- goes on once the fight has begun, and waits for a cast.
local point = Engine.Camera.main:WorldToScreen(stood + Engine.Vector3(3, 0, 0))
Scenario.tap(point.x, point.y)
local goblin = Scenario.waitUntil(function()
    local goblins = Map.GetMapEntity(1, 1, true)
    return goblins and goblins[1]
end, 10)
Scenario.seconds(1)
point = Engine.Camera.main:WorldToScreen(goblin.transform.position)
Scenario.tap(point.x, point.y)
Scenario.waitUntil(function() return hintIs("Tap a skill button") end, 30)
Scenario.seconds(7)
assert(hintIs("Tap a skill button"), hint:GetComponent(UI.Label).text)
-- The hero may be busy with a blow: tap again.
Scenario.waitUntil(function()
    tap("SkillView/Skill1")
    Scenario.frames(3)
    return hintIs("Auto lets")
end, 20)
tap("SystemButtonView/Auto")
assert(Runtime.isGameAuto())
Scenario.waitUntil(function() return hintIs("Defeat every enemy") or hintIs("Well done") end, 5)

-- Every wave falls, and the battle goes on until the guide has said its last word. Meanwhile the numbers keep clear
-- of the hint, as of every control.
Scenario.waitUntil(function()
    Screen.expectNumbersInSight()
    return #heard[BattleMessageType.Battle_Spawn_AllWavesSpawned] == 1
end, 120)
Scenario.seconds(1)
assert(#Battles.calls == 0, table.concat(Battles.calls, " "))
assert(Runtime.isPlaying())
Scenario.waitUntil(function() return hintIs("Well done") end, 30)
assert(#Battles.calls == 0, table.concat(Battles.calls, " "))

assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(GuideView.Done() == nil and GuideObject.Instance.GuidePointsCount == 0)
assert(Battles.storedStars("4") == 3)
Engine.Looper.LateFrame:Remove(watchClock)
assert(#jumps == 0, "the clock jumped back from " .. table.concat(jumps, ", "))
assert(lastSeconds < 180, "the clock never ran")
tap("ResultView/Leave")
Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end, 30)

-- Left at once, the guided battle leaves the stored choice of automatic play as it found it.
for _, stored in ipairs {true, false} do
    Runtime.SetGameAuto(stored)
    Battles.fightStage("4")
    assert(not Runtime.isGameAuto())
    tap("BattleView/Leave")
    tap("AskView/Yes")
    Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end, 30)
    assert(Runtime.isGameAuto() == stored, tostring(stored))
end
