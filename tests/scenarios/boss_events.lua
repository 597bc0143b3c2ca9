-- A boss with events: below each share of its health it shows its dialog once, and it starts with the HP that the
-- scripts give it.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local BOSS = 1

Battles.enterTown()
Battles.unitLike("2003", "2201", {attack = 20})
Battles.addStage("9201", {boss_spawn_type = "[{3#0.7#boss_taunt},{3#0.3#boss_plea}]"},
                 {{{{"2201", BOSS, 1}}}})
ModelTools.Get_bossData_X = function() return {bosshp = 1500} end

local heard = Battles.listen(BattleMessageType.Battle_Dialog_Wound, BattleMessageType.Battle_Spawn_FirstBLUnit)
Battles.fight("9201", Battles.describe("9201", {isBoss = true}))
local boss = heard[BattleMessageType.Battle_Spawn_FirstBLUnit][1]
assert(boss.hp == 1500, boss.hp)
assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.storedStars("9201") == 3)

local dialogs = table.concat(heard[BattleMessageType.Battle_Dialog_Wound], " ")
assert(dialogs == "boss_taunt boss_plea", dialogs)

Battles.backToTown()
ModelTools.Get_bossData_X = nil
