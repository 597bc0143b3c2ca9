-- The battle's head-up display, as the player sees it: a head bar over every unit, numbers over the fighting, the team
-- mates' skills on buttons that cast with a tap or aim with a drag and then cool down, the clock, and the buttons for
-- automatic play, speed and pause.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

local Runtime = ScriptFramework.CGameManager
local Speed = VurorUdidaz.Framework.FPSManager
local ServerTime = VurorUdidaz.Framework.ServerTime

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local find, pointOf, tap, textOf = Screen.find, Screen.pointOf, Screen.tap, Screen.textOf

-- Two team mates with skills of their own: one cast at the default target, one aimed at the ground.
local function skill(id, cells)
    local row = {}
    for cell, value in pairs(DataManager.GetItem("SysSkillMainVo", "fire_bolt")) do row[cell] = value end
    for cell, value in pairs(cells) do row[cell] = value end
    row.skill_id = id
    DataManager.GetTable("SysSkillMainVo")[id] = row
end
skill("hud_flare", {skill_type = 2, skill_logic_type = 2, cd = 8, skill_name = "Flare"})
skill("hud_quake", {skill_type = 2, skill_logic_type = 2, skill_trigger = 2, need_target = 0, cd = 8,
                    skill_name = "Frost Field"})
Battles.unitLike("1003", "1903", {skill_id = "hud_flare"})
Battles.unitLike("1004", "1904", {skill_id = "hud_quake"})
Battles.addStage("9800", {times = 90}, {{
    {{"2003", 2, 1}, {"2001", 2, 2}, {"2001", 2, 3}},
}})
DataManager.GetBattleRound("9800").camera_pos = 1

Battles.enterTown()
local team = {}
for index, hero in ipairs(ModelTools.lineUp) do
    team[index] = {id = hero.id, configid = hero.configid, exp = 0, teamindex = hero.teamindex}
end
team[3].configid, team[4].configid = "1903", "1904"
local heard = Battles.listen(BattleMessageType.Battle_Action_SkillClick)
Battles.fight("9800", Battles.describe("9800", {}, {selfHeros = team}))

-- The clock shows the limit and counts down what the battle's time limit reads.
assert(textOf("SystemButtonView/Clock/Time"):match("^01:[23]%d$"), textOf("SystemButtonView/Clock/Time"))
Scenario.seconds(2.5)
assert(ServerTime.GetCombatTime() >= 1, ServerTime.GetCombatTime())

