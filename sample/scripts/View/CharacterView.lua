-- The layer of head bars. The client asks for one bar for each unit as the unit starts, which may be before the
-- battle opens this view, and again when the unit starts once more before play.

local Color = Engine.Color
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
