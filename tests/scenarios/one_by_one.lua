-- One by one: the own heroes fight alone, in line-up order; a lost round sends in the next, and each report names the
-- heroes that are left, the one fighting with its HP, and those that fell.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local MONSTER = 2

Battles.enterTown()
Battles.unitLike("1001", "1601", {hp = 30})
Battles.unitLike("1001", "1602", {hp = 5000, attack = 400})
Battles.unitLike("2003", "2601", {attack = 120})
Battles.addStage("9601", {}, {{{{"2601", MONSTER, 1}}}})
local heroes = {{id = 61, configid = "1601", exp = 0, teamindex = 1},
                {id = 62, configid = "1602", exp = 0, teamindex = 2}}

local heard = Battles.listen(BattleMessageType.Battle_Spawn_Player_Finished)
Battles.fight("9601", Battles.describe("9601", {isMultiRound = true, isOneByOne = true}, {selfHeros = heroes}))
assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.calls[1] == "PassRound(false,1,61|0)", Battles.calls[1])
assert(Battles.calls[2]:match("^PassRound%(true,1,62|%d+,61|0%)$"), Battles.calls[2])

local players = heard[BattleMessageType.Battle_Spawn_Player_Finished]
assert(#players == 2 and players[1].npc_id == "1601" and players[2].npc_id == "1602")
assert(Battles.storedStars("9601") == 3)

Battles.backToTown()