-- A bar for each unit, over the unit.
local bars = find("CharacterView"):GetComponentsInChildren(VurorUdidaz.Framework.UIBloodBar)
assert(#bars == 8, #bars .. " bars for five heroes and three monsters")

-- Numbers over the fighting.
local number = Scenario.waitUntil(function()
    local numbers = find("HurtView"):GetComponentsInChildren(VurorUdidaz.Framework.HurtPointUpdate)
    return numbers[1]
end)
assert(number.label.shuzi.text:match("^%+?%d+$"), number.label.shuzi.text)

-- One button for each team mate, named after its first skill.
for slot, name in ipairs {"Arrow Rain", "Flare", "Frost Field", "Blessing"} do
    local button = "SkillView/Skill" .. slot
    assert(textOf(button .. "/Name") == name, textOf(button .. "/Name"))
    assert(not find(button):Find("Lock").activeSelf, slot)
end

-- By hand: a tap casts, and the button shows its cooldown. The hero may be busy with a blow: tap again.
tap("SystemButtonView/Auto")
assert(not Runtime.isGameAuto())
local player = ScriptFramework.CMapManager.GetPlayer()
Scenario.waitUntil(function()
    tap("SkillView/Skill2")
    return #heard[BattleMessageType.Battle_Action_SkillClick] > 0
end)
assert(heard[BattleMessageType.Battle_Action_SkillClick][1] == 1)
Scenario.frames(2)
assert(player:GetCDTime("hud_flare") > 0 and textOf("SkillView/Skill2/Cooldown"):match("^%d$"))
-- The digits stand on a backing that keeps the shade's edges off them.
local digits, backing = ViewHelper.ScreenRect(find("SkillView/Skill2/Cooldown")), find("SkillView/Skill2/Backing")
backing = backing.activeInHierarchy and ViewHelper.ScreenRect(backing)
assert(backing and backing.left <= digits.left and digits.right <= backing.right and backing.bottom <= digits.bottom and
       digits.top <= backing.top)
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/hud.png")

-- A drag from the ground skill's button aims it at the field, with a circle on the ground where it lands.
local from, to = pointOf("SkillView/Skill3"), Engine.Vector2(200, 180)
-- A picture near the drag's end, while the circle shows.
local dragged = 0
local function pictureOfAim()
    dragged = dragged + 1
    if dragged == 8 then Scenario.screenshot("screenshots/hud_aim.png") end
end
Engine.Looper.LateFrame:Add(pictureOfAim)
Scenario.waitUntil(function()
    Scenario.drag(from.x, from.y, to.x, to.y, 0.3)
    return #heard[BattleMessageType.Battle_Action_SkillClick] > 1
end)
assert(heard[BattleMessageType.Battle_Action_SkillClick][2] == 2)
Engine.Looper.LateFrame:Remove(pictureOfAim)

-- Pause stops the clock; speed goes up a level and back.
tap("SystemButtonView/Pause")
assert(Runtime.isPausing() and find("SystemButtonView/Paused").activeSelf)
local paused = textOf("SystemButtonView/Clock/Time")
Scenario.seconds(2)
assert(textOf("SystemButtonView/Clock/Time") == paused)
Scenario.screenshot("screenshots/hud_paused.png")

-- Paused in the thick of the fight, nothing that the player reads is covered: the numbers stay clear of the title, the
-- clock and the buttons, the bars of units that stand close do not cover each other, the word "Paused" leaves the
-- leader in sight, and no unit stands inside an enemy.
local overlaps, describe, controls = Screen.overlaps, Screen.describe, Screen.controls()
assert(Screen.expectNumbersInSight() > 0)

-- A number that its unit has carried under a control, a banner or past the screen's top comes back into sight by the
-- next frame: an "ABSORB" of the leader's, moved there.
local function numbers()
    local all = {}
    for _, shown in ipairs(find("HurtView"):GetComponentsInChildren(VurorUdidaz.Framework.HurtPointUpdate)) do
        all[#all + 1] = shown
    end
    return all
end
BattleView.ShowBanner("A banner over the fight", 30)
local scale = ViewHelper.PixelsPerUnit(find("HurtView"))
local places = {
    {"SystemButtonView/Clock"}, {"BattleView/Banner"}, {"SkillView/Skill2"}, {"SkillView/Skill4"}, {"JoystickView/Pad"},
    {"the top edge", Engine.Vector2(Engine.Screen.width / 2, Engine.Screen.height - 4)},
}
for _, case in ipairs(places) do
    -- Alone, so that it has its place over the leader at once: a number waits while its places are taken, and the
    -- paused battle lets none go. Those that wait take the places that these leave, until none is left.
    local cleared
    repeat
        cleared = numbers()
        for _, shown in ipairs(cleared) do Engine.Object.Destroy(shown.object) end
        Scenario.frames(2)
    until #cleared == 0 and #numbers() == 0
    local before = #numbers()
    ScriptFramework.CEntityMessageManager.SendMsg(EntityMessageType.Entity_JumpFont, player.unique_id,
                                                  '{"battleFontType": 7, "damage": 0}')
    Scenario.frames(2)
    local all = numbers()
    assert(#all == before + 1, case[1])
    local absorb = all[#all]
    local drawn = ViewHelper.ScreenRect(absorb.label.shuzi.object)
    local target = case[2]
    if not target then
        local rect = controls[case[1]] or ViewHelper.ScreenRect(find(case[1]))
        target = Engine.Vector2((rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2)
    end
    local move, at = absorb.moveItem.transform, absorb.moveItem.transform.localPosition
    move.localPosition = Engine.Vector3(at.x + (target.x - (drawn.left + drawn.right) / 2) / scale,
                                        at.y + (target.y - (drawn.bottom + drawn.top) / 2) / scale, 0)
    Scenario.frames(2)
    local ok, problem = pcall(Screen.expectNumbersInSight)
    assert(ok, case[1] .. ": " .. tostring(problem))
end

-- A crowd of bars at one spot, as in a melee, spreads around it rather than into a column.
local crowd = {}
local spot = ViewHelper.ScreenRect(find("SkillView/Skill2"))
for index = 1, 7 do
    local bar = VurorUdidaz.Resource.ResourceManager.AddObject(find("CharacterView"), "HudBar")
    bar.transform.position = UI.InputCamera.mainCamera:ScreenToWorld(Engine.Vector3(spot.left, spot.top + 60, 0))
    local at = bar.transform.localPosition
    bar.transform.localPosition = Engine.Vector3(at.x, at.y, 0)
    crowd[index] = bar
end
Scenario.frames(2)

local shownBars = {}
for _, bar in ipairs(find("CharacterView"):GetComponentsInChildren(VurorUdidaz.Framework.UIBloodBar)) do
    local back = bar.transform:Find("Back").object
    if back.activeInHierarchy and back:GetComponent(UI.Sprite).enabled then
        shownBars[#shownBars + 1] = ViewHelper.ScreenRect(back)
    end
end
assert(#shownBars >= 6, #shownBars)
-- They stay near their units: at most three rows up and one bar aside from where their units' bars would be.
for _, bar in ipairs(find("CharacterView"):GetComponentsInChildren(VurorUdidaz.Framework.UIBloodBar)) do
    local moved = bar.transform:Find("Back").localPosition
    assert(math.abs(moved.x) <= 94.5 and moved.y >= 0 and moved.y <= 60.5, string.format("a bar moved by (%.0f, %.0f)",
                                                                                          moved.x, moved.y))
end
for _, bar in ipairs(crowd) do Engine.Object.Destroy(bar) end
for i = 1, #shownBars do
    for j = i + 1, #shownBars do
        assert(not overlaps(shownBars[i], shownBars[j]), describe(shownBars[i]) .. " and " .. describe(shownBars[j]))
    end
end

local feet = Engine.Camera.main:WorldToScreen(player.transform.position)
local head = Engine.Camera.main:WorldToScreen(player.transform.position + Engine.Vector3(0, player:GetHeight(), 0))
local leader, word = {left = feet.x - 1, right = feet.x + 1, bottom = feet.y, top = head.y},
                     controls["SystemButtonView/Paused"]
assert(not overlaps(leader, word), describe(leader) .. " under " .. describe(word))

-- Enemies that have closed in stand at their places around each other, clear of each other's bodies.
local sides = {}
for side = 0, 1 do sides[side] = ScriptFramework.CMapManager.GetMapEntity(side, 1, true) or {} end
local engaged = 0
for _, own in ipairs(sides[0]) do
    for _, enemy in ipairs(sides[1]) do
        local apart = own.transform.position - enemy.transform.position
        local distance, needed = math.sqrt(apart.x * apart.x + apart.z * apart.z), own.radius + enemy.radius
        if not own.isMoving and not enemy.isMoving and distance < 4 then engaged = engaged + 1 end
        assert(distance >= needed - 0.01 or own.isMoving or enemy.isMoving,
               string.format("%s and %s stand %.2f apart, within %.2f", own.npc_id, enemy.npc_id, distance, needed))
    end
end
assert(engaged >= 3, engaged)

tap("SystemButtonView/Pause")
assert(not Runtime.isPausing())
tap("SystemButtonView/Speed")
assert(Speed.GetTimeScale() == 3 and textOf("SystemButtonView/Speed/Text") == "x1.5")
for _ = 1, 2 do tap("SystemButtonView/Speed") end
assert(Speed.GetTimeScale() == 2)

-- Retreat's question holds the battle as a pause does, and "Not now" lets it go on as before.
local function clockAfter(seconds)
    local before = textOf("SystemButtonView/Clock/Time")
    Scenario.seconds(seconds)
    return before, textOf("SystemButtonView/Clock/Time")
end
tap("BattleView/Leave")
find("AskView/No")
assert(Runtime.isPausing() and not Engine.Scene.Find("SystemButtonView/Paused"))
-- The second already gathered when the battle stopped is still counted.
Scenario.frames(3)
local asked, stillAsked = clockAfter(2)
assert(asked == stillAsked, stillAsked .. " after " .. asked)
tap("AskView/No")
Scenario.waitUntil(function() return not Engine.Scene.Find("AskView") end)
assert(not Runtime.isPausing() and Runtime.isPlaying())
local goneOn, later = clockAfter(2.2)
assert(goneOn ~= later, "the clock stood at " .. later)

-- Numbers keep clear of the controls, banners and screen's edges in every frame of the fighting, and of each other.
-- The client puts each number over its unit before the camera moves in a frame, so in a frame in which the camera
-- jumps the numbers catch up in the next.
local camera = Engine.Camera.main.transform
local cameraWas = camera.position
for _ = 1, 60 do
    local jump = camera.position - cameraWas
    cameraWas = camera.position
    if jump.x * jump.x + jump.y * jump.y + jump.z * jump.z < 1 then Screen.expectNumbersInSight() end
    local covering = Screen.coveringNumbers(Screen.shownNumbers())
    assert(#covering <= 2, table.concat(covering, "; "))
    Scenario.frames(1)
end

tap("SystemButtonView/Auto")
assert(Runtime.isGameAuto())
Battles.backToTown()
assert(not Engine.Scene.Find("SkillView") and not Engine.Scene.Find("CharacterView"))
