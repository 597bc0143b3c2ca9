-- Another player's line-up: the gate waits until its heroes stand at the stage's points, and the battle is won when
-- they have all fallen.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

Battles.enterTown()
Battles.addStage("9301", {spawn_type = {0, 1}, victory_conditions = 2, hero2_location = "1,2"}, {{}})
local rivals = {}
for index, configid in ipairs {"1005", "1002", "1003"} do
    rivals[index] = {id = 300 + index, configid = configid, exp = 0, teamindex = index}
end

local heard = Battles.listen(BattleMessageType.Battle_Spawn_Fight_Enemies_Finished,
                             BattleMessageType.Battle_GamePrepare, BattleMessageType.Battle_Spawn_One_Finished)
Battles.fight("9301", Battles.describe("9301", {isPVP = true}, {enemyHeros = rivals}))
assert(table.concat(heard.order, " "):find(BattleMessageType.Battle_Spawn_Fight_Enemies_Finished .. ".*"
                                          .. BattleMessageType.Battle_GamePrepare))

-- Two points, so two of the three come.
local enemies = 0
for _, unit in ipairs(heard[BattleMessageType.Battle_Spawn_One_Finished]) do
    if unit.isBL then enemies = enemies + 1 end
end
assert(enemies == 2, enemies)

local report = Battles.report()
local stars = tonumber(report:match("^EndBattle%(true,(%d)%)$"))
assert(stars and stars >= 1, report)
assert(Battles.storedStars("9301") == stars)

Battles.backToTown()
