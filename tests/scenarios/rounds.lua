-- The sample's fight of several rounds, entered from the stage list: each round is reported to the scripts, which
-- show it won and ask for the next; after every two the scene is loaded again and the battle goes on there with its
-- third round, whose result reaches the server. Each round has the stage's time limit of its own, the battle keeps the
-- player's choices of speed and automatic play into the fresh scene, and it stops once its last round is won.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local tap, textOf = Screen.tap, Screen.textOf

local Runtime = ScriptFramework.CGameManager

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Spawn_Start, BattleMessageType.Battle_Spawn_OneWaveSpawned)
local banners = {}
ScriptFramework.CUIMessageManager.AddListener(UIMessageType.UI_Battle_Round, function(message)
    table.insert(banners, message.Param)
end)
Battles.fightStage("6")

local function bannerText()
    local text = Engine.Scene.Find("BattleView/Banner/Text")
    return text and text.activeInHierarchy and text:GetComponent(UI.Label).text
end

local function clock()
    return textOf("SystemButtonView/Clock/Time")
end

-- Seconds left on the clock.
local function secondsLeft()
    local minutes, seconds = clock():match("^(%d+):(%d+)$")
    return assert(minutes, clock()) * 60 + seconds
end

-- The banner of the first round.
local banner = Scenario.waitUntil(bannerText)
assert(banner == "Round 1 of 3", banner)
tap("SystemButtonView/Speed")
assert(textOf("SystemButtonView/Speed/Text") == "x1.5")

-- The first round is won, and the scripts say so; the clock stands until the next round's enemies come, and then
-- counts the stage's limit again.
Battles.report("PassRound", 120)
Scenario.waitUntil(function() return bannerText() == "Round 1 won!" end)
local stood = clock()
Battles.picture("stage_rounds")
Scenario.seconds(1.2)
assert(clock() == stood, clock() .. " after " .. stood)
Scenario.waitUntil(function() return bannerText() == "Round 2 of 3" end, 5)
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 2 end, 10)
assert(secondsLeft() >= 118, clock())

-- Between the second and the third round the player turns automatic play off; the fresh scene keeps it off, and the
-- speed too.
Scenario.waitUntil(function() return bannerText() == "Round 2 won!" end, 120)
tap("SystemButtonView/Auto")
assert(not Runtime.isGameAuto())
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Spawn_Start] == 2 end, 30)
Scenario.waitUntil(function() return bannerText() == "Round 3 of 3" end, 30)
Scenario.waitUntil(Runtime.isPlaying)
Scenario.frames(2)
assert(not Runtime.isGameAuto(), "the fresh scene turned automatic play on")
assert(textOf("SystemButtonView/Speed/Text") == "x1.5" and Engine.Time.scale == 1.5, Engine.Time.scale)
tap("SystemButtonView/Auto")
assert(Runtime.isGameAuto())

assert(Battles.report("EndBattle", 240) == "EndBattle(true,3)")
assert(table.concat(Battles.calls, " ")
       == "PassRound(true,0) PassRound(true,1) PassRound(true,2) EndBattle(true,3)", table.concat(Battles.calls, " "))
assert(table.concat(banners, " ") == "0 1 2", table.concat(banners, " "))
assert(#heard[BattleMessageType.Battle_Spawn_Start] == 2, "the scene was not loaded again once")
assert(#heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 3)
assert(Battles.storedStars("6") == 3)

-- Behind the result the battle has stopped: the clock stands and nothing is cast.
Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end)
assert(not Runtime.isPlaying())
stood = clock()
Scenario.seconds(2.5)
assert(clock() == stood, clock() .. " after " .. stood)
assert(not Engine.Scene.Find("SkillView/Skill1") or not Engine.Scene.Find("SkillView/Skill1").activeInHierarchy)
Battles.picture("stage_rounds_won")

Battles.backToTown()
