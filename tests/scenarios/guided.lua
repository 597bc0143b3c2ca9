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

-- Each hint, with the seconds for which it stood as the player sees them go, in the order shown; the last one stands
-- until the guide's view has gone.
local hints = {}
local function watchHints()
    local last = hints[#hints]
    local text = not IsNull(hint) and hint.activeInHierarchy and hint:GetComponent(UI.Label).text or nil
    if last and not last.seconds and last.text ~= text then last.seconds = Engine.Time.realNow - last.from end
    if text and text ~= "" and (not last or last.text ~= text) then
        hints[#hints + 1] = {text = text, from = Engine.Time.realNow}
    end
end
Engine.Looper.LateFrame:Add(watchHints)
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

-- A tap on the ground walks the hero there, and the enemies come, off the screen and beyond the sight of every hero,
-- so that the arrow at the hero's feet has somewhere to lead: it turns to them, and the team stays where it is.
local point = Engine.Camera.main:WorldToScreen(stood + Engine.Vector3(3, 0, 0))
Scenario.tap(point.x, point.y)
local goblins = Scenario.waitUntil(function()
    local goblins = Map.GetMapEntity(1, 1, true)
    return goblins and #goblins == 2 and goblins
end, 10)
assert(hintIs("The arrow at your feet"), hint:GetComponent(UI.Label).text)
local function nearestGoblin(from)
    local nearest, distance = nil, math.huge
    for _, goblin in ipairs(Map.GetMapEntity(1, 1, true) or {}) do
        local away = Engine.Vector3.Distance(goblin.transform.position, from)
        if away < distance then nearest, distance = goblin, away end
    end
    return nearest, distance
end
for _, unit in ipairs(Map.GetPlayers()) do
    local _, away = nearestGoblin(unit.transform.position)
    assert(away > unit.warning_range + 2, string.format("unit %d sees a goblin %.1f away", unit.unique_id, away))
end
for _, goblin in ipairs(goblins) do
    local seen = Engine.Camera.main:WorldToScreen(goblin.transform.position)
    assert(seen.x > Engine.Screen.width, string.format("a goblin comes on the screen, at %.0f", seen.x))
end
local arrow = BattleView.arrow
Scenario.seconds(0.6)
local led = nearestGoblin(arrow.target.position)
assert(Engine.Vector3.Distance(led.transform.position, arrow.target.position) < 0.01, "the arrow leads elsewhere")
local heading = arrow.transform.forward
assert(heading.x > 0.9, string.format("the arrow points along (%.2f, %.2f)", heading.x, heading.z))
Battles.picture("stage_guided_arrow")

-- The player walks where the arrow leads, until the team meets the goblins; the hint has stood all the while.
Scenario.waitUntil(function()
    if not hintIs("The arrow at your feet") then return true end
    local feet, ahead = hero.transform.position, arrow.transform.forward
    point = Engine.Camera.main:WorldToScreen(feet + Engine.Vector3(ahead.x * 6, 0, ahead.z * 6))
    Scenario.tap(point.x, point.y)
    Scenario.seconds(0.5)
end, 30)
assert(hintIs("Tap a skill button"), hint:GetComponent(UI.Label).text)

-- A tap on a goblin sends the hero to it. The guide waits for a cast.
local goblin = nearestGoblin(hero.transform.position)
point = Engine.Camera.main:WorldToScreen(goblin.transform.position)
Scenario.tap(point.x, point.y)
Scenario.seconds(7)
assert(hintIs("Tap a skill button"), hint:GetComponent(UI.Label).text)
-- The hero may be busy with a blow: tap again.
Scenario.waitUntil(function()
    tap("SkillView/Skill1")
    Scenario.frames(3)
    return hintIs("Auto lets")
end, 20)
-- The hint of automatic play points at Auto alone, from below: Retreat is just above.
local function expectArrowAtAutoAlone()
    local mark = GuideObject.Instance:GetPoint(0).guide_object
    local arrowRect = ViewHelper.ScreenRect(mark.transform:Find("Arrow").object)
    local auto = ViewHelper.ScreenRect(Screen.find("SystemButtonView/Auto"))
    local retreat = ViewHelper.ScreenRect(Screen.find("BattleView/Leave"))
    assert(Screen.overlaps(arrowRect, auto), Screen.describe(arrowRect) .. " off Auto " .. Screen.describe(auto))
    assert(not Screen.overlaps(arrowRect, retreat),
           Screen.describe(arrowRect) .. " on Retreat " .. Screen.describe(retreat))
    assert(arrowRect.top < auto.top, "the arrow stands above Auto")
end
for _ = 1, 30 do
    expectArrowAtAutoAlone()
    Scenario.frames(1)
end
Battles.picture("stage_guided_auto")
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

-- Every hint stood long enough to be read, the last until the guide's view went with the battle.
Scenario.waitUntil(function() return hints[#hints].seconds end)
Engine.Looper.LateFrame:Remove(watchHints)
local shown = {}
for _, each in ipairs(hints) do
    shown[#shown + 1] = string.format("%s (%.2f s)", each.text, each.seconds)
    assert(each.seconds >= 1.5 - 1e-3, table.concat(shown, ", "))
end
assert(#hints == 6, table.concat(shown, ", "))
print("The hints stood: " .. table.concat(shown, ", "))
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
