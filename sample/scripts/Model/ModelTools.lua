-- The player, as the server last sent it.

ModelTools = {heroes = {}, stars = {}}

function ModelTools.SetPlayer(player)
    ModelTools.role, ModelTools.heroes, ModelTools.stars = player.role, player.heroes, player.stars
end

function ModelTools.Get_roleData_X()
    return ModelTools.role
end
