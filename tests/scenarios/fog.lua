-- The sample's fog stage, entered from the stage list: the fog of war covers what the team does not see, and the
-- battle is won on auto beneath it.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

Battles.enterTown()
Battles.fightStage("3")
local fog = Scenario.waitUntil(function() return not IsNull(PostMist3.Instance) and PostMist3.Instance end)
assert(fog.doMist)
-- It waits for the first refresh of what the heroes see.
Scenario.seconds(1.5)
Battles.picture("stage_fog")

assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(Battles.storedStars("3") == 3)
Battles.backToTown()
assert(IsNull(PostMist3.Instance))
