-- The sample's boss stage, entered from the stage list: the boss starts with the HP that the scripts give it, an
-- arrow at the hero's feet points at it, and below each share of its health it speaks once.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Dialog_Wound, BattleMessageType.Battle_Spawn_FirstBLUnit)
Battles.fightStage("2")
local boss = heard[BattleMessageType.Battle_Spawn_FirstBLUnit][1]
assert(boss.isBoss and boss.hp == 4200, boss.hp)

local arrow = Scenario.waitUntil(function() return BattleView.arrow end)
assert(arrow.target == boss.transform)

-- The boss's first words stand over the field.
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Dialog_Wound] > 0 end, 90)
Scenario.seconds(0.3)
assert(Engine.Scene.Find("BattleView/Banner").activeInHierarchy)
assert(Engine.Scene.Find("BattleView/Banner/Text"):GetComponent(UI.Label).text:find("Off my meadow"))
Battles.picture("stage_boss")

assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.storedStars("2") == 3)
local dialogs = table.concat(heard[BattleMessageType.Battle_Dialog_Wound], " ")
assert(dialogs == "ogre_roar ogre_plea", dialogs)

Battles.backToTown()
