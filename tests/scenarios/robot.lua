-- A robot stands in for the other player: its line-up is the stage's one wave of monsters, which also opens the gate.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local MONSTER = 2

Battles.enterTown()
Battles.unitLike("2001", "2401", {hp = 200})
Battles.addStage("9401", {spawn_type = {0, 1}}, {{{{"2401", MONSTER, 1}, {"2401", MONSTER, 2}, {"2401", MONSTER, 3}}}})
DataManager.GetTable("SysRobotVo")["9400"] = {robot_id = "9400"}
Engine.KeyValueStore.SetInt("TargetRoleId", 9400)

local heard = Battles.listen(BattleMessageType.Battle_Spawn_OneWaveSpawned, BattleMessageType.Battle_GamePrepare,
                             BattleMessageType.Battle_Spawn_Fight_Enemies_Finished)
Battles.fight("9401", Battles.describe("9401", {isPVP = true}))
assert(table.concat(heard.order, " "):find(BattleMessageType.Battle_Spawn_Fight_Enemies_Finished .. ".*"
                                          .. BattleMessageType.Battle_GamePrepare))
assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.storedStars("9401") == 3)
local waves = heard[BattleMessageType.Battle_Spawn_OneWaveSpawned]
assert(#waves == 1 and waves[1] == '{"count":3,"index":0}', table.concat(waves, " "))

Engine.KeyValueStore.SetInt("TargetRoleId", 0)
Battles.backToTown()
