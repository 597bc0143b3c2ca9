-- A stage that lets a lost fight against its boss through: the battle reports the boss's health in place of stars,
-- the server takes it as passed without stars, and the result says what was left of the boss. Then a request that
-- the server refuses ends the connection, and the player is told so.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local textOf = Screen.textOf

-- A boss that nobody fells in the few seconds of the stage.
Battles.unitLike("2003", "2935", {name = "Stone Ogre", attack = 1, defense_p = 5000, defense_m = 5000})
Battles.addStage("9870", {times = 6, boss_hp = 12345}, {{
    {{"2935", 1, 1}},
}})

Battles.enterTown()
Battles.fight("9870", Battles.describe("9870", {isBoss = true, isForcePassWithBossHp = true}))
local report = Battles.report(nil, 60)
local hp = tonumber(report:match("^EndBattle%(true,(%d+)%)$"))
assert(hp and hp > 3 and hp <= 12345, report)

Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end)
assert(textOf("ResultView/Title") == "Passed", textOf("ResultView/Title"))
assert(textOf("ResultView/Reward") == string.format("The boss held on with %d HP.", hp), textOf("ResultView/Reward"))
assert(Battles.storedStars("9870") == 0)
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/forced_pass.png")
Screen.tap("ResultView/Leave")
Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end, 30)

-- The server refuses a result without a stage and closes the connection: the town asks to reconnect.
VurorUdidaz.Net.LuaSocket.getInstance():send(require("amf3").encode({code = 1203, stage = "", passed = true,
                                                                      stars = 1}))
local question = Screen.find("AskView/Question"):GetComponent(UI.Label)
assert(question.text == "The connection to the server was lost.\nThe server says: malformed request.", question.text)
assert(Engine.Scene.Find("TopView") and not Engine.Scene.Find("LoginView"))
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/connection_lost.png")
