-- Waves on the battle clock: they come in order whether or not the one before has fallen, and none comes after the
-- result.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local MONSTER = 2

Battles.enterTown()
Battles.unitLike("2001", "2101", {hp = 200})
local wave = {{"2101", MONSTER, 1}, {"2101", MONSTER, 2}}
Battles.addStage("9101", {spawn_type = {1, 1}, monster_spawn_time = 0, monster_spawn_interval = 3},
                 {{wave, wave, wave}})

local heard = Battles.listen(BattleMessageType.Battle_Spawn_OneWaveSpawned)
local spawned = heard[BattleMessageType.Battle_Spawn_OneWaveSpawned]
Battles.fight("9101", Battles.describe("9101"))
assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.storedStars("9101") == 3)

local indices = {}
for _, json in ipairs(spawned) do indices[#indices + 1] = json:match('"index":(%d+)') end
assert(table.concat(indices, " ") == "0 1 2", table.concat(spawned, " "))
Scenario.seconds(7)
assert(#spawned == 3, "a wave came after the result")

Battles.backToTown()
