-- The player, as the server last sent it.

ModelTools = {heroes = {}, stars = {}, lineUp = {}}

function ModelTools.SetPlayer(player)
    ModelTools.role, ModelTools.heroes, ModelTools.stars = player.role, player.heroes, player.stars
    -- The team as a battle wants it described.
    ModelTools.lineUp = {}
    for _, hero in ipairs(player.heroes) do
        local index = hero.teamIndex
        ModelTools.lineUp[index] = {id = hero.id, configid = hero.configid, exp = 0, teamindex = index}
    end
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
