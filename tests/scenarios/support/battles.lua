-- What the scenarios of the kinds of battle share: the way from the login into a battle of their own description,
-- rows that only they need, and what the battle tells the scripts on the way.

local Battle = ScriptFramework.CBattleMessageManager
local Runtime = ScriptFramework.CGameManager

local Screen = dofile(debug.getinfo(1, "S").source:sub(2):match(".*/") .. "screen.lua")

local Battles = {calls = {}}

-- The battle's reports to the scripts, as "EndBattle(true,3)", in the order in which they came.
for _, name in ipairs {"EndBattle", "PassRound"} do
    local answer = BattleManager[name]
    BattleManager[name] = function(isPassed, text)
        table.insert(Battles.calls, string.format("%s(%s,%s)", name, tostring(isPassed), text))
        return answer(isPassed, text)
    end
end

local function inTown()
    return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView")
end

function Battles.enterTown()
    local button = Scenario.waitUntil(function() return Engine.Scene.Find("LoginView/Enter") end)
    local point = UI.InputCamera.mainCamera:WorldToScreen(button.transform.position)
    Scenario.tap(point.x, point.y)
    Scenario.waitUntil(inTown)
end

-- A copy of one of the sample's rows under another id, with these cells changed. A unit's row is both a hero's and,
-- for a monster, a monster's; rows are kept once they are read, so each scenario uses ids of its own.
function Battles.unitLike(npcId, id, cells)
    local row = {}
    for cell, value in pairs(DataManager.GetHero(npcId)) do row[cell] = value end
    for cell, value in pairs(cells or {}) do row[cell] = value end
    row.npc_id, row.hero_id = id, id
    DataManager.GetTable("SysHeroMainVo")[id] = row
    if DataManager.GetMonster(npcId) then DataManager.GetTable("SysMonsterMainVo")[id] = row end
end

-- A stage of the Meadow with these cells, and its rounds from `rounds[1]` on, each putting the team on points 1 to 5.
function Battles.addStage(id, cells, rounds)
    local stage = {name = "Test stage " .. id, scene_map_id = "Meadow", victory_conditions = 4, times = 180,
                   spawn_type = {2, 1}, battle_round_id = id, battle_round_count = #rounds}
    for cell, value in pairs(cells) do stage[cell] = value end
    DataManager.GetTable("SysBattleSceneVo")[id] = stage
    for index, waves in ipairs(rounds) do
        DataManager.GetTable("SysBattleRoundVo")[tostring(id + index - 1)] = {hero_1 = "1,2,3,4,5", monster_2 = waves,
                                                                           camera_pos = 1}
    end
end

-- The description of a battle on that stage by the player's team, with these flags and members.
function Battles.describe(stageId, flags, members)
    local description = {battleconfigId = 1, selfHeros = ModelTools.lineUp,
                         info = {sceneId = stageId, roundCount = 1, tblBattleSpecialParam = {}}}
    for flag, value in pairs(flags or {}) do description.info[flag] = value end
    for member, value in pairs(members or {}) do description[member] = value end
    return description
end

-- From now on: the payloads of these battle messages by id (true for none), and all of their ids in order.
function Battles.listen(...)
    local heard = {order = {}}
    for _, id in ipairs {...} do
        heard[id] = {}
        Battle.AddListener(id, function(message)
            local param = message.Param
            table.insert(heard[id], param == nil and true or param)
            table.insert(heard.order, id)
        end)
    end
    return heard
end

-- Goes from the town into the stage and waits until the battle plays.
function Battles.fight(stageId, description)
    Battles.calls = {}
    Game.EnterBattle(stageId, description)
    Scenario.waitUntil(Runtime.isPlaying, 30)
    -- The loading screen lifts only after play has begun, and until then it takes the taps.
    Scenario.waitUntil(function() return not Engine.Scene.Find("LoadingView") end)
end

-- Goes from the town through the stage list into one of the sample's stages by taps, and waits until the battle
-- plays.
function Battles.fightStage(stageId)
    Battles.calls = {}
    Screen.tap("TopView/Fight")
    Screen.tap("StageView/List/Grid/Stage" .. stageId .. "/Fight")
    Scenario.waitUntil(Runtime.isPlaying, 30)
    Scenario.waitUntil(function() return not Engine.Scene.Find("LoadingView") end)
end

-- A picture of the battle under way, in screenshots/.
function Battles.picture(name)
    Scenario.screenshot("screenshots/" .. name .. ".png")
end

-- The first report that starts with this ("EndBattle" by default), once it has come.
function Battles.report(prefix, seconds)
    prefix = prefix or "EndBattle"
    return Scenario.waitUntil(function()
        for _, call in ipairs(Battles.calls) do
            if call:sub(1, #prefix) == prefix then return call end
        end
    end, seconds or 120)
end

-- Once the server has answered, the stars that it keeps for the stage.
function Battles.storedStars(stageId)
    return Scenario.waitUntil(function() return ModelTools.stars["stage_" .. stageId] end, 10)
end

function Battles.backToTown()
    BattleManager.Leave()
    Scenario.waitUntil(inTown, 30)
end

return Battles
