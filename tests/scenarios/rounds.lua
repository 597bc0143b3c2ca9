-- Several rounds: each is reported to the scripts, which ask for the next; after every two the scene is loaded again
-- and the battle goes on there with its third round, whose result reaches the server.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local BOSS, MONSTER = 1, 2

Battles.enterTown()
Battles.unitLike("2001", "2501", {hp = 150})
Battles.unitLike("2003", "2502", {hp = 600, attack = 20})
local pack = {{"2501", MONSTER, 1}, {"2501", MONSTER, 2}}
Battles.addStage("9501", {spawn_type = {2, 2}}, {{pack}, {pack, pack}, {{{"2502", BOSS, 1}}}})

local heard = Battles.listen(BattleMessageType.Battle_Spawn_Start, BattleMessageType.Battle_Spawn_OneWaveSpawned)
local banners = {}
ScriptFramework.CUIMessageManager.AddListener(UIMessageType.UI_Battle_Round, function(message)
    table.insert(banners, message.Param)
end)
Battles.fight("9501", Battles.describe("9501", {isMultiRound = true, isShowRound = true, isRecoverRoundEnd = true,
                                                roundCount = 2}))
-- The enemies of this stage come with its rounds, and the first round is the scripts' to begin.
ScriptFramework.CBattleMessageManager.SendMsg(BattleMessageType.Battle_Action_RoundStart)

assert(Battles.report("EndBattle", 240) == "EndBattle(true,3)")
assert(table.concat(Battles.calls, " ")
       == "PassRound(true,0) PassRound(true,1) PassRound(true,2) EndBattle(true,3)", table.concat(Battles.calls, " "))
assert(table.concat(banners, " ") == "0 1 2", table.concat(banners, " "))
assert(#heard[BattleMessageType.Battle_Spawn_Start] == 2, "the scene was not loaded again once")
assert(#heard[BattleMessageType.Battle_Spawn_OneWaveSpawned] == 4)
assert(Battles.storedStars("9501") == 3)

Battles.backToTown()
