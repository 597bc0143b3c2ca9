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

tap("TopView/Sound")
assert(visible("BGM_bgm_town"):GetComponent(Engine.AudioSource).mute)

tap("TopView/LogOut")
picture("question")
tap("AskView/No")
assert(ScriptFramework.CViewManager.GetOpenViewList() == '["TopView"]')

print("result: " .. ModelTools.role.name .. " reached the town in frame " .. Engine.Time.frame)
