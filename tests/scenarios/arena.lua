-- The sample's arena, entered from the stage list: the gate waits until another player's heroes stand at the stage's
-- points, marked as the rival's, and the battle is won when they have all fallen.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/screen.lua")

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Spawn_Fight_Enemies_Finished,
                             BattleMessageType.Battle_GamePrepare, BattleMessageType.Battle_Spawn_One_Finished)
Battles.fightStage("5")
local bodies = Screen.watchBodies()

-- The camera keeps the fight out from under the skill buttons and the pad: never for more than two seconds at a time
-- do two or more units stand under those controls, lower on the screen than the top of one and within its width.
local lowFrames, longestLow, lowest = 0, 0, math.huge
local function watchTheFight()
    local controls, under = Screen.controls(), {}
    for _, path in ipairs {"JoystickView/Pad", "SkillView/Skill1", "SkillView/Skill2", "SkillView/Skill3",
                           "SkillView/Skill4"} do
        if controls[path] then under[#under + 1] = controls[path] end
    end
    local low = 0
    for side = 0, 1 do
        for _, unit in ipairs(ScriptFramework.CMapManager.GetMapEntity(side, 1, true) or {}) do
            local middle = unit.transform.position + Engine.Vector3(0, unit:GetHeight() / 2, 0)
            local point = Engine.Camera.main:WorldToScreen(middle)
            lowest = math.min(lowest, point.y)
            for _, control in ipairs(under) do
                if point.y < control.top and point.x >= control.left and point.x <= control.right then
                    low = low + 1
                    break
                end
            end
        end
    end
    lowFrames = low >= 2 and lowFrames + 1 or 0
    longestLow = math.max(longestLow, lowFrames)
end
Engine.Looper.LateFrame:Add(watchTheFight)
-- The rival's name stands over the field as the fight begins.
Scenario.waitUntil(function()
    local banner = Engine.Scene.Find("BattleView/Banner/Text")
    return banner and banner.activeInHierarchy and banner:GetComponent(UI.Label).text == "Morgan's line-up"
end, 2)
assert(table.concat(heard.order, " "):find(BattleMessageType.Battle_Spawn_Fight_Enemies_Finished .. ".*"
                                          .. BattleMessageType.Battle_GamePrepare))

-- The rival's heroes look like the player's own, and each stands on a ring of the rival's colour.
local rivals = {}
for _, unit in ipairs(heard[BattleMessageType.Battle_Spawn_One_Finished]) do
    local ring = unit.transform:Find("RivalHalo")
    assert((ring ~= nil) == unit.isBL, unit.npc_id)
    if unit.isBL then
        assert(unit.isHero, unit.npc_id)
        rivals[#rivals + 1] = unit.npc_id
    end
end
assert(table.concat(rivals, " ") == "1001 1003 1005", table.concat(rivals, " "))
-- The two sides meet under the rival's name.
Scenario.seconds(1.8)
assert(Engine.Scene.Find("BattleView/Banner").activeInHierarchy)
Battles.picture("stage_arena")

local report = Battles.report()
bodies.stop()
print(bodies.describe())
assert(bodies.longest <= 3 and bodies.inside <= bodies.frames / 100, bodies.describe())
Engine.Looper.LateFrame:Remove(watchTheFight)
assert(lowest < math.huge)
assert(longestLow <= 60, string.format("the fight stayed under the controls for %d frames", longestLow))
local stars = tonumber(report:match("^EndBattle%(true,(%d)%)$"))
assert(stars and stars >= 1, report)
assert(Battles.storedStars("5") == stars)

Battles.backToTown()
