-- Plays the sample by taps alone, as far as it goes, and leaves a picture of each screen in screenshots/.

local function visible(path)
    return Scenario.waitUntil(function() return Engine.Scene.Find(path) end)
end

local function tap(path)
    local point = UI.InputCamera.mainCamera:WorldToScreen(visible(path).transform.position)
    Scenario.tap(point.x, point.y)
end

local function textOf(path)
    return visible(path):GetComponent(UI.Label).text
end

local function picture(name)
    Scenario.seconds(0.5)
    Scenario.screenshot("screenshots/" .. name .. ".png")
end

assert(textOf("LoginView/Status/Text") == "Home Server")
picture("login")
tap("LoginView/Enter")

assert(textOf("TopView/Role/Text"):find("Traveller"))
assert(Engine.Scene.name == "Town" and not Engine.Scene.Find("LoginView"))
assert(#visible("Square"):GetComponentsInChildren(Engine.Animator) == 5)
assert(visible("BGM_bgm_town"):GetComponent(Engine.AudioSource).isPlaying)
picture("town")

-- The town drags, and springs back inside its limits.
local townCamera = Engine.Camera.main.transform
Scenario.drag(320, 180, 20, 180, 0.5)
Scenario.seconds(2)
assert(townCamera.localPosition.x > 7.8 and townCamera.localPosition.x <= 8, townCamera.localPosition.x)

tap("TopView/Sound")
assert(visible("BGM_bgm_town"):GetComponent(Engine.AudioSource).mute)

tap("TopView/LogOut")
picture("question")
tap("AskView/No")
assert(ScriptFramework.CViewManager.GetOpenViewList() == '["TopView"]')

local gold = ModelTools.role.gold
tap("TopView/Fight")
Scenario.waitUntil(ScriptFramework.CGameManager.isPlaying)
-- The meadow's preset hazes the distance with the colour of its sky.
local settings = Engine.RenderSettings.current
assert(settings.fog and settings.fogMode == Engine.FogMode.Linear and settings.fogEndDistance == 110)
Scenario.seconds(3)
-- The meadow lies under a fog that clears round the points where the pointer is lifted.
Scenario.tap(220, 180)
picture("battle")
-- The head-up display: the clock counts down the stage's limit, and the heroes and the monsters have head bars.
assert(textOf("SystemButtonView/Clock/Time"):match("^02:5%d$"), textOf("SystemButtonView/Clock/Time"))
assert(#visible("CharacterView"):GetComponentsInChildren(VurorUdidaz.Framework.UIBloodBar) >= 5)
Scenario.waitUntil(function() return textOf("BattleView/Leave/Text") == "To town" end, 180)
local result = textOf("BattleView/Status/Text")
assert(result:find("Victory") and ModelTools.role.gold > gold and ModelTools.stars.stage_1 > 0, result)
picture("result")
tap("BattleView/Leave")

-- A second battle, given up half-way, earns nothing.
gold = ModelTools.role.gold
tap("TopView/Fight")
Scenario.waitUntil(ScriptFramework.CGameManager.isPlaying)
Scenario.seconds(4)
tap("BattleView/Leave")
assert(textOf("TopView/Gold/Text") == tostring(gold) and Engine.Scene.name == "Town")

print("result: " .. result .. ", and back in the town in frame " .. Engine.Time.frame)
