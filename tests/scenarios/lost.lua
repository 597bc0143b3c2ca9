-- A battle that cannot be won: three ogres far stronger than the sample's boss crush the team. The joystick goes with
-- the player's hero, the result says that the battle is lost and earns nothing, and its button leads back to the town.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local find, textOf, tap = Screen.find, Screen.textOf, Screen.tap

Battles.unitLike("2003", "2933", {name = "Ogre Lord", hp = 99999, attack = 4000, defense_p = 500, defense_m = 500})
Battles.addStage("9820", {}, {{
    {{"2933", 1, 1}, {"2933", 2, 2}, {"2933", 2, 3}},
}})

Battles.enterTown()
local gold = ModelTools.role.gold
Battles.fight("9820", Battles.describe("9820"))
local stick = find("JoystickView/Pad")
assert(stick.activeSelf)
local hero = ScriptFramework.CMapManager.GetPlayer()

-- On automatic play the team fights on to its last hero.
assert(Battles.report(nil, 60) == "EndBattle(false,)", Battles.calls[1])
assert(not hero.isLive and not stick.activeSelf, "the joystick outlives its hero")
Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end)
assert(textOf("ResultView/Title") == "Defeat", textOf("ResultView/Title"))
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/lost.png")

tap("ResultView/Leave")
Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end, 30)
assert(textOf("TopView/Gold/Text") == tostring(gold) and ModelTools.role.gold == gold, textOf("TopView/Gold/Text"))
assert(not Engine.Scene.Find("JoystickView") and not Engine.Scene.Find("BattleView"))
