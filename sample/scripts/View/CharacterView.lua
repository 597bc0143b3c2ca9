-- The layer of head bars. The client asks for one bar for each unit as the unit starts, which may be before the
-- battle opens this view, and again when the unit starts once more before play.

local Color = Engine.Color
local Looper = Engine.Looper
local Resources = VurorUdidaz.Resource.ResourceManager

CharacterView = {}
CharacterViewCtrl = {}

-- The front colour of a bar, by side; the trailing part is the same for all.
local OWN, ENEMY, BOSS = Color(0.36, 0.84, 0.36, 1), Color(0.91, 0.25, 0.23, 1), Color(1, 0.54, 0.12, 1)
local TRAILING = Color(1, 0.91, 0.66, 1)
-- World units over a unit's head.
local ABOVE_HEAD = 0.5

-- By unit. A bar goes with its unit's death, and a unit taken again from the pool needs a new one.
local bars = setmetatable({}, {__mode = "k"})

local function frontColour(unit)
    if unit.isLM then return OWN end
    return unit.isBoss and BOSS or ENEMY
end

-- The client keeps each bar over its unit, and units that stand close would have their bars cover each other. So each
-- frame a bar that would cover one lower on the screen, whose unit stands nearer, moves to the nearest place around
-- its own that is free: a row or a few up, or half a bar or a bar aside, so that the bars of a crowd stay near their
-- units rather than stack into a column. Its parts move, in the UI's units, and the bar itself stays where the client
-- put it. The size is the back's, with a gap.
local WIDTH, HEIGHT, GAP = 92, 18, 2
local PARTS = {"Back", "Slide", "Front"}
local PLACES = {}
for rows = 0, 3 do
    for _, across in ipairs {0, -0.5, 0.5, -1, 1} do
        PLACES[#PLACES + 1] = {x = across * (WIDTH + GAP), y = rows * (HEIGHT + GAP)}
    end
end
table.sort(PLACES, function(a, b)
    local nearA, nearB = a.x * a.x + a.y * a.y, b.x * b.x + b.y * b.y
    if nearA ~= nearB then return nearA < nearB end
    return a.x < b.x
end)

-- The bars that are seen: not of a dead unit, nor hidden in the fog.
local function shownBars()
    local shown = {}
    if not CharacterView.gameObject or IsNull(CharacterView.gameObject) then return shown end
    for _, bar in ipairs(CharacterView.gameObject:GetComponentsInChildren(VurorUdidaz.Framework.UIBloodBar)) do
        local back = bar.object.activeInHierarchy and bar.transform:Find("Back")
        if back and back.object:GetComponent(UI.Sprite).enabled then
            local at = bar.transform.localPosition
            shown[#shown + 1] = {bar = bar, x = at.x, y = at.y}
        end
    end
    -- By height on the screen, and across for bars at one height, so that they do not swap from frame to frame.
    table.sort(shown, function(a, b)
        if a.y ~= b.y then return a.y < b.y end
        return a.x < b.x
    end)
    return shown
end

local function isFree(x, y, placed)
    for _, other in ipairs(placed) do
        local isCovered = math.abs(x - other.placedX) < WIDTH + GAP and math.abs(y - other.placedY) < HEIGHT + GAP
        if isCovered then return false end
    end
    return true
end

-- The nearest free place around the bar's own; in a crowd too thick for any, the first free one straight above.
local function placeFor(entry, placed)
    for _, place in ipairs(PLACES) do
        local x, y = entry.x + place.x, entry.y + place.y
        if isFree(x, y, placed) then return x, y end
    end
    local y = entry.y
    while not isFree(entry.x, y, placed) do y = y + HEIGHT + GAP end
    return entry.x, y
end

local function layOut()
    local placed = {}
    for _, entry in ipairs(shownBars()) do
        entry.placedX, entry.placedY = placeFor(entry, placed)
        placed[#placed + 1] = entry
        -- The back stands at the bar's own place when not moved, and the others keep their places beside it.
        local back = entry.bar.transform:Find("Back").localPosition
        local byX, byY = entry.placedX - entry.x - back.x, entry.placedY - entry.y - back.y
        if byX ~= 0 or byY ~= 0 then
            for _, name in ipairs(PARTS) do
                local part = entry.bar.transform:Find(name)
                local at = part.localPosition
                part.localPosition = Engine.Vector3(at.x + byX, at.y + byY, 0)
            end
        end
    end
end

function CharacterView.RegisterUpdateHandler()
    Looper.LateFrame:Add(layOut)
end

function CharacterView.CancelUpdateHandler()
    Looper.LateFrame:Remove(layOut)
end

function CharacterView.Destroy()
    bars = setmetatable({}, {__mode = "k"})
end

-- Whether the fog hides the unit: the client's test then leaves its bar's parts undrawn. A unit without a bar is not
-- hidden.
function CharacterViewCtrl.IsInFog(unit)
    local bar = bars[unit]
    return bar ~= nil and not IsNull(bar) and not bar.mfrontBloodSprite.enabled
end

function CharacterViewCtrl.CreateHudBar(unit)
    local bar = bars[unit]
    if bar and not IsNull(bar) then return bar end
    if not CharacterView.gameObject or IsNull(CharacterView.gameObject) then ViewHelper.OpenView("CharacterView") end

    local object = Resources.AddObject(CharacterView.gameObject, "HudBar")
    bar = object:GetComponent(VurorUdidaz.Framework.UIBloodBar)
    bar:SetTargetUnit(unit)
    bar:SetHealthBarHeight(unit:GetHeight() + ABOVE_HEAD)
    bar:SetHealthBarColor(frontColour(unit), TRAILING)
    bars[unit] = bar
    return bar
end
