-- The numbers that float over a fight. The client tells of each outcome with Entity_JumpFont; this view makes a
-- number for it, over the unit that it happened to, and lets it go a moment later.

local Entity = ScriptFramework.CEntityMessageManager
local Resources = VurorUdidaz.Resource.ResourceManager
local Routines = Engine.Routines
local cjson = require "cjson.safe"

HurtView = {}

-- The client's kinds (BattleFontType).
local ATTACK_BL, ATTACK_LM, CRIT, HEAL, MISS, IMMUNE, BLOCK, ABSORB, CRIT_LM, CRIT_BL = 0, 1, 2, 3, 4, 5, 6, 7, 8, 9
-- Game seconds a number stays before it fades.
local SHOWN_FOR = 0.5
-- A new number takes the first of these places, in the UI's units from the unit's head, where it covers no number
-- still shown and stays in sight: straight over the head first, then a little aside, then a row up; all of them
-- near enough to the unit to be read as its own. Where none is free, it waits its turn. The first place is clear of
-- the unit's head bar.
local V = Engine.Vector3
local PLACES = {}
for _, y in ipairs {44, 124} do
    for _, x in ipairs {0, -70, 70} do PLACES[#PLACES + 1] = V(x, y, 0) end
end
-- Game seconds an outcome may wait for a free place before it is let go.
local LONGEST_WAIT = 1.5
-- The UI's units kept free beside a number, for the drift of units that fight side by side.
local APART = 8
-- How far a number rises (its template's tween), and the size of one character and of a line, in the UI's units.
local RISE, CHARACTER, LINE = 46, 22, 34
-- The battle's title, banners, clock and buttons are drawn over the numbers: a number keeps out from under them, and
-- inside the screen's edges.
local COVERS = {"BattleView/Status", "BattleView/Banner", "BattleView/Leave", "SystemButtonView/Clock",
                "SystemButtonView/Auto", "SystemButtonView/Speed", "SystemButtonView/Pause", "SystemButtonView/Paused",
                "GuideView/Hint", "SkillView/Skill1", "SkillView/Skill2", "SkillView/Skill3", "SkillView/Skill4",
                "JoystickView/Pad"}
-- The numbers shown, with their units and the screen rectangles that they were to take as they rose; and the
-- outcomes that wait for a place, oldest first.
local live, waiting = {}, {}

-- Outcomes that show a word in place of a number.
local WORDS = {[MISS] = "MISS", [IMMUNE] = "IMMUNE", [BLOCK] = "BLOCK", [ABSORB] = "ABSORB"}

-- The client tells of every hit as one to the own side; the drawing tells the sides apart by the unit's team.
local function kindFor(unit, kind)
    if kind == ATTACK_LM or kind == ATTACK_BL then return unit.isLM and ATTACK_LM or ATTACK_BL end
    if kind == CRIT or kind == CRIT_LM or kind == CRIT_BL then return unit.isLM and CRIT_LM or CRIT_BL end
    return kind
end

local function textFor(kind, amount)
    if WORDS[kind] then return WORDS[kind], "" end
    local shown = tostring(math.floor(math.abs(amount) + 0.5))
    return kind == HEAL and "+" or "", shown
end

local function overlaps(a, b)
    return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

-- Room, in the UI's units, kept around each control: the client puts a number over its unit after the scripts' frame,
-- so a unit or a camera on the move carries it a little way before the next frame brings it back into sight.
local ROOM = 16

-- The screen's rectangles, in pixels, of the controls shown over the numbers, with the room around them.
local function controlRects()
    local rects, room = {}, ROOM * ViewHelper.PixelsPerUnit(HurtView.gameObject)
    for _, path in ipairs(COVERS) do
        local object = Engine.Scene.Find(path)
        local rect = object and object.activeInHierarchy and ViewHelper.ScreenRect(object)
        if rect then
            rects[#rects + 1] = {left = rect.left - room, right = rect.right + room, bottom = rect.bottom - room,
                                 top = rect.top + room}
        end
    end
    return rects
end

local function isInSight(rect, controls)
    if rect.left < 0 or rect.right > Engine.Screen.width or rect.bottom < 0 or rect.top > Engine.Screen.height then
        return false
    end
    for _, control in ipairs(controls) do
        if overlaps(rect, control) then return false end
    end
    return true
end

local function moved(rect, up, across)
    return {left = rect.left + across, right = rect.right + across, bottom = rect.bottom + up, top = rect.top + up}
end

-- How far, in pixels, a text in this rectangle has to move up (below 0: down) and sideways to come out from under the
-- controls and inside the screen's edges. A control in the upper half of the screen sends it down below the control,
-- one in the lower half up above it, so that it stays near its unit.
local function shiftIntoSight(rect, controls)
    local width, height = Engine.Screen.width, Engine.Screen.height
    local up, across = 0, 0
    if rect.left < 0 then across = -rect.left end
    if rect.right > width then across = width - rect.right end
    if rect.top > height then up = height - rect.top end
    if rect.bottom + up < 0 then up = -rect.bottom end
    for _ = 1, #controls do
        local at, step = moved(rect, up, across), 0
        for _, control in ipairs(controls) do
            if overlaps(at, control) then
                local isHigh = control.bottom + control.top > height
                local need = isHigh and control.bottom - at.top or control.top - at.bottom
                if math.abs(need) > math.abs(step) then step = need end
            end
        end
        if step == 0 then break end
        up = up + step
    end
    return up, across
end

-- Where a number takes its place, and the screen's rectangle that it takes as it rises the rest of its way: as
-- reckoned when it was placed, and once the client has put it over its unit, as it is drawn now.
local function pathOf(shown, scale)
    local number = shown.number
    if not number.moveItem.activeInHierarchy then return shown.rect end
    local drawn = ViewHelper.ScreenRect(number.label.shuzi.object)
    if not drawn then return shown.rect end
    local rise = number.label.shuzi.object.transform.parent.localPosition.y
    local middle, halfWidth = (drawn.left + drawn.right) / 2, (shown.rect.right - shown.rect.left) / 2
    halfWidth = math.max(halfWidth, (drawn.right - drawn.left) / 2)
    return {left = middle - halfWidth, right = middle + halfWidth, bottom = drawn.bottom,
            top = drawn.top + math.max(0, RISE - rise) * scale}
end

-- The numbers still shown, and the rectangles that they take from now on.
local function shownPaths(scale)
    local kept, paths = {}, {}
    for _, shown in ipairs(live) do
        if not IsNull(shown.number) then
            kept[#kept + 1] = shown
            paths[#paths + 1] = pathOf(shown, scale)
        end
    end
    live = kept
    return paths
end

local function coversAny(rect, paths, room)
    local wider = {left = rect.left - room, right = rect.right + room, bottom = rect.bottom, top = rect.top}
    for _, path in ipairs(paths) do
        if overlaps(wider, path) then return true end
    end
    return false
end

-- The first place over the unit where a text of this many characters covers none of the numbers shown and stays in
-- sight, and the screen's rectangle that the text takes there as it rises; nothing while there is none.
local function placeFor(unit, characters, paths, controls)
    local camera, scale = Engine.Camera.main, ViewHelper.PixelsPerUnit(HurtView.gameObject)
    if not camera then return nil end
    -- The client raises each number by the setting's offset above the head.
    local head = camera:WorldToScreen(unit.transform.position + V(0, unit:GetHeight(), 0))
    local headY = head.y + (BattleSetting.offsetToHeroHeadBlood or 0) * scale
    local halfWidth = (characters * CHARACTER / 2 + 4) * scale
    local best, bestRect
    for _, place in ipairs(PLACES) do
        local x, y = head.x + place.x * scale, headY + place.y * scale
        local rect = {left = x - halfWidth, right = x + halfWidth, bottom = y - LINE * scale / 2,
                      top = y + (LINE / 2 + RISE) * scale}
        if not coversAny(rect, paths, APART * scale) then
            if isInSight(rect, controls) then return place, rect end
            -- Near a control or the screen's edge, the place is taken back into sight; it must still cover nothing.
            if not best then
                local up, across = shiftIntoSight(rect, controls)
                local into = moved(rect, up, across)
                if not coversAny(into, paths, APART * scale) then
                    best, bestRect = V(place.x + across / scale, place.y + up / scale, 0), into
                end
            end
        end
    end
    return best, bestRect
end

local function fadeLater(number)
    Routines.Start(function()
        Routines.Wait(SHOWN_FOR)
        if not IsNull(number) then number:FadeOut() end
    end)
end

local function show(entry, place, rect)
    local object = Resources.AddObject(HurtView.gameObject, "HurtNumber")
    local number = object:GetComponent(VurorUdidaz.Framework.HurtPointUpdate)
    local word, amount = textFor(entry.kind, entry.amount)
    number:SetHero(entry.unit)
    number:SetText(entry.kind, word, amount)
    number.moveItem.transform.localPosition = place
    live[#live + 1] = {number = number, unit = entry.unit, rect = rect}
    fadeLater(number)
end

-- A unit that has left the field; one that has just died still lies there, and its last blow is told.
local function isGone(unit)
    return IsNull(unit) or IsNull(unit.transform)
end

-- The fog hides a unit's numbers as it hides its head bar (the client hides those already shown): the outcomes of a
-- unit in the fog are not told.
local function isHidden(unit)
    return CharacterViewCtrl.IsInFog and CharacterViewCtrl.IsInFog(unit)
end

-- Each outcome that waits, oldest first, takes the first free place over its unit. Those of one unit that wait
-- together add up into one number of their kind, and one that has waited too long is let go: it would tell of a
-- moment long past.
local function showWaiting(seconds)
    if #waiting == 0 or IsNull(HurtView.gameObject) then return end
    local scale = ViewHelper.PixelsPerUnit(HurtView.gameObject)
    local paths, controls, still = shownPaths(scale), controlRects(), {}
    for _, entry in ipairs(waiting) do
        entry.waited = entry.waited + seconds
        if not isGone(entry.unit) and not isHidden(entry.unit) and entry.waited <= LONGEST_WAIT then
            local word, amount = textFor(entry.kind, entry.amount)
            local place, rect = placeFor(entry.unit, #word + #amount, paths, controls)
            if place then
                show(entry, place, rect)
                paths[#paths + 1] = rect
            else
                still[#still + 1] = entry
            end
        end
    end
    waiting = still
end

-- A number follows its unit, which may walk under the controls: each frame such a number moves back into sight.
local function keepInSight()
    if #live == 0 or IsNull(HurtView.gameObject) then return end
    local camera, scale = UI.InputCamera.mainCamera, ViewHelper.PixelsPerUnit(HurtView.gameObject)
    local controls = camera and controlRects() or {}
    for _, shown in ipairs(live) do
        -- A number is shown once the client has put it over its unit.
        if not IsNull(shown.number) and shown.number.moveItem.activeInHierarchy then
            local move = shown.number.moveItem.transform
            local at = camera:WorldToScreen(move.position)
            -- The text as drawn may be wider than it was reckoned.
            local drawn = ViewHelper.ScreenRect(shown.number.label.shuzi.object)
            local halfWidth = (shown.rect.right - shown.rect.left) / 2
            if drawn then halfWidth = math.max(halfWidth, (drawn.right - drawn.left) / 2) end
            local rect = {left = at.x - halfWidth, right = at.x + halfWidth, bottom = at.y - LINE * scale / 2,
                          top = at.y + (LINE / 2 + RISE) * scale}
            local up, across = shiftIntoSight(rect, controls)
            if up ~= 0 or across ~= 0 then
                local place = move.localPosition
                move.localPosition = V(place.x + across / scale, place.y + up / scale, 0)
            end
        end
    end
end

-- Whether a text covers another by more than a quarter of the smaller one's width and height, so that neither reads.
local function hides(a, b)
    local across = math.min(a.right, b.right) - math.max(a.left, b.left)
    local up = math.min(a.top, b.top) - math.max(a.bottom, b.bottom)
    local smaller = (a.right - a.left) * (a.top - a.bottom) < (b.right - b.left) * (b.top - b.bottom) and a or b
    return across > (smaller.right - smaller.left) / 4 and up > (smaller.top - smaller.bottom) / 4
end

-- A unit that dashes or is thrown back carries its numbers onto those of others. The younger of two numbers that come
-- to hide each other goes, and the older is read to its end. The room is the way they may still go before the frame
-- is drawn.
local function endTheCovering()
    local scale, kept = ViewHelper.PixelsPerUnit(HurtView.gameObject), {}
    local room = APART * scale
    for _, shown in ipairs(live) do
        local label = not IsNull(shown.number) and shown.number.moveItem.activeInHierarchy and shown.number.label.shuzi
        local drawn = label and ViewHelper.ScreenRect(label.object)
        if drawn then
            drawn = {left = drawn.left - room, right = drawn.right + room, bottom = drawn.bottom, top = drawn.top}
            local isHiding = false
            for _, other in ipairs(kept) do
                if hides(drawn, other) then isHiding = true end
            end
            if isHiding then
                Engine.Object.Destroy(shown.number.object)
            else
                kept[#kept + 1] = drawn
            end
        end
    end
end

local function onLateFrame(seconds)
    if IsNull(HurtView.gameObject) then return end
    endTheCovering()
    showWaiting(seconds or 0)
    keepInSight()
end

local function onJumpFont(message)
    local unit = ScriptFramework.CMapManager.GetUnit(message.UnitID)
    local font = cjson.decode(message.Param or "")
    if not unit or not font or IsNull(HurtView.gameObject) or isHidden(unit) then return end
    local kind = kindFor(unit, tonumber(font.battleFontType) or ATTACK_LM)
    local amount = tonumber(font.damage) or 0
    local word, shown = textFor(kind, amount)
    -- A hit for nothing is not worth a number.
    if word == "" and shown == "0" then return end

    for _, entry in ipairs(waiting) do
        if entry.unit == unit and entry.kind == kind then
            entry.amount = entry.amount + amount
            return
        end
    end
    waiting[#waiting + 1] = {unit = unit, kind = kind, amount = amount, waited = 0}
    showWaiting(0)
end

-- The numbers shown, each with the unit that it tells of.
function HurtView.Shown()
    local shown = {}
    for _, entry in ipairs(live) do
        if not IsNull(entry.number) then shown[#shown + 1] = {number = entry.number, unit = entry.unit} end
    end
    return shown
end

function HurtView.RegisterUpdateHandler()
    Entity.AddListener(EntityMessageType.Entity_JumpFont, onJumpFont)
    Engine.Looper.LateFrame:Add(onLateFrame)
end

function HurtView.CancelUpdateHandler()
    Entity.RemoveListener(EntityMessageType.Entity_JumpFont, onJumpFont)
    Engine.Looper.LateFrame:Remove(onLateFrame)
end
