-- A battle fought by hand, as a player on a phone would: automatic play off, the hero steered with the joystick at the
-- bottom left and by taps on the ground, an enemy picked by a tap, the team mates' skills cast from their buttons, and
-- the stage won.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

local Runtime = ScriptFramework.CGameManager
local Vector3 = Engine.Vector3

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")
local find, pointOf, tap, textOf = Screen.find, Screen.pointOf, Screen.tap, Screen.textOf

-- The field as the battle camera shows it.
local function onScreen(world)
    return Engine.Camera.main:WorldToScreen(world)
end

-- A small stage: two goblins that wait where they stand until the team comes near.
Battles.unitLike("2001", "2911", {hp = 1500, warning_range = 5})
Battles.addStage("9810", {times = 120}, {{
    {{"2911", 2, 4}, {"2911", 2, 5}},
}})

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Action_SkillClick, BattleMessageType.Battle_Action_SetTarget)
Battles.fight("9810", Battles.describe("9810"))

tap("SystemButtonView/Auto")
assert(not Runtime.isGameAuto())
local hero = ScriptFramework.CMapManager.GetPlayer()
local casts = heard[BattleMessageType.Battle_Action_SkillClick]
local function position() return hero.transform.position end

-- The joystick: the hero walks the way the knob is pushed, as seen through the camera, and stops when it is let go.
local stick = find("JoystickView/Pad")
local pad = pointOf("JoystickView/Pad")
local camera = Engine.Camera.main.transform
local ahead = Vector3(camera.forward.x, 0, camera.forward.z).normalized
for index, push in ipairs {{along = ahead, x = 0, y = 45}, {along = camera.right, x = 45, y = 0}} do
    local from = position()
    if index == 1 then
        ScriptFramework.LuaTimerManager.CreateTimerEventByLuaFunction(function()
            Scenario.screenshot("screenshots/by_hand_joystick.png")
        end, 1, false, false)
    end
    Scenario.drag(pad.x, pad.y, pad.x + push.x, pad.y + push.y, 1.2)
    local walked = position() - from
    assert(walked.magnitude > 2 and Vector3.Dot(walked.normalized, push.along) > 0.9, tostring(walked))
    local stopped = position()
    Scenario.frames(3)
    assert(Vector3.Distance(position(), stopped) < 0.1 and not hero.isMoving, "the hero walks on")
end
-- The thumb was on the stick, not on the ground: no walk there, and no mark.
assert(not Engine.Scene.Find("mouseclick(Clone)"))

-- A tap on the ground walks the hero there, under a mark. The camera is still catching up with the hero: the point
-- is where it meets the ground.
local goal = position() + Vector3(-2, 0, -3)
local point = onScreen(goal)
Scenario.tap(point.x, point.y)
local mark = find("mouseclick(Clone)").transform.position
assert(Vector3.Distance(mark, goal) < 0.6 and mark.y > 0, tostring(mark))
Scenario.waitUntil(function() return Vector3.Distance(position(), Vector3(mark.x, 0, mark.z)) < 0.3 end, 4)
Scenario.screenshot("screenshots/by_hand_walk.png")

-- Each team mate's skill from its button: a tap casts it, a drag aims it on the field first. The hero may be busy
-- with a blow, or the skill out of reach: tap again.
local started = {}
ScriptFramework.CEntityMessageManager.AddListener(EntityMessageType.Entity_Skill_Start, function(message)
    if message.UnitID == hero.unique_id then started[message.Param] = true end
end)
for slot, skill in ipairs(hero.skills) do
    local button = "SkillView/Skill" .. slot
    Scenario.waitUntil(function()
        if slot == 1 then
            local from, to = pointOf(button), onScreen(Vector3(8, 0, 0))
            Scenario.drag(from.x, from.y, to.x, to.y, 0.3)
        else
            tap(button)
        end
        Scenario.frames(3)
        return started[skill]
    end, 20)
    assert(casts[#casts] == slot - 1 and textOf(button .. "/Cooldown"):match("^%d+$"), button)
end
-- A tap on a goblin picks it, and the hero goes for it.
local goblin = ScriptFramework.CMapManager.GetMapEntity(1, 1, true)[1]
point = onScreen(goblin.transform.position)
Scenario.tap(point.x, point.y)
local picks = heard[BattleMessageType.Battle_Action_SetTarget]
assert(picks[#picks] == goblin.unique_id, tostring(picks[#picks]))
Scenario.waitUntil(function()
    return not goblin.isLive or Vector3.Distance(position(), goblin.transform.position) < 3
end)

-- The stage is won with automatic play still off, and the result leads back to the town.
assert(Battles.report() == "EndBattle(true,3)" and not Runtime.isGameAuto(), Battles.calls[1])
Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end)
assert(textOf("ResultView/Title") == "Victory!", textOf("ResultView/Title"))
-- Nobody is steered over the result.
Scenario.waitUntil(function() return not stick.activeSelf end, 1)
Scenario.seconds(0.5)
Scenario.screenshot("screenshots/by_hand_won.png")
tap("ResultView/Leave")
Scenario.waitUntil(function() return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") end, 30)
assert(not Engine.Scene.Find("JoystickView"))
