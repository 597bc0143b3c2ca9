-- The team as the player chooses it in the hero list: the ticks never choose more heroes than a battle seats, a tick
-- that may not change says why, the stage list names who will fight, and the server keeps the choice, so that the
-- next login brings it back. Here a battle seats four.

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local find, tap, textOf = Screen.find, Screen.tap, Screen.textOf

for _, round in pairs(DataManager.GetTable("SysBattleRoundVo")) do round.hero_1 = "1,2,3,4" end
-- One stage more than the list shows at once.
DataManager.GetTable("SysBattleSceneVo")["7"] = {name = "Far Field", summary = "Beyond the fold",
                                                 scene_map_id = "Meadow", battle_round_id = "100"}

local logins = 0
ScriptFramework.CWebMessageManager.AddListener_model(1001, function()
    logins = logins + 1
end)

tap(Scenario.waitUntil(function() return Engine.Scene.Find("LoginView/Enter") end) and "LoginView/Enter")
Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end)
tap("TopView/Heroes")

local function card(name)
    for _, item in ipairs(find("HeroListView/Side/List/Grid").transform.children) do
        if item:Find("Name").object:GetComponent(UI.Label).text:find(name) then return item end
    end
end
-- The list shows four cards and a half: a card out of view is dragged into it first. A tick keeps the list where it
-- was, the ticked card under the finger.
local function tick(name)
    local function tickPoint() return UI.InputCamera.mainCamera:WorldToScreen(card(name):Find("Tick").position) end
    local point = tickPoint()
    local bottom, top = Engine.Screen.height * 0.125, Engine.Screen.height * 0.72
    if point.y < bottom or point.y > top then
        local by = point.y < bottom and 110 or -110
        Scenario.drag(point.x - 150, Engine.Screen.height * 0.4, point.x - 150, Engine.Screen.height * 0.4 + by, 0.3)
        Scenario.seconds(0.6)
        point = tickPoint()
    end
    Scenario.tap(point.x, point.y)
    Scenario.frames(2)
    local now = card(name) and tickPoint()
    local shown = now and string.format("%.0f", now.y) or "off"
    assert(now and math.abs(now.x - point.x) < 1 and math.abs(now.y - point.y) < 1,
           string.format("%s's tick moved from %.0f to %s", name, point.y, shown))
end
local function lineUp()
    local names = {}
    for _, hero in ipairs(ModelTools.lineUp) do names[#names + 1] = DataManager.GetHero(hero.configid).name end
    return table.concat(names, " ")
end

-- The pedestal's cheers of a man's and of a woman's victory, as a turning camera plays them over the shown hero.
local spot = Engine.Scene.Find("Showcase/Spot")
local rotate = spot:AddComponent(CameraRotate)
rotate.m_modelObj = spot.transform.children[1].object
rotate:ShowNanWinEffect()
rotate:ShowNvWinEffect()
-- A missing effect or voice would be an error line.
Scenario.seconds(0.5)
for _, effect in ipairs {"nanzhujue_win", "nvzhujue_win"} do assert(Engine.Scene.Find(effect .. "(Clone)"), effect) end
Engine.Object.Destroy(rotate)

-- A new player fights with the leader and the first heroes, as many as are seated.
assert(lineUp() == "Aldric Wren Ember Isolde", lineUp())
assert(textOf("HeroListView/Side/Count") == "In the team: 4 of 5")
assert(textOf("HeroListView/Side/Note") == "A battle seats 4 heroes.", textOf("HeroListView/Side/Note"))

-- Each refused tick says why, and changes nothing.
local refusals = {
    {"Pip", "A battle seats 4: tick one off first."},
    {"Aldric", "Aldric leads every battle."},
}
for _, case in ipairs(refusals) do
    tick(case[1])
    assert(textOf("HeroListView/Side/Note") == case[2], textOf("HeroListView/Side/Note"))
    assert(lineUp() == "Aldric Wren Ember Isolde", lineUp())
end
tick("Wren")
tick("Pip")
assert(lineUp() == "Aldric Ember Isolde Pip", lineUp())
assert(textOf("HeroListView/Side/Note") == "A battle seats 4 heroes.")
tick("Ember")
tick("Isolde")
tick("Pip")
assert(lineUp() == "Aldric Pip", lineUp())
assert(textOf("HeroListView/Side/Note") == "A team needs 2 heroes at least.", textOf("HeroListView/Side/Note"))
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/team.png")
tick("Isolde")

-- The stage list names the team, and says that it scrolls.
tap("HeroListView/Stages")
assert(textOf("StageView/Team") == "Your team: Aldric, Isolde, Pip", textOf("StageView/Team"))
assert(find("StageView/More").activeSelf)
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/team_stages.png")
-- Dragged to its end, the list has no more to show, and says nothing more.
Scenario.drag(Engine.Screen.width / 2, Engine.Screen.height * 0.3, Engine.Screen.width / 2, Engine.Screen.height * 0.7,
              0.4)
Scenario.seconds(1)
-- The scene finds no inactive object.
assert(find("StageView/List/Grid/Stage7").activeInHierarchy and not Engine.Scene.Find("StageView/More"))
Scenario.screenshot("screenshots/team_stages_end.png")
tap("StageView/Back")

-- A second login, as after logging out or a restart of the server that keeps its players: the team is the one
-- chosen. The answers come in the order of the requests, so the server has taken the choice by then.
local account = {}
PlatformWrapper.Login(function(answer) account = answer end)
Scenario.waitUntil(function() return account.uid end)
VurorUdidaz.Net.LuaSocket.getInstance():send(require("amf3").encode({code = 1001, uid = account.uid,
                                                                      token = account.token}))
Scenario.waitUntil(function() return logins == 2 end)
assert(lineUp() == "Aldric Isolde Pip", lineUp())
