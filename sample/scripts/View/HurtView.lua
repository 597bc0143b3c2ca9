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
-- still shown and stays in sight: beside the others first, since all of them rise, and above them when the row is
-- full. The first place is clear of the unit's head bar.
local V = Engine.Vector3
local PLACES = {}
for _, y in ipairs {44, 124} do
    for _, x in ipairs {0, -70, 70, -140, 140, -210, 210} do PLACES[#PLACES + 1] = V(x, y, 0) end
end
-- How far a number rises (its template's tween), and the size of one character and of a line, in the UI's units.
local RISE, CHARACTER, LINE = 46, 22, 34
-- The battle's title, banners, clock and buttons are drawn over the numbers. A number kept out of sight behind them,
-- or cut by the screen's edge, is worse than one that covers another.
local COVERS = {"BattleView/Status", "BattleView/Banner", "BattleView/Leave", "SystemButtonView/Clock",
                "SystemButtonView/Auto", "SystemButtonView/Speed", "SystemButtonView/Pause", "SystemButtonView/Paused",
                "GuideView/Hint", "SkillView/Skill1", "SkillView/Skill2", "SkillView/Skill3", "SkillView/Skill4",
                "JoystickView/Pad"}
local HIDDEN_COST = 100
-- The numbers shown, with the screen rectangles that they may take while they rise.
local live = {}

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

-- How many of the numbers shown a text in this rectangle would cover.
local function covered(rect)
    local count, kept = 0, {}
    for _, other in ipairs(live) do
        if not IsNull(other.number) then
            kept[#kept + 1] = other
            if overlaps(rect, other.rect) then count = count + 1 end
        end
    end
    live = kept
    return count
end

-- The first place over the unit where a text of this many characters covers none of the numbers shown and stays in
-- sight, or else the one where it does least harm, brought into sight; and the screen's rectangle that the text takes
-- there as it rises.
local function placeFor(unit, characters)
    local camera, scale = Engine.Camera.main, ViewHelper.PixelsPerUnit(HurtView.gameObject)
    if not camera then return PLACES[1], {left = 0, right = 0, bottom = 0, top = 0} end
    -- The client raises each number by the setting's offset above the head.
    local head = camera:WorldToScreen(unit.transform.position + V(0, unit:GetHeight(), 0))
    local headY = head.y + (BattleSetting.offsetToHeroHeadBlood or 0) * scale
    local halfWidth, controls = (characters * CHARACTER / 2 + 4) * scale, controlRects()
    local best, bestRect, fewest
    for _, place in ipairs(PLACES) do
        local x, y = head.x + place.x * scale, headY + place.y * scale
        local rect = {left = x - halfWidth, right = x + halfWidth, bottom = y - LINE * scale / 2,
                      top = y + (LINE / 2 + RISE) * scale}
        local cost = covered(rect) + (isInSight(rect, controls) and 0 or HIDDEN_COST)
        if cost == 0 then return place, rect end
        if not fewest or cost < fewest then best, bestRect, fewest = place, rect, cost end
    end
    local up, across = shiftIntoSight(bestRect, controls)
    if up == 0 and across == 0 then return best, bestRect end
    return V(best.x + across / scale, best.y + up / scale, 0), moved(bestRect, up, across)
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

local function fadeLater(number)
    Routines.Start(function()
        Routines.Wait(SHOWN_FOR)
        if not IsNull(number) then number:FadeOut() end
    end)
end

local function onJumpFont(message)
    local unit = ScriptFramework.CMapManager.GetUnit(message.UnitID)
    local font = cjson.decode(message.Param or "")
    if not unit or not font or IsNull(HurtView.gameObject) then return end
    local kind = kindFor(unit, tonumber(font.battleFontType) or ATTACK_LM)
    local word, amount = textFor(kind, tonumber(font.damage) or 0)
    -- A hit for nothing is not worth a number.
    if word == "" and amount == "0" then return end

    local object = Resources.AddObject(HurtView.gameObject, "HurtNumber")
    local number = object:GetComponent(VurorUdidaz.Framework.HurtPointUpdate)
    number:SetHero(unit)
    number:SetText(kind, word, amount)
    local place, rect = placeFor(unit, #word + #amount)
    number.moveItem.transform.localPosition = place
    live[#live + 1] = {number = number, rect = rect}
    fadeLater(number)
end

function HurtView.RegisterUpdateHandler()
    Entity.AddListener(EntityMessageType.Entity_JumpFont, onJumpFont)
    Engine.Looper.LateFrame:Add(keepInSight)
end

function HurtView.CancelUpdateHandler()
    Entity.RemoveListener(EntityMessageType.Entity_JumpFont, onJumpFont)
    Engine.Looper.LateFrame:Remove(keepInSight)
end
