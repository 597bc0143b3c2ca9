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
-- frame a bar that would cover one lower on the screen, whose unit stands nearer, moves up above it: its parts move,
-- in the UI's units, and the bar itself stays where the client put it. The size is the back's, with a gap.
local WIDTH, HEIGHT, GAP = 92, 18, 2
local PARTS = {"Back", "Slide", "Front"}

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

local function covers(a, y, b)
    return math.abs(a.x - b.x) < WIDTH + GAP and math.abs(y - b.placed) < HEIGHT + GAP
end

local function layOut()
    local placed = {}
    for _, entry in ipairs(shownBars()) do
        local y, moved = entry.y, true
        while moved do
            moved = false
            for _, other in ipairs(placed) do
                if covers(entry, y, other) then y, moved = other.placed + HEIGHT + GAP, true end
            end
        end
        entry.placed = y
        placed[#placed + 1] = entry
        for _, name in ipairs(PARTS) do
            local part = entry.bar.transform:Find(name)
            local at = part.localPosition
            if at.y ~= y - entry.y then part.localPosition = Engine.Vector3(at.x, y - entry.y, 0) end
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
