-- What the scenarios see and touch on the screen, by object path: each waits until the object is there.

local Screen = {}

function Screen.find(path)
    return Scenario.waitUntil(function() return Engine.Scene.Find(path) end)
end

-- In pixels, as the UI camera shows the object.
function Screen.pointOf(path)
    return UI.InputCamera.mainCamera:WorldToScreen(Screen.find(path).transform.position)
end

function Screen.tap(path)
    local point = Screen.pointOf(path)
    Scenario.tap(point.x, point.y)
end

function Screen.textOf(path)
    return Screen.find(path):GetComponent(UI.Label).text
end

function Screen.overlaps(a, b)
    return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

function Screen.describe(rect)
    return string.format("(%.0f..%.0f, %.0f..%.0f)", rect.left, rect.right, rect.bottom, rect.top)
end

-- The screen's rectangles, by path, of the battle's title, banners, clock and buttons that are shown, which are drawn
-- over the fight.
function Screen.controls()
    local rects = {}
    for _, path in ipairs {"BattleView/Status", "BattleView/Banner", "BattleView/Leave", "SystemButtonView/Clock",
                           "SystemButtonView/Auto", "SystemButtonView/Speed", "SystemButtonView/Pause",
                           "SystemButtonView/Paused", "GuideView/Hint", "SkillView/Skill1", "SkillView/Skill2",
                           "SkillView/Skill3", "SkillView/Skill4", "JoystickView/Pad"} do
        local object = Engine.Scene.Find(path)
        if object and object.activeInHierarchy then rects[path] = ViewHelper.ScreenRect(object) end
    end
    return rects
end

-- Fails when a number over the fight lies under one of the controls or past the screen's edge; gives how many are
-- shown.
function Screen.expectNumbersInSight()
    local controls, shown = Screen.controls(), 0
    for _, number in ipairs(Screen.find("HurtView"):GetComponentsInChildren(VurorUdidaz.Framework.HurtPointUpdate)) do
        local label = number.label.shuzi
        if label.object.activeInHierarchy and label.text ~= "" then
            shown = shown + 1
            local rect = ViewHelper.ScreenRect(label.object)
            assert(rect.left >= 0 and rect.right <= Engine.Screen.width and rect.bottom >= 0 and
                   rect.top <= Engine.Screen.height, label.text .. Screen.describe(rect) .. " past the screen's edge")
            for control, under in pairs(controls) do
                assert(not Screen.overlaps(rect, under),
                       label.text .. Screen.describe(rect) .. " under " .. control .. Screen.describe(under))
            end
        end
    end
    return shown
end

