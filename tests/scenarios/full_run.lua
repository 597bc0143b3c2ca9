-- Plays the sample by taps alone, from the login through the town, the hero list and the stage list into a battle on
-- auto and back, and leaves a picture of each screen in screenshots/. The lines that begin "result:" depend on the
-- seed only.

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")

local Battle = ScriptFramework.CBattleMessageManager
local Runtime = ScriptFramework.CGameManager

local function visible(path)
    return Scenario.waitUntil(function()
        local object = Engine.Scene.Find(path)
        return object and object.activeInHierarchy and object
    end)
end

local function tapAt(point)
    Scenario.tap(point.x, point.y)
end

local function tap(path)
    tapAt(UI.InputCamera.mainCamera:WorldToScreen(visible(path).transform.position))
end

local function textOf(path)
    return visible(path):GetComponent(UI.Label).text
end

local function picture(name)
    Scenario.seconds(0.5)
    Scenario.screenshot("screenshots/" .. name .. ".png")
end

local function inTown()
    return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView")
end

-- The damage dealt in the first battle, by who dealt it. A change names its caster by hero id and npc id only: each
-- hero has an id of its own, while monsters have hero id 0, so they count by their kind. A change without a caster
-- (hero id 0 and no npc id) counts for nobody.
local dealt, names, isCounting = {}, {}, false
Battle.AddListener(BattleMessageType.Battle_AddDamage, function(message)
    local change = message.Param
    if not isCounting or change.value >= 0 or (change.c_uid == 0 and change.c_nid == "") then return end
    local who = change.c_uid ~= 0 and string.format("hero %d", change.c_uid) or "monster " .. change.c_nid
    dealt[who] = (dealt[who] or 0) - change.value
    local row = DataManager.GetHero(change.c_nid)
    names[who] = row and row.name or change.c_nid
end)

