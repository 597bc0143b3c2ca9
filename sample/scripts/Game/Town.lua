-- The town scene, with the player's heroes waiting in its square.

local Resources = VurorUdidaz.Resource.ResourceManager

local Town = {}

function Town.PlaceHeroes()
    local square = Engine.Scene.Find("Square")
    for _, hero in ipairs(ModelTools.heroes) do
        local spot = square:Find(tostring(hero.teamIndex))
        if spot then
            local figure = Resources.LoadObject(DataManager.GetHero(hero.configid).model_name .. "_town")
            Engine.SceneObject.Instantiate(figure, spot.transform)
        end
    end
end

return Town