-- The numbers over the fight that the player sees: each with its label's screen rectangle.
function Screen.shownNumbers()
    local shown, view = {}, Engine.Scene.Find("HurtView")
    if not view then return shown end
    for _, number in ipairs(view:GetComponentsInChildren(VurorUdidaz.Framework.HurtPointUpdate)) do
        local label = number.label.shuzi
        if label.object.activeInHierarchy and label.text ~= "" and label.alpha > 0 then
            shown[#shown + 1] = {number = number, text = label.text, rect = ViewHelper.ScreenRect(label.object)}
        end
    end
    return shown
end

-- Whether two rectangles cover each other by more than a quarter of the smaller one's width and height.
function Screen.covers(a, b)
    local across = math.min(a.right, b.right) - math.max(a.left, b.left)
    local up = math.min(a.top, b.top) - math.max(a.bottom, b.bottom)
    local smaller = (a.right - a.left) * (a.top - a.bottom) < (b.right - b.left) * (b.top - b.bottom) and a or b
    return across > (smaller.right - smaller.left) / 4 and up > (smaller.top - smaller.bottom) / 4
end

-- The pairs of shown numbers that cover each other, described.
function Screen.coveringNumbers(shown)
    local found = {}
    for i = 1, #shown do
        for j = i + 1, #shown do
            if Screen.covers(shown[i].rect, shown[j].rect) then
                found[#found + 1] = shown[i].text .. Screen.describe(shown[i].rect) .. " and " .. shown[j].text ..
                                    Screen.describe(shown[j].rect)
            end
        end
    end
    return found
end

-- How far, in the UI's units, a number may stand from its unit's head: aside, and above or below it. The highest of
-- the places over a unit, risen, is 243 above its head.
local ASIDE, ABOVE, BELOW = 100, 250, 40

-- Fails when a shown number stands so far from its unit's head that it could be read as another's.
local function expectNumbersNearTheirUnits()
    local camera, view = Engine.Camera.main, Engine.Scene.Find("HurtView")
    if not camera or not view then return end
    local scale = ViewHelper.PixelsPerUnit(view)
    for _, shown in ipairs(HurtView.Shown()) do
        local label, unit = shown.number.label.shuzi, shown.unit
        if label.object.activeInHierarchy and not IsNull(unit) then
            local rect = ViewHelper.ScreenRect(label.object)
            local head = camera:WorldToScreen(unit.transform.position + Engine.Vector3(0, unit:GetHeight(), 0))
            local across = ((rect.left + rect.right) / 2 - head.x) / scale
            local up = ((rect.bottom + rect.top) / 2 - head.y) / scale
            assert(math.abs(across) <= ASIDE and up <= ABOVE and up >= -BELOW,
                   string.format("%s stands (%.0f, %.0f) from the head of %s", label.text, across, up, unit.npc_id))
        end
    end
end

-- Counts, after every frame from now on while the battle plays, the frames in which shown numbers cover each other
-- and the most pairs at once, and fails when a number lies under a control or past the screen's edge or stands far
-- from its unit; `melee.stop()` ends the count. With a name, leaves a picture of the frame with the most numbers in
-- screenshots/.
function Screen.watchNumbers(picture)
    local melee = {frames = 0, covered = 0, most = 0, worst = {}, busiest = 0, seen = {}}
    local watch = Scenario.everyFrame(function()
        if not ScriptFramework.CGameManager.isPlaying() then return end
        melee.frames = melee.frames + 1
        local shown = Screen.shownNumbers()
        -- A picture of the frame with the most numbers yet.
        if picture and #shown > melee.busiest then
            melee.busiest = #shown
            Scenario.screenshot("screenshots/" .. picture .. ".png")
        end
        for _, entry in ipairs(HurtView and HurtView.Shown() or {}) do
            local label = entry.number.label.shuzi
            if label.object.activeInHierarchy and label.alpha > 0 then
                melee.seen[entry.number] = (melee.seen[entry.number] or 0) + 1
            end
        end
        local covering = Screen.coveringNumbers(shown)
        if #covering > 0 then melee.covered = melee.covered + 1 end
        if #covering > melee.most then melee.most, melee.worst = #covering, covering end
        if Engine.Scene.Find("HurtView") then
            Screen.expectNumbersInSight()
            expectNumbersNearTheirUnits()
        end
    end)
    function melee.stop()
        Scenario.stopWatching(watch)
    end
    -- How many numbers were shown, and how many of them for less than half a second: cut short, or let go.
    function melee.shown()
        local count, short = 0, 0
        for _, frames in pairs(melee.seen) do
            count = count + 1
            if frames < 15 then short = short + 1 end
        end
        return count, short
    end
    function melee.describe()
        local count, short = melee.shown()
        return string.format("numbers cover each other in %d of %d frames (%.1f %%), at most %d pairs at once; " ..
                             "%d numbers shown, %d of them for less than half a second", melee.covered, melee.frames,
                             100 * melee.covered / math.max(1, melee.frames), melee.most, count, short)
    end
    return melee
end

-- From now on, after every frame while the battle plays: how deep the living heroes, monsters and bosses stand in each
-- other's bodies, on the ground. A pair stands inside one another when their feet are nearer than half of their two
-- bodies' radii, as their scale makes them. `bodies.stop()` ends the count; `bodies.describe()` tells what it found.
function Screen.watchBodies()
    local bodies = {frames = 0, inside = 0, longest = 0, deepest = math.huge, worst = ""}
    local run = 0
    -- Heroes and monsters, and bosses, which are listed apart.
    local HERO_AND_MONSTER, BOSS = 8, 12
    local function living()
        local units = {}
        for side = 0, 1 do
            for _, tag in ipairs {HERO_AND_MONSTER, BOSS} do
                for _, unit in ipairs(ScriptFramework.CMapManager.GetMapEntity(side, tag, true) or {}) do
                    if unit.isLive then units[#units + 1] = unit end
                end
            end
        end
        return units
    end
    local watch = Scenario.everyFrame(function()
        if not ScriptFramework.CGameManager.isPlaying() then return end
        bodies.frames = bodies.frames + 1
        local units, isInside = living(), false
        for i = 1, #units do
            for j = i + 1, #units do
                local a, b = units[i], units[j]
                local apart = a.transform.position - b.transform.position
                local share = math.sqrt(apart.x * apart.x + apart.z * apart.z) /
                              (a.radius * a.transform.localScale.x + b.radius * b.transform.localScale.x)
                if share < 0.5 then isInside = true end
                if share < bodies.deepest then
                    bodies.deepest = share
                    bodies.worst = string.format("%s and %s in frame %d", a.npc_id, b.npc_id, Engine.Time.frame)
                end
            end
        end
        run = isInside and run + 1 or 0
        if isInside then bodies.inside = bodies.inside + 1 end
        bodies.longest = math.max(bodies.longest, run)
    end)
    function bodies.stop()
        Scenario.stopWatching(watch)
    end
    function bodies.describe()
        return string.format("units stand inside one another in %d of %d frames, at most %d frames at a time; the " ..
                             "deepest, %s, stood %.2f of their radii apart", bodies.inside, bodies.frames,
                             bodies.longest, bodies.worst, bodies.deepest)
    end
    return bodies
end

-- How far, in pixels, a screen point lies from the screen's line from a to b.
local function distanceToLine(point, a, b)
    local dx, dy = b.x - a.x, b.y - a.y
    local along = math.max(0, math.min(1, ((point.x - a.x) * dx + (point.y - a.y) * dy) / (dx * dx + dy * dy)))
    local x, y = a.x + along * dx - point.x, a.y + along * dy - point.y
    return math.sqrt(x * x + y * y)
end

-- From now on, the head bar that the client asks for each unit, and after every frame, a check that each bar that is
-- shown stands over its unit: on the line from its head to a unit of length above it.
function Screen.watchBars()
    local barOf, watched = {}, {}
    local createBar = CharacterViewCtrl.CreateHudBar
    CharacterViewCtrl.CreateHudBar = function(unit)
        local bar = createBar(unit)
        barOf[unit] = bar
        return bar
    end
    watched.barOf = barOf
    watched.watch = Scenario.everyFrame(function()
        local battle, ui = Engine.Camera.main, UI.InputCamera.mainCamera
        if not battle or not ui then return end
        for unit, bar in pairs(barOf) do
            if not IsNull(bar) and bar.object.activeInHierarchy and bar.mfrontBloodSprite.enabled and
               not IsNull(unit) then
                local at = ui:WorldToScreen(bar.transform.position)
                local head = unit.transform.position + Engine.Vector3(0, unit:GetHeight(), 0)
                local low, high = battle:WorldToScreen(head), battle:WorldToScreen(head + Engine.Vector3(0, 1, 0))
                assert(distanceToLine(at, low, high) <= 2,
                       string.format("the bar of %s is shown at (%.0f, %.0f), its head at (%.0f, %.0f)", unit.npc_id,
                                     at.x, at.y, low.x, low.y))
            end
        end
    end)
    function watched.stop()
        Scenario.stopWatching(watched.watch)
        CharacterViewCtrl.CreateHudBar = createBar
    end
    return watched
end

return Screen
