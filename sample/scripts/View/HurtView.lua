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
-- Numbers that come close after each other take the next of these places, so that they cover each other less where
-- units crowd.
local V = Engine.Vector3
local LANES = {V(0, 0, 0), V(-52, 28, 0), V(52, 28, 0), V(-26, 58, 0), V(26, 58, 0), V(0, 88, 0)}
local last = {time = -1, index = 0}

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

local function nextLane()
    local now = Engine.Time.now
    local index = now - last.time < SHOWN_FOR and last.index % #LANES + 1 or 1
    last = {time = now, index = index}
    return LANES[index]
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
    number.moveItem.transform.localPosition = nextLane()
    fadeLater(number)
end

function HurtView.RegisterUpdateHandler()
    Entity.AddListener(EntityMessageType.Entity_JumpFont, onJumpFont)
end

function HurtView.CancelUpdateHandler()
    Entity.RemoveListener(EntityMessageType.Entity_JumpFont, onJumpFont)
end
