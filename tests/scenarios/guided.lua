-- A guided battle decides nothing by itself: its enemies fall and it goes on, until the scripts end it.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local MONSTER = 2

Battles.enterTown()
Battles.unitLike("2001", "2701", {hp = 100})
Battles.addStage("9701", {}, {{{{"2701", MONSTER, 1}, {"2701", MONSTER, 2}}}})

local heard = Battles.listen(BattleMessageType.Battle_Action_OneWaveKilled)
Battles.fight("9701", Battles.describe("9701", {isGuide = true}))
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Action_OneWaveKilled] == 1 end, 60)
Scenario.seconds(6)
assert(#Battles.calls == 0, table.concat(Battles.calls, " "))
assert(ScriptFramework.CGameManager.isPlaying())

ScriptFramework.CBattleMessageManager.SendMsg(BattleMessageType.Battle_Fail)
assert(Battles.report() == "EndBattle(false,0)", Battles.report())

Battles.backToTown()
