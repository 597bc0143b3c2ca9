-- The sample's guided fight, entered from the stage list: the guide points at one thing after the other, and since
-- the fight decides nothing by itself, it is the guide that ends it once every wave has fallen.

local Battles = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "support/battles.lua")

Battles.enterTown()
local heard = Battles.listen(BattleMessageType.Battle_Spawn_AllWavesSpawned)
Battles.fightStage("4")

-- The first hint, and its arrow over the pad.
local hint = Scenario.waitUntil(function() return Engine.Scene.Find("GuideView/Hint/Text") end)
Scenario.seconds(1.5)
assert(hint:GetComponent(UI.Label).text:find("Drag the pad"), hint:GetComponent(UI.Label).text)
assert(GuideObject.Instance.GuidePointsCount == 1 and GuideObject.Instance:GetPoint(0).guide_id == "walk")
assert(GuideObject.Instance:GetPoint(0).guide_object.transform.parent.object.name == "Pad")
Battles.picture("stage_guided")

-- Every wave falls, and the battle goes on until the guide has said its last word.
Scenario.waitUntil(function() return #heard[BattleMessageType.Battle_Spawn_AllWavesSpawned] == 1 end, 120)
Scenario.seconds(1)
assert(#Battles.calls == 0, table.concat(Battles.calls, " "))
assert(ScriptFramework.CGameManager.isPlaying())
Scenario.waitUntil(function() return hint:GetComponent(UI.Label).text:find("Well done") end, 30)
assert(#Battles.calls == 0, table.concat(Battles.calls, " "))

assert(Battles.report() == "EndBattle(true,3)", Battles.report())
assert(GuideView.Done() == nil and GuideObject.Instance.GuidePointsCount == 0)
assert(Battles.storedStars("4") == 3)
Battles.backToTown()
