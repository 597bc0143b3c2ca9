-- The player, as the server last sent it, and the line-up chosen in the hero list.

ModelTools = {heroes = {}, stars = {}, lineUp = {}, benched = {}}

-- The team as a battle wants it described: the heroes by their places, less those on the bench, one after the other.
local function makeLineUp()
    local heroes = {}
    for _, hero in ipairs(ModelTools.heroes) do heroes[#heroes + 1] = hero end
    table.sort(heroes, function(a, b) return a.teamIndex < b.teamIndex end)
    ModelTools.lineUp = {}
    for _, hero in ipairs(heroes) do
        if not ModelTools.benched[hero.id] then
            local index = #ModelTools.lineUp + 1
            ModelTools.lineUp[index] = {id = hero.id, configid = hero.configid, exp = 0, teamindex = index}
        end
    end
end

function ModelTools.SetPlayer(player)
    ModelTools.role, ModelTools.heroes, ModelTools.stars = player.role, player.heroes, player.stars
    makeLineUp()
end

-- Whether the hero of that id fights in the next battle.
function ModelTools.IsInLineUp(id)
    return ModelTools.Get_heroData_byHeroId(id) ~= nil
end

-- Sends the hero to the bench or back into the team.
function ModelTools.SetInLineUp(id, isIn)
    ModelTools.benched[id] = not isIn or nil
    makeLineUp()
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
