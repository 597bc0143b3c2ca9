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
        local bar = barOf[unit]
        if bar and not IsNull(bar) and bar.mfrontBloodSprite.enabled then shown = shown + 1 end
    end
    return shown, #units
end

-- In every frame, from the first on: no number is shown over a unit whose bar the fog hides; and until the team has
-- walked on, no bar of an enemy, which all stand far ahead in the fog.
local isEarly, early, hiddenNumbers = true, {}, {}
local watch = Scenario.everyFrame(function()
    if isEarly and select(1, shownBars(ENEMY)) > 0 then early[#early + 1] = Engine.Time.frame end
    for _, shown in ipairs(HurtView and HurtView.Shown() or {}) do
        local bar, label = barOf[shown.unit], shown.number.label.shuzi
        if bar and not IsNull(bar) and not bar.mfrontBloodSprite.enabled and label.object.activeInHierarchy and
           label.alpha > 0 then
            hiddenNumbers[#hiddenNumbers + 1] = label.text .. " in frame " .. Engine.Time.frame
        end
    end
end)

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
isEarly = false
assert(#early == 0, "enemies' bars shown in the fog in frames " .. table.concat(early, ", "))

-- The team walks on, and the first enemy comes out of the fog.
Scenario.waitUntil(function() return shownBars(ENEMY) > 0 end, 20)
Scenario.seconds(0.5)
Battles.picture("stage_fog")

assert(Battles.report() == "EndBattle(true,3)", Battles.report())
Scenario.stopWatching(watch)
assert(#hiddenNumbers == 0, #hiddenNumbers .. " numbers over units in the fog: " .. table.concat(hiddenNumbers, ", "))
assert(Battles.storedStars("3") == 3)
Battles.backToTown()
assert(IsNull(PostMist3.Instance))
CharacterViewCtrl.CreateHudBar = createBar
