-- The sample's fog stage, entered from the stage list: the fog of war covers what the team does not see, enemies and
-- their head bars included, until the team comes near; the battle is won on auto beneath it.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")
local Map = ScriptFramework.CMapManager
local OWN, ENEMY, HERO_AND_MONSTER = 0, 1, 8

-- The head bar of each unit, as the client asks for them.
local barOf = {}
local createBar = CharacterViewCtrl.CreateHudBar
CharacterViewCtrl.CreateHudBar = function(unit)
    local bar = createBar(unit)
    barOf[unit] = bar
    return bar
end

-- How many of the side's units show their bars, and how many there are.
local function shownBars(side)
    local units, shown = Map.GetMapEntity(side, HERO_AND_MONSTER, true) or {}, 0
    for _, unit in ipairs(units) do
        if barOf[unit].mfrontBloodSprite.enabled then shown = shown + 1 end
    end
    return shown, #units
end

Battles.enterTown()
Battles.fightStage("3")
local fog = Scenario.waitUntil(function() return not IsNull(PostMist3.Instance) and PostMist3.Instance end)
assert(fog.doMist)

-- Once the fog has heard where the heroes stand, they are in the clear and the enemies far ahead in the fog.
Scenario.seconds(1)
local heroes, team = shownBars(OWN)
assert(heroes == team and team == 5, heroes .. " of " .. team)
local enemies, pack = shownBars(ENEMY)
assert(enemies == 0 and pack == 3, enemies .. " of " .. pack)

-- The team walks on, and the first enemy comes out of the fog.
Scenario.waitUntil(function() return shownBars(ENEMY) > 0 end, 20)
Scenario.seconds(0.5)
Battles.picture("stage_fog")

assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.storedStars("3") == 3)
Battles.backToTown()
assert(IsNull(PostMist3.Instance))
CharacterViewCtrl.CreateHudBar = createBar
