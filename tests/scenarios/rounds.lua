-- The sample's fight of several rounds, entered from the stage list: each round is reported to the scripts, which
-- show it won and ask for the next; after every two the scene is loaded again and the battle goes on there with its
-- third round, whose result reaches the server.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Spawn_Start, BattleMessageType.Battle_Spawn_OneWaveSpawned)
local banners = {}
ScriptFramework.CUIMessageManager.AddListener(UIMessageType.UI_Battle_Round, function(message)
    table.insert(banners, message.Param)
end)
Battles.fightStage("6")

-- The banner of the first round.
local banner = Scenario.waitUntil(function()
    local text = Engine.Scene.Find("BattleView/Banner/Text")
    return text and text.activeInHierarchy and text:GetComponent(UI.Label).text
end)
assert(banner == "Round 1 of 3", banner)

-- The first round is won, and the scripts say so.
Battles.report("PassRound", 120)
Scenario.waitUntil(function()
    return Engine.Scene.Find("BattleView/Banner/Text"):GetComponent(UI.Label).text == "Round 1 won!"
end)
Battles.picture("stage_rounds")

assert(Battles.report("EndBattle", 240) == "EndBattle(true,3)")
assert(table.concat(Battles.calls, " ")
       == "PassRound(true,0) PassRound(true,1) PassRound(true,2) EndBattle(true,3)", table.concat(Battles.calls, " "))
assert(table.concat(banners, " ") == "0 1 2", table.concat(banners, " "))
assert(#heard[BattleMessageType.Battle_Spawn_Start] == 2, "the scene was not loaded again once")
assert(#heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 3)
assert(Battles.storedStars("6") == 3)

Battles.backToTown()