local function printDamage()
    local dealers = {}
    for who in pairs(dealt) do dealers[#dealers + 1] = who end
    table.sort(dealers)
    for _, who in ipairs(dealers) do
        print(string.format("result: %s (%s) dealt %.0f", names[who], who, dealt[who]))
    end
end

assert(textOf("LoginView/Status/Text") == "Home Server")
picture("login")
tap("LoginView/Enter")

Scenario.waitUntil(inTown)
assert(textOf("TopView/Role/Text"):find("Traveller"))
assert(not Engine.Scene.Find("LoginView"))
assert(#visible("Square"):GetComponentsInChildren(Engine.Animator) == 5)
assert(visible("BGM_bgm_town"):GetComponent(Engine.AudioSource).isPlaying)
picture("town")

-- The town drags, and springs back inside its limits.
local townCamera = Engine.Camera.main.transform
Scenario.drag(320, 180, 20, 180, 0.5)
Scenario.seconds(2)
assert(townCamera.localPosition.x > 7.8 and townCamera.localPosition.x <= 8, townCamera.localPosition.x)

-- The scenarios' client has no sound device, and the sound button says so although the sound is not muted.
assert(Engine.AudioListener.isSilent and not ScriptFramework.LuaHelper.GetAudioManager():isMuteAll())
assert(visible("TopView/Sound/Icon"):GetComponent(UI.Sprite).spriteName == "sound_off")
tap("TopView/Sound")
assert(visible("BGM_bgm_town"):GetComponent(Engine.AudioSource).mute)

tap("TopView/LogOut")
picture("question")
tap("AskView/No")
assert(ScriptFramework.CViewManager.GetOpenViewList() == '["TopView"]')

-- Dragged back, the tavern's door leads to the hero list.
Scenario.drag(20, 180, 320, 180, 0.5)
Scenario.seconds(2)
tapAt(Engine.Camera.main:WorldToScreen(Engine.Vector3(-9, 1, 2.5)))
visible("HeroListView")
assert(not Engine.Scene.Find("TopView") and textOf("HeroListView/Shown/Name"):find("Aldric"))
picture("heroes")

-- The hero on the pedestal turns as the pointer drags across it.
local showcase = Engine.Scene.Find("HomeCameraRoot"):GetComponent(Engine.Camera)
local spot = Engine.Scene.Find("Showcase/Spot").transform
local onModel = showcase:WorldToScreen(spot.position + Engine.Vector3(0, 1.5, 0))
Scenario.drag(onModel.x, onModel.y, onModel.x - 100, onModel.y, 0.5)
local yaw = spot.children[1]:Find("Model").localEulerAngles.y
assert(yaw > 30 and yaw < 41, yaw)

-- A card shows its hero; a tick sends one to the bench, but never the leader.
local function card(name)
    for _, item in ipairs(Engine.Scene.Find("HeroListView/Side/List/Grid").transform.children) do
        if item:Find("Name").object:GetComponent(UI.Label).text:find(name) then return item end
    end
end
tapAt(UI.InputCamera.mainCamera:WorldToScreen(card("Wren").position))
Scenario.waitUntil(function() return textOf("HeroListView/Shown/Name"):find("Wren") end)
tapAt(UI.InputCamera.mainCamera:WorldToScreen(card("Ember"):Find("Tick").position))
tapAt(UI.InputCamera.mainCamera:WorldToScreen(card("Aldric"):Find("Tick").position))
assert(#ModelTools.lineUp == 4 and not ModelTools.IsInLineUp(3) and ModelTools.IsInLineUp(1))
assert(textOf("HeroListView/Side/Count") == "In the team: 4 of 5")
picture("showcase")

-- The stage list, with the team as chosen.
tap("HeroListView/Stages")
visible("StageView")
assert(Engine.Scene.Find("TopView") and not textOf("StageView/Team"):find("Ember"), textOf("StageView/Team"))
picture("stages")

-- Every head bar that is shown stands over its unit, from the first frame of that unit on.
local bars = Screen.watchBars()
local gold = ModelTools.role.gold
local function fightFirstStage()
    tap("StageView/List/Grid/Stage1/Fight")
    visible("LoadingView")
end
fightFirstStage()
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/loading.png")
assert(textOf("LoadingView/Stage") == "The Meadow")
isCounting = true
Scenario.waitUntil(Runtime.isPlaying, 30)
local melee = Screen.watchNumbers("melee")
local bodies = Screen.watchBodies()
-- The meadow's preset hazes the distance with the colour of its sky.
local settings = Engine.RenderSettings.current
assert(settings.fog and settings.fogMode == Engine.FogMode.Linear and settings.fogEndDistance == 110)
Scenario.waitUntil(function() return not Engine.Scene.Find("LoadingView") end)
local started = Engine.Time.frame
Scenario.seconds(3)
-- A tap on the field sends the player's hero there.
Scenario.tap(Engine.Screen.width * 0.34, Engine.Screen.height * 0.5)
picture("battle")
-- The numbers over the fight stay clear of the title, the clock and the buttons.
Screen.expectNumbersInSight()
-- The head-up display: the clock counts down the stage's limit, and the heroes and the monsters have head bars.
assert(textOf("SystemButtonView/Clock/Time"):match("^02:5%d$"), textOf("SystemButtonView/Clock/Time"))
assert(#visible("CharacterView"):GetComponentsInChildren(VurorUdidaz.Framework.UIBloodBar) >= 5)

Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end, 180)
local frames = Engine.Time.frame - started
isCounting = false
melee.stop()
bars.stop()
bodies.stop()
-- The units of a melee keep out of each other's bodies: none stands inside another for more than a glimpse.
print(bodies.describe())
assert(bodies.longest <= 3 and bodies.inside <= bodies.frames / 100, bodies.describe())
-- Numbers that cover each other in at most one frame in twenty, and never more than two pairs at once; and the numbers
-- of the fight shown, nearly all of them for their whole time.
print(melee.describe())
assert(melee.covered <= melee.frames / 20 and melee.most <= 2, table.concat(melee.worst, "; "))
local count, short = melee.shown()
assert(count >= 40 and short <= count / 10, melee.describe())
assert(textOf("ResultView/Title") == "Victory!" and ModelTools.role.gold > gold and ModelTools.stars.stage_1 > 0)
picture("result")
printDamage()
local title, stars = textOf("ResultView/Title"), ModelTools.stars.stage_1
print(string.format("result: %s with %d stars in %d frames", title, stars, frames))
tap("ResultView/Leave")
Scenario.waitUntil(inTown, 30)

-- A second battle, paused and given up half-way once the player has said so, earns nothing.
gold = ModelTools.role.gold
tap("TopView/Fight")
fightFirstStage()
Scenario.waitUntil(Runtime.isPlaying, 30)
Scenario.seconds(4)
tap("SystemButtonView/Pause")
tap("BattleView/Leave")
assert(textOf("AskView/Question"):find("Leave the battle"), textOf("AskView/Question"))
tap("AskView/No")
Scenario.waitUntil(function() return not Engine.Scene.Find("AskView") end)
assert(Runtime.isPausing() and Engine.Scene.Find("BattleView"))
tap("BattleView/Leave")
picture("retreat")
tap("AskView/Yes")
Scenario.waitUntil(inTown, 30)
assert(textOf("TopView/Gold/Text") == tostring(gold))

print("result: back in the town in frame " .. Engine.Time.frame)
