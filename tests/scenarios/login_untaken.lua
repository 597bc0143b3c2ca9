-- A login whose answer the scripts cannot take in: the server gives the player a hero that the tables lack. The
-- login screen says so in a box rather than waiting for ever, and once the tables have the row, trying again enters
-- the town.

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local textOf, tap = Screen.textOf, Screen.tap

local MESSAGE = "The answer to the login cannot be taken in."

local heroes = DataManager.GetTable("SysHeroMainVo")
local witch = heroes["1004"]
heroes["1004"] = nil
Scenario.expectError("cannot be taken in: the hero 4 has the configid \"1004\", which no row of SysHeroMainVo has")

local function canEnter()
    return Screen.find("LoginView/Enter"):GetComponent(UI.Button).enabled
end

Scenario.waitUntil(canEnter)
tap("LoginView/Enter")
Scenario.waitUntil(function() return Engine.Scene.Find("AskView/Question") end)
assert(textOf("AskView/Question") == MESSAGE, textOf("AskView/Question"))
assert(textOf("AskView/Yes/Text") == "Try again", textOf("AskView/Yes/Text"))
assert(textOf("LoginView/Status/Text") == MESSAGE, textOf("LoginView/Status/Text"))
assert(not ModelTools.role and Engine.Scene.name ~= "Town")
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/login_untaken.png")

-- "Not now" leaves the login screen ready for another try.
tap("AskView/No")
Scenario.waitUntil(function() return not Engine.Scene.Find("AskView/Question") end)
assert(canEnter())
tap("LoginView/Enter")
Scenario.waitUntil(function() return Engine.Scene.Find("AskView/Question") end)

heroes["1004"] = witch
tap("AskView/Yes")
Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end, 30)
assert(#ModelTools.heroes == 5 and #ModelTools.lineUp == 5)

-- A config id that another server sends as a number names the row of its digits, as the dev server takes it.
local player = {role = ModelTools.role, stars = ModelTools.stars, heroes = {}}
for index, hero in ipairs(ModelTools.heroes) do
    player.heroes[index] = {id = hero.id, configid = tonumber(hero.configid), level = hero.level,
                            teamIndex = hero.teamIndex}
end
ModelTools.SetPlayer(player)
assert(ModelTools.heroes[1].configid == "1001" and ModelTools.lineUp[1].configid == "1001",
       tostring(ModelTools.lineUp[1].configid))
