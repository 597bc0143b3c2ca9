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
-- still shown: beside the others first, since all of them rise, and above them when the row is full. The first place
-- is clear of the unit's head bar.
local V = Engine.Vector3
local PLACES = {}
for _, y in ipairs {44, 124} do
    for _, x in ipairs {0, -70, 70, -140, 140, -210, 210} do PLACES[#PLACES + 1] = V(x, y, 0) end
end
-- How far a number rises (its template's tween), and the size of one character and of a line, in the UI's units.
local RISE, CHARACTER, LINE = 46, 22, 34
-- The top of the screen that the battle's buttons take, in the UI's units. A number is better there, or cut by the
-- screen's side, than over another, but only the first place is as good as a free one then.
local TOP_BAR, HIDDEN_COST = 90, 0.5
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
-- sight, or else the one where it does least harm; and the screen's rectangle that the text takes there as it rises.
local function placeFor(unit, characters)
    local camera, scale = Engine.Camera.main, ViewHelper.PixelsPerUnit(HurtView.gameObject)
    if not camera then return PLACES[1], {left = 0, right = 0, bottom = 0, top = 0} end
    local head = camera:WorldToScreen(unit.transform.position + V(0, unit:GetHeight(), 0))
    local halfWidth, highest = (characters * CHARACTER / 2 + 4) * scale, Engine.Screen.height - TOP_BAR * scale
    local best, bestRect, fewest
    for index, place in ipairs(PLACES) do
        local x, y = head.x + place.x * scale, head.y + place.y * scale
        local rect = {left = x - halfWidth, right = x + halfWidth, bottom = y - LINE * scale / 2,
                      top = y + (LINE / 2 + RISE) * scale}
        local isOnScreen = rect.left >= 0 and rect.right <= Engine.Screen.width and rect.top <= highest
        local cost = covered(rect) + ((index == 1 or isOnScreen) and 0 or HIDDEN_COST)
        if cost == 0 then return place, rect end
        if not fewest or cost < fewest then best, bestRect, fewest = place, rect, cost end
    end
    return best, bestRect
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
end

function HurtView.CancelUpdateHandler()
    Entity.RemoveListener(EntityMessageType.Entity_JumpFont, onJumpFont)
end
