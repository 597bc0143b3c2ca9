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
local bodies = Screen.watchBodies()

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

-- The round under way, after the title, as the HUD shows it.
local function titleShows(round)
    return textOf("BattleView/Status/Text"):find(string.format("Round %d of 3", round), 1, true)
end

-- The round is told once at a time: by its banner, then after the title once its enemies have come. Never both.
local told = {}
local function watchRound()
    local title = Engine.Scene.Find("BattleView/Status/Text")
    if not title then return end
    local round = title:GetComponent(UI.Label).text:match("Round %d of 3")
    local banner = bannerText()
    assert(not (round and banner and banner:find(round, 1, true)), tostring(round) .. " twice: in title and banner")
    if round and told[#told] ~= round then told[#told + 1] = round end
end
Engine.Looper.LateFrame:Add(watchRound)

-- The banner of the first round. The clock stands at the stage's limit until the round's enemies come, and the title
-- takes up the round when they do.
local banner = Scenario.waitUntil(bannerText)
assert(banner == "Round 1 of 3", banner)
assert(not titleShows(1), textOf("BattleView/Status/Text"))
assert(clock() == "02:00", clock())
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 1 end)
assert(titleShows(1) and not bannerText(), textOf("BattleView/Status/Text"))
tap("SystemButtonView/Speed")
assert(textOf("SystemButtonView/Speed/Text") == "x1.5")

-- The first round is won, and the scripts say so; the clock stands, shows the stage's whole limit again with the next
-- round's banner and stands there until that round's enemies come, and then counts it down.
Battles.report("PassRound", 120)
Scenario.waitUntil(function() return bannerText() == "Round 1 won!" end)
local stood = clock()
Battles.picture("stage_rounds")
local function clockStands(isDone)
    Scenario.waitUntil(function()
        assert(clock() == stood or clock() == "02:00", clock() .. " after " .. stood)
        return isDone()
    end, 10)
end
clockStands(function() return bannerText() == "Round 2 of 3" end)
assert(not titleShows(1) and not titleShows(2) and clock() == "02:00",
       textOf("BattleView/Status/Text") .. " " .. clock())
Battles.picture("stage_rounds_banner")
clockStands(function() return #heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 2 end)
assert(titleShows(2), textOf("BattleView/Status/Text"))
Scenario.seconds(1.5)
assert(secondsLeft() >= 118 and secondsLeft() < 120, clock())

-- Between the second and the third round the player turns automatic play off; the fresh scene keeps it off, and the
-- speed too.
Scenario.waitUntil(function() return bannerText() == "Round 2 won!" end, 120)
tap("SystemButtonView/Auto")
assert(not Runtime.isGameAuto())
-- The fresh scene's field is empty until the third round's enemies come, and its clock waits for them.
stood = clock()
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Spawn_Start] == 2 end, 30)
clockStands(function() return bannerText() == "Round 3 of 3" end)
assert(not titleShows(3) and clock() == "02:00", textOf("BattleView/Status/Text") .. " " .. clock())
clockStands(function() return #heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 3 end)
assert(titleShows(3), textOf("BattleView/Status/Text"))
Scenario.waitUntil(Runtime.isPlaying)
Scenario.frames(2)
assert(not Runtime.isGameAuto(), "the fresh scene turned automatic play on")
assert(textOf("SystemButtonView/Speed/Text") == "x1.5" and Engine.Time.scale == 1.5, Engine.Time.scale)
tap("SystemButtonView/Auto")
assert(Runtime.isGameAuto())

assert(Battles.report("EndBattle", 240) == "EndBattle(true,3)")
bodies.stop()
print(bodies.describe())
assert(bodies.longest <= 3 and bodies.inside <= bodies.frames / 100, bodies.describe())
assert(table.concat(Battles.calls, " ")
       == "PassRound(true,0) PassRound(true,1) PassRound(true,2) EndBattle(true,3)", table.concat(Battles.calls, " "))
assert(table.concat(banners, " ") == "0 1 2", table.concat(banners, " "))
assert(#heard[BattleMessageType.Battle_Spawn_Start] == 2, "the scene was not loaded again once")
assert(#heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 3)
assert(Battles.storedStars("6") == 3)
assert(table.concat(told, " ") == "Round 1 of 3 Round 2 of 3 Round 3 of 3", table.concat(told, " "))

-- Behind the result the battle has stopped: the clock stands and nothing is cast.
Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end)
assert(not Runtime.isPlaying())
stood = clock()
Scenario.seconds(2.5)
assert(clock() == stood, clock() .. " after " .. stood)
assert(not Engine.Scene.Find("SkillView/Skill1") or not Engine.Scene.Find("SkillView/Skill1").activeInHierarchy)
Battles.picture("stage_rounds_won")
Engine.Looper.LateFrame:Remove(watchRound)

Battles.backToTown()
