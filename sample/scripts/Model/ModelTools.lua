-- The player, as the server last sent it, and the line-up chosen in the hero list.

local Network = require "Network"

ModelTools = {heroes = {}, stars = {}, lineUp = {}}

-- The ids of the heroes chosen for the team; the server keeps them as the player's `team`.
local chosen = {}

-- The player's hero leads every battle.
function ModelTools.IsLeader(hero)
    return DataManager.GetHero(hero.configid).pos == 5
end

-- The most heroes that a battle seats: the fewest points for the team in a round of a stage of the list.
function ModelTools.Seats()
    local fewest
    for _, stage in pairs(DataManager.GetTable("SysBattleSceneVo")) do
        local first = stage.summary and tonumber(stage.battle_round_id)
        for index = 0, first and (stage.battle_round_count or 1) - 1 or -1 do
            local round = DataManager.GetBattleRound(tostring(first + index))
            if round and round.hero_1 then
                local _, points = round.hero_1:gsub("[^,]+", "")
                fewest = math.min(fewest or points, points)
            end
        end
    end
    return fewest or 5
end

local function byPlace()
    local heroes = {}
    for _, hero in ipairs(ModelTools.heroes) do heroes[#heroes + 1] = hero end
    table.sort(heroes, function(a, b) return a.teamIndex < b.teamIndex end)
    return heroes
end

-- The team as a battle wants it described: the chosen heroes by their places, one after the other, as many as a
-- battle seats.
local function makeLineUp()
    local seats = ModelTools.Seats()
    ModelTools.lineUp = {}
    for _, hero in ipairs(byPlace()) do
        if chosen[hero.id] and #ModelTools.lineUp < seats then
            local index = #ModelTools.lineUp + 1
            ModelTools.lineUp[index] = {id = hero.id, configid = hero.configid, exp = 0, teamindex = index}
        end
    end
    chosen = {}
    for _, hero in ipairs(ModelTools.lineUp) do chosen[hero.id] = true end
end

-- A player who has never chosen fights with the leaders and then the first heroes by their places, up to the seats.
local function firstChoice()
    local seats, picks = ModelTools.Seats(), {}
    local heroes = byPlace()
    for _, isLeading in ipairs {true, false} do
        for _, hero in ipairs(heroes) do
            if ModelTools.IsLeader(hero) == isLeading and #picks < seats then picks[#picks + 1] = hero.id end
        end
    end
    return picks
end

-- `keepsTeam` when the answer is to a choice of the team, which the model already holds.
function ModelTools.SetPlayer(player, keepsTeam)
    -- Every screen asks the tables about the player's heroes, by the text of the row's key: 1001 stands for "1001".
    for _, hero in ipairs(player.heroes or {}) do
        if type(hero.configid) == "number" then hero.configid = tostring(hero.configid) end
        if not DataManager.GetHero(hero.configid) then
            error(string.format("the hero %s has the configid \"%s\", which no row of SysHeroMainVo has",
                                tostring(hero.id), tostring(hero.configid)), 0)
        end
    end
    ModelTools.role, ModelTools.heroes, ModelTools.stars = player.role, player.heroes, player.stars
    if not keepsTeam then
        chosen = {}
        for _, id in ipairs(player.team or firstChoice()) do chosen[id] = true end
    end
    makeLineUp()
    -- A kept team whose heroes the player no longer has.
    if #ModelTools.lineUp == 0 then
        for _, id in ipairs(firstChoice()) do chosen[id] = true end
        makeLineUp()
    end
end

-- Whether the hero of that id fights in the next battle.
function ModelTools.IsInLineUp(id)
    return ModelTools.Get_heroData_byHeroId(id) ~= nil
end

-- Sends the hero to the bench or back into the team, and tells the server.
function ModelTools.SetInLineUp(id, isIn)
    chosen[id] = isIn or nil
    makeLineUp()
    local team = {}
    for index, hero in ipairs(ModelTools.lineUp) do team[index] = hero.id end
    Network.SaveTeam(team)
end

function ModelTools.Get_roleData_X()
    return ModelTools.role
end

function ModelTools.Get_heroData_ByTeamIndex(index)
    return ModelTools.lineUp[index]
end

function ModelTools.Get_heroData_byHeroId(id)
    for _, hero in ipairs(ModelTools.lineUp) do
        if hero.id == id then return hero end
    end
end

-- The boss of the stage under way, as the battle asks for it: {bosshp = the health it starts with}.
function ModelTools.Get_bossData_X()
    return BattleManager.GetBossData()
end
